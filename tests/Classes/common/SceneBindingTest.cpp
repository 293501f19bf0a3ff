/*
 * Checks how nodes and buttons in a scene file are tied to members and handlers of a C++ class.
 * Screen declares its bindings, SceneBindingTest writes a file for it and opens it, and the tests
 * look at the members, the recorded presses and the reported problems. Later tests cover opening a
 * whole scene with a fade, and the console that a scene can add.
 */
#include "Classes/common/SceneBinding.hpp"

#include <limits>

#include "Classes/common/SceneBase.hpp"
#include "Classes/common/SceneOpener.hpp"
#include "libraries/jw-library/JWConsole.hpp"
#include "libraries/stage/host/FatalError.hpp"
#include "libraries/stage/scene/Sprite.hpp"
#include "tests/Classes/support/GameTest.hpp"
#include "tests/support/Props.hpp"

namespace vesko {
namespace {

using namespace support;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Has a binding of each kind used here: a single member, a numbered row of members, a handler with
// a click sound, a silent one and a numbered group. All handlers lead to one method, so the number
// it receives tells which binding ran.
struct Screen : SceneBase {
    static Screen* create(int number) { return stage::make<Screen>(number); }
    explicit Screen(int given) : number{given} {}

    // Numbers start at 0, so row2Text goes to rows[2], the last one.
    void bindMembers(MemberBinder& members) override { members.bind("sprite", sprite).bindEach("row{}Text", rows); }
    void bindHandlers(HandlerBinder& handlers) override {
        // The class prefix is not part of the name that a file uses: the button says onLoud.
        handlers.bind("Screen::onLoud", &Screen::onPressed, 10)
            .bindSilent("onQuiet", &Screen::onPressed, 11)
            .bindEach("onRow{}Pressed", 3, &Screen::onPressed);
    }
    void onPressed(std::size_t which) { presses.push_back(which); }

    int number;
    stage::Sprite* sprite = nullptr;
    std::array<stage::Ref<stage::Text>, 3> rows;
    std::vector<std::size_t> presses;
};

struct SceneBindingTest : GameTest {
    Screen* screenWith(const std::string& children) {
        resources.writeScene("Screen", "<Screen>" + children + "</Screen>");
        return add(SceneOpener{}.openNode<Screen>("Screen", 0));
    }

    ResourceFolder resources;
};

TEST_F(SceneBindingTest, AMemberOfTheWrongClassStaysNullAndIsReportedAtItsHook) {
    Screen* screen = screenWith(R"(<Text member="sprite"/> <Text member="row2Text"/>)");

    // A Text cannot be stored in a Sprite pointer, so the member stays null and the mismatch is
    // reported, while the row beside it is still bound.
    EXPECT_EQ(screen->sprite, nullptr);
    EXPECT_THAT(screen->rows, ElementsAre(nullptr, nullptr, named("row2Text")));
    EXPECT_THAT(takeProblems(), ElementsAre(AllOf(HasSubstr("SceneBindingTest"), HasSubstr("bindMembers"))));
}

TEST_F(SceneBindingTest, TakesOnlyItsOwnNames) {
    Screen* screen = Screen::create(0);
    stage::Sprite* other = stage::Sprite::create();

    // A name is taken only when the target is the screen itself, so the same name aimed at another
    // node is refused.
    EXPECT_FALSE(screen->assignMember(other, "sprite", other));
    // Three rows cover 0 to 2, so number 3 belongs to nobody.
    EXPECT_FALSE(screen->assignMember(screen, "row3Text", other));
    EXPECT_EQ(screen->resolveMenuSelector(other, "onLoud"), nullptr);
    EXPECT_EQ(screen->resolveMenuSelector(screen, "Screen::onLoud"), nullptr);
    EXPECT_EQ(screen->resolveMenuSelector(screen, "onRow3Pressed"), nullptr);
}

TEST_F(SceneBindingTest, ButtonsReachTheirHandlersAfterTheClick) {
    Screen* screen = screenWith(R"(<ButtonEx size="30 30" position="50 50" block="onLoud"/>
                                   <ButtonEx size="30 30" position="100 50" block="onQuiet"/>
                                   <ButtonEx size="30 30" position="150 50" block="onRow2Pressed"/>)");
    click("onQuiet");
    EXPECT_THAT(sounds().effects(), ElementsAre());
    click("onLoud");
    click("onRow2Pressed");

    EXPECT_THAT(screen->presses, ElementsAre(11, 10, 2));
    EXPECT_THAT(sounds().effects(), ElementsAre(ClickSound, ClickSound));
}

TEST_F(SceneBindingTest, OpensASceneThroughAFadeButNotFromAWrongFile) {
    resources.writeScene("menus/Screen", "<Screen/>");
    resources.writeScene("Other", "<Widget/>");
    // Holding a reference keeps the first scene alive, so the comparison below cannot meet a new
    // scene at a reused address.
    const stage::Ref<stage::Scene> first = scene();

    // One file has the wrong root and the other does not exist. Both must throw and name the file
    // in the report.
    for (const char* file : {"Other", "Missing"}) {
        EXPECT_THROW(SceneOpener{}.openScene<Screen>(file, 0), stage::FatalError);
        EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(file)));
    }
    // Gives a wrongly scheduled scene the chance to come in before the check.
    step();
    EXPECT_EQ(scene(), first);

    SceneOpener{}.openScene<Screen>("menus/Screen", 7);
    // The fade is still running at 0.45 seconds and over by 0.55.
    advance(0.45f);
    EXPECT_TRUE(director().isFading());
    advance(0.1f);
    EXPECT_FALSE(director().isFading());
    EXPECT_EQ(find<Screen>()->number, 7);
}

TEST_F(SceneBindingTest, TheConsoleOpensOnceAddsMoneyAndClosesWhenTheSceneComesIn) {
    Screen* screen = screenWith("");
    screen->addConsole();
    screen->addConsole();
    ASSERT_EQ(findAll<jw::Console>().size(), 1);

    setMoney(1000);
    tap(find<stage::EditBox>());
    type("add money -250");
    pressKey(stage::Key::Enter);
    EXPECT_EQ(money(), 750);
    setMoney(std::numeric_limits<long>::max());
    tap(find<stage::EditBox>());
    type("add money 5");
    pressKey(stage::Key::Enter);
    // The sum stops at the largest value instead of overflowing.
    EXPECT_EQ(money(), std::numeric_limits<long>::max());

    // Called by hand, because this screen was added without a transition.
    screen->onEnterTransitionFinished();
    EXPECT_EQ(find<jw::Console>(), nullptr);
}

} // namespace
} // namespace vesko
