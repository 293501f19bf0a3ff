/*
 * Opens the home scene and checks its layout, how it follows shared data, and where its buttons
 * lead. goHome() closes the greeting dialogs and empties the recorded sounds, so what is counted
 * afterwards comes from the test's own presses. Settings are changed before restart(), and the
 * scene is opened after that. Buttons are pressed by node name, and the outcome is read from the
 * recorded sounds, events, screens and links or from the topmost dialog.
 */
#include "Classes/common/ExpandedMenu.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/interfaces/home-scene/layer/ExitDialog.hpp"
#include "libraries/stage/widgets/Button.hpp"
#include "libraries/stage/widgets/Text.hpp"
#include "tests/Classes/interfaces/home-scene/HomeTest.hpp"
#include "tests/Classes/support/Frames.hpp"

namespace vesko {
namespace {

using namespace support;
using testing::ElementsAre;

using HomeSceneTest = HomeTest;

TEST_F(HomeSceneTest, LooksSound) {
    // A long amount of money, set before the scene is built inside the function that is handed
    // over.
    setMoney(888'800'000);
    expectSoundLayouts("home", [&] { return goHome(); });
}

TEST_F(HomeSceneTest, NoButtonLiesUnderAnotherOrUnderTheBanner) {
    // The placeholders give the banner a real box in the overlay, and the restart makes the
    // setting count.
    settings().adPlaceholders = desktop::AdPlaceholders::All;
    restart();
    HomeScene* home = goHome();
    expectSoundLayout("home-banner", home);

    // In the smallest window the banner takes the largest share.
    std::vector taken{director().overlay()->children().at(0)->worldBoundingBox()};
    // Each visible button is compared with the banner and with the buttons before it, and then
    // joins them, so each pair is looked at once.
    for (const stage::Button* button : findAll<stage::Button>(home)) {
        // A button can be visible itself and yet lie in a hidden parent; such buttons take up no
        // room.
        if (button->isVisibleInTree()) {
            const stage::Rect box = button->worldBoundingBox();
            EXPECT_TRUE(std::ranges::none_of(taken, [&](const stage::Rect& other) { return other.overlaps(box); }))
                << button->name();
            taken.push_back(box);
        }
    }
}

TEST_F(HomeSceneTest, TheLogoAndThePlayButtonLeadAndTheLesserButtonsStaySmall) {
    HomeScene* home = goHome();
    // Measured in world coordinates, so the scale of the node and of its parents counts.
    const auto area = [](const stage::Node* node) {
        const stage::Size size = node->worldBoundingBox().size;
        return size.width * size.height;
    };
    const stage::Node* play = named("buttonPlayCasino");
    const auto sprites = findAll<stage::Sprite>(home);
    // The logo is found by the frame it shows and not by a node name. Comparing pointers is enough
    // because the frame comes from the shared cache.
    const stage::SpriteFrame* logoFrame = stage::SpriteFrameCache::instance().find("img-vesko.png");
    const auto logo = std::ranges::find(sprites, logoFrame, &stage::Sprite::frame);
    ASSERT_NE(logo, sprites.end());
    // The free chips and the shop come next, at less than a third of either.
    const float leading = std::min(area(play), area(*logo));
    for (const stage::Button* button : findAll<stage::Button>(home)) {
        if (button != play && button->isVisibleInTree()) {
            EXPECT_LT(area(button), leading / 3) << button->name();
        }
    }
}

TEST_F(HomeSceneTest, ComesToRest) {
    goHome();
    // One second is granted for the opening movements. After that, seven whole seconds must pass
    // in which step() returns false, so an animation that runs on without end would fail here.
    advance(1);
    for (int second = 0; second < 7; ++second) {
        EXPECT_FALSE(director().step(1));
    }
    EXPECT_GT(director().idleTime(), 0);
}

TEST_F(HomeSceneTest, PlaysMusicAndShowsTheBannerWhileItIsOnTheStage) {
    const FakeAds& ads = fakeAds();
    goHome();
    EXPECT_EQ(analytics().screens.at(0), "Home scene");
    EXPECT_TRUE(sounds().isMusicPlaying());
    EXPECT_TRUE(ads.bannerShown);

    // Another scene takes the place of the home scene, which has to take its banner along.
    director().runScene(stage::Scene::create());
    settle();
    EXPECT_FALSE(ads.bannerShown);
}

TEST_F(HomeSceneTest, FollowsTheMoneyTheLanguageAndTheAvatar) {
    goHome();
    setMoney(1'500);
    // This goes to another index of the money data, and the label must keep showing the player's
    // own 1,500.
    jw::set<MoneyData>(7, 3);
    EXPECT_EQ(named<stage::Text>("moneyLabel")->string(), "1.5K");

    // Going through both languages makes sure that the scene, already open, has to change its
    // pictures at least once.
    for (const auto& [language, suffix] :
         {std::pair{Language::English, "-en.png"}, {Language::Vietnamese, "-vi.png"}}) {
        setLanguage(language);
        EXPECT_THAT(pictureOf("buttonPlayCasino"), showsFrame(std::string{"btn-gameplay"} + suffix));
        EXPECT_THAT(pictureOf("freeChipButton"), showsFrame(std::string{"btn-freechip"} + suffix));
        EXPECT_THAT(pictureOf("buttonShop"), showsFrame(std::string{"btn-shop"} + suffix));
    }

    click("onSettingButtonPressed");
    // Changed while the settings lie on top; the scene must show it once they are closed. The
    // index counts from 0 and the pictures from 1, so 4 gives avatar-5.png.
    jw::set<AvatarIndexData>(4);
    back();
    EXPECT_THAT(named<stage::Sprite>("avatarSprite"), showsFrame("avatar-5.png"));
}

TEST_F(HomeSceneTest, EachButtonClicksReportsItselfAndLeadsWhereItShould) {
    settings().links = {.storePage = "store", .developerPage = "maker", .socialAppPage = "social"};
    // An empty action means that no event is reported, and an empty goal that neither a dialog nor
    // a link opens. A new button needs its row here; nothing finds it by itself.
    const struct {
        const char* button;
        std::string action;
        /// The dialog's screen name, or the link.
        std::string goal;
    } cases[] = {
        {"freeChipButton", "Free chip button", "Money dialog"},
        {"bigFreeChipButton", "Free chip button", "Money dialog"},
        {"dailyRewardButton", "Daily Reward", "Daily reward dialog"},
        {"onSettingButtonPressed", "Settings button", "Settings dialog"},
        {"onRateButtonPressed", "Rate button", "store"},
        {"onMoreGamesButtonPressed", "More games button", "maker"},
        {"onFacebookPageButtonPressed", "Facebook button", "social"},
        {"buttonShop", "Shop button", ""},
        {"leaderboardButton", "Leaderboard button", ""},
        {"onButtonChipPressed", "More chips button", ""},
        {"onTutorialButtonPressed", "", ""},
    };
    restart();
    for (const auto& [button, action, goal] : cases) {
        SCOPED_TRACE(button);
        goHome();
        // Opening the scene may report events of its own, and those of the previous button are
        // still in the list.
        analytics().events.clear();
        // The list of links grows over all the rounds, so only a link beyond this count belongs to
        // the present button.
        const std::size_t linksBefore = links().links().size();
        click(button);
        advance(0.1f);

        EXPECT_THAT(sounds().takeEffects(), ElementsAre(ClickSound));
        EXPECT_EQ(analytics().events,
                  action.empty() ? std::vector<std::string>{} : std::vector{"Home scene: " + action});
        const std::string link = links().links().size() > linksBefore ? links().links().back() : "";
        // If a dialog is open, its screen name is the last one reported; otherwise the new link,
        // or an empty string, is compared.
        EXPECT_EQ(topDialog() ? analytics().screens.back() : link, goal);
    }
}

TEST_F(HomeSceneTest, TheSocialPageOpensOnceAndFallsBackToTheWeb) {
    settings().links = {.socialPage = "web", .socialAppPage = "app"};
    restart();
    goHome();
    // Refused links are still recorded, so the list shows both the attempt with "app" and the
    // fallback to "web".
    links().refuse([](std::string_view link) { return link == "app"; });
    clickTwiceInOneFrame(named("onFacebookPageButtonPressed"));
    advance(0.2f);
    // A page opened twice would give four entries. The sounds do count both presses.
    EXPECT_THAT(links().links(), ElementsAre("app", "web"));
    EXPECT_THAT(sounds().takeEffects(), ElementsAre(ClickSound, ClickSound));
}

TEST_F(HomeSceneTest, TheMenuButtonOpensAndClosesTheMenuWhichShieldsTheRest) {
    HomeScene* home = goHome();
    const auto press = [&](std::string_view button) {
        click(button);
        advance(0.1f);
        return find<ExpandedMenu>(home)->isShowed();
    };
    EXPECT_TRUE(press("buttonMenu"));
    EXPECT_FALSE(press("buttonMenu"));
    EXPECT_TRUE(press("buttonMenu"));
    // The open menu swallows a press meant for the button outside it: the menu closes, and no
    // money dialog may follow.
    EXPECT_FALSE(press("freeChipButton"));
    EXPECT_EQ(topDialog(), nullptr);
}

TEST_F(HomeSceneTest, TheBackKeyAsksBeforeTheGameEnds) {
    goHome();
    // Three ways to stay: the back key again, the No button, and a press on a button of the scene
    // behind the dialog.
    const std::function<void()> refusals[] = {[&] { back(); }, [&] { click("onNoButtonPressed"); },
                                              [&] { click("buttonMenu"); }};
    for (const auto& refuse : refusals) {
        // The question is asked afresh for each way, which also shows that a refusal does not keep
        // it from coming back.
        back();
        ASSERT_NE(topDialog<ExitDialog>(), nullptr);
        refuse();
        EXPECT_EQ(topDialog(), nullptr);
        EXPECT_FALSE(director().isEnding());
    }
    back();
    click("onYesButtonPressed");
    EXPECT_TRUE(director().isEnding());
}

} // namespace
} // namespace vesko
