/*
 * Reads small scene texts through the loaders and checks the nodes that come out, first property
 * by property and at the end as a whole screen with stacked dialogs. A selector in a `block`
 * attribute is resolved by the root of the file, which leaves a callback in the one
 * UiWidgetCallback instance; the next widget with a block takes it from there. The `Ear` given to
 * each root then records the clicks in `heard_` and may react to them. Some flags belong to a
 * loader and not to a node, so the order of attributes and of elements is part of what is tested.
 */
#include "libraries/jw-library/JWLoaders.hpp"

#include "libraries/jw-library/JWBackButtonListener.hpp"
#include "libraries/jw-library/JWDialog.hpp"
#include "libraries/jw-library/JWDialogManager.hpp"
#include "libraries/jw-library/JWScale9SpriteWithHsv.hpp"
#include "libraries/jw-library/JWWidgetCallback.hpp"
#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/reader/SceneReader.hpp"
#include "libraries/stage/scene/Label.hpp"
#include "tests/support/Props.hpp"
#include "tests/support/StageTest.hpp"

namespace jw {
namespace {

using namespace support;
using detail::ButtonEx;
using detail::UiWidgetCallback;
using stage::Color;
using stage::Node;
using stage::Point;
using stage::Size;
using testing::ElementsAre;
using testing::IsEmpty;

/// Told of the selector of each click, and of the root that it was bound to.
using Ear = std::function<void(std::string_view selector, stage::Widget* root)>;

/// Binds every selector that begins with "on" as a click, and "touched" as a touch callback.
template <class Base>
struct Binding : Base, stage::SelectorResolver {
    stage::MenuHandler resolveMenuSelector(stage::Object*, std::string_view name) override {
        if (name == "touched") {
            UiWidgetCallback::getInstance()->setActiveTouchCallback([this](auto...) { ear("touched", this); });
        } else if (name.starts_with("on")) {
            UiWidgetCallback::getInstance()->setActiveClickCallback(
                [this, selector = std::string{name}](stage::Object*) { ear(selector, this); });
        } else {
            return nullptr;
        }
        return static_cast<stage::MenuHandler>(&detail::DummyRef::dummyFunction);
    }

    Ear ear;
};

struct Screen : Binding<stage::Widget> {
    static Screen* create(const Ear& ear) {
        auto* screen = stage::make<Screen>();
        screen->ear = ear;
        return screen;
    }
};

struct Question : Binding<dialog::Dialog>, BackButtonListener<Question> {
    static Question* create(const Ear& ear) {
        auto* question = stage::make<Question>();
        question->ear = ear;
        // Keeps the size from the file unscaled, so that the tests can tap at fixed points.
        question->autoScaleEnabled = false;
        question->registerListener(question);
        return question;
    }

    void onBackButtonPressed() override { hide(); }
};

/// Holds the root of another file, read as it is made or once the file that holds it is loaded.
struct Nest : Node, stage::NodeLoadedListener {
    enum class When { Made, Loaded };

    // In the `Made` case `readOther` stays empty, so `onNodeLoaded` does not read the file a
    // second time.
    static Nest* create(const std::function<Node*()>& readOther, When when) {
        auto* nest = stage::make<Nest>();
        if (when == When::Made) {
            nest->addChild(readOther());
        } else {
            nest->readOther = readOther;
        }
        return nest;
    }

    void onNodeLoaded() override {
        if (readOther) {
            addChild(readOther());
        }
    }

    std::function<Node*()> readOther;
};

class Loaders : public StageTest {
protected:
    Loaders() { addFrame("red.png", {30, 30}, Red); }

    // Each call builds a new set of loaders, so their flags start afresh with each reader. The
    // roots get an ear that records the selector first and then calls `react_` if one is set.
    stage::LoaderLibrary makeLibrary() {
        const Ear ear = [this](std::string_view selector, stage::Widget* root) {
            heard_.emplace_back(selector);
            if (react_) {
                react_(selector, root);
            }
        };
        auto library = stage::LoaderLibrary::withDefaults();
        library.add(UiWidgetLoader::ClassKey, UiWidgetLoader::loader())
            .add(UiTextLoader::ClassKey, UiTextLoader::loader())
            .add(UiLayoutLoader::ClassKey, UiLayoutLoader::loader())
            .add(UiButtonLoader::ClassKey, UiButtonLoader::loader())
            .add("ButtonEx", GenericLoader<ButtonEx, UiButtonLoader>::loader())
            .add("BrightButton", ButtonLoader::loader())
            .add("Screen", GenericLoader<Screen, UiWidgetLoader>::loader(ear))
            .add("Question", GenericLoader<Question, UiWidgetLoader>::loader(ear));
        return library;
    }

    stage::SceneReader makeReader() { return stage::SceneReader{makeLibrary()}; }

    // Replaces scene "a" each time and gives null if the reading fails.
    template <class T = Node>
    T* read(std::string_view text) {
        resources_.writeScene("a", text);
        return makeReader().readAs<T>("a");
    }

    // An index out of range throws, and a child of another type gives null.
    template <class T>
    static T* child(Node* parent, std::size_t index) {
        return dynamic_cast<T*>(parent->children().at(index).get());
    }

    ResourceFolder resources_;
    std::vector<std::string> heard_;
    Ear react_;
};

// The first widget comes before the flag and stays at 0. The second sets it, and it still holds
// for the third, which does not mention it. The text has a loader of its own, where the flag was
// never set.
TEST_F(Loaders, AZOrderCountsOnlyWhileTheLoadersFlagIsSet) {
    Node* root = read(R"(<Node>
        <Widget tag="0" localZOrder="5"/>
        <Widget tag="1" localZOrderOverridden="true" localZOrder="6"/>
        <Widget tag="2" localZOrder="7"/>
        <Text tag="3" localZOrder="8"/>
    </Node>)");

    std::vector<int> orders;
    for (int tag = 0; tag < 4; ++tag) {
        orders.push_back(root->childByTag(tag)->zOrder());
    }
    EXPECT_THAT(orders, ElementsAre(0, 6, 7, 0));
}

TEST_F(Loaders, PercentTypesKeepTheSharesThatTheFileGaveBeforeThem) {
    Node* root = read(R"(<Widget size="200 100">
        <Widget size="50 25" position="20 50" sizeType="percent" positionType="1"/>
        <Widget size="50 25" position="20 50" sizeType="0" positionType="absolute"/>
    </Widget>)");

    // The shares were 50 / 200 and 25 / 100, a quarter each way, and 0.1 by 0.5 for the position.
    // In a parent of 400 by 400 that makes 100 by 100 at (40, 200), while the absolute child does
    // not move.
    root->setContentSize({400, 400});

    EXPECT_EQ(root->children()[0]->contentSize(), (Size{100, 100}));
    EXPECT_THAT(root->children()[0]->position(), isNear({40, 200}));
    EXPECT_EQ(root->children()[1]->contentSize(), (Size{50, 25}));
    EXPECT_EQ(root->children()[1]->position(), (Point{20, 50}));
}

TEST_F(Loaders, TheRootTakesItsSharesAndPicturesFromWhereTheReaderSays) {
    resources_.write("art/green.png", "");
    ASSERT_TRUE(stage::Image(20, 20, Green).savePng(resources_.path("art/green.png")));
    resources_.writeScene("a", R"(<Button normalSpriteFrameEnabled="true" normalSpriteFrame="green.png"
                                          sizeType="percent"/>)");
    auto reader = makeReader();
    reader.setRootPath("art/");
    // A side of no length has no shares.
    reader.setRootContainerSize({80, 0});

    // 20 of 80 points is 0.25, and the height of 0 must give 0 and not a division by zero.
    EXPECT_EQ(reader.readAs<stage::Button>("a")->normalizedSize(), (Point{0.25f, 0}));
}

// The first text switches shadow and outline on only after naming the blur radius and the size,
// and gets neither. The second does not switch them on itself and gets both, with the colour,
// opacity and offset that stand before the radius and the size. Reordering these attributes would
// change what is tested.
TEST_F(Loaders, ShadowAndOutlineTakeEffectWithTheirLastProperty) {
    Node* root = read(R"(<Node>
        <Text shadowBlurRadius="2" shadowEnabled="true" outlineSize="1" outlineEnabled="true"/>
        <Text shadowColor="#FF0000" shadowOpacity="128" shadowOffset="3 -4" shadowBlurRadius="2"
              outlineColor="#0000FF" outlineOpacity="64" outlineSize="5"
              string="Thắng" fontSize="20" textColor="#00FF00" textAreaSize="80 30" textVerticalAlignment="bottom"/>
    </Node>)");

    EXPECT_FALSE(child<stage::Text>(root, 0)->style().shadow);
    EXPECT_FALSE(child<stage::Text>(root, 0)->style().outline);
    const auto* text = child<stage::Text>(root, 1);
    EXPECT_EQ(text->style().shadow, (stage::TextShadow{Red.withAlpha(128), {3, -4}, 2}));
    EXPECT_EQ(text->style().outline, (stage::TextOutline{Blue.withAlpha(64), 5}));
    EXPECT_EQ(text->style().color, Green);
    EXPECT_EQ(text->style().format.vertical, stage::VerticalAlignment::Bottom);
    EXPECT_EQ(text->contentSize(), (Size{80, 30}));
}

TEST_F(Loaders, ALayoutHasASolidBackground) {
    add(read(R"(<Layout size="50 50" position="25 25" backgroundColorOpacity="128" backgroundColor="#FF0000"/>)"));
    // Red at half opacity over black, read near the corner to show that the colour fills the whole
    // area.
    EXPECT_THAT(pixel({45, 45}), looksLike({128, 0, 0}));
}

TEST_F(Loaders, ButtonPicturesComeFromSheetsOrFilesWhileTheSharedFlagIsSet) {
    ASSERT_TRUE(stage::Image(20, 20, Green).savePng(resources_.path("green.png")));
    // Describes one part of 10 by 5 pixels inside green.png, so its size tells it apart from the
    // whole 20 by 20 picture.
    resources_.write("sheet.plist", R"(<plist><dict><key>texture</key><string>green.png</string><key>frames</key><dict>
        <key>part.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>
        <key>width</key><integer>10</integer><key>height</key><integer>5</integer></dict></dict></dict></plist>)");

    Node* root = read(R"(<Node>
        <Button normalSpriteFrame="missing.png"/>
        <Button pressedSpriteFrameEnabled="true" normalSpriteFrame="red.png"/>
        <Button normalSpriteFrame="green.png"/>
        <Button normalSpriteFrame="sheet.plist:part.png"/>
        <Button normalSpriteFrame="sheet.plist:part.png" disabledSpriteFrameEnabled="false" pressedSpriteFrame="red.png"/>
    </Node>)");

    const auto normal = [&](int index) { return child<stage::Button>(root, index)->renderer({})->frame(); };
    // The flag is not set yet, so the missing picture is not even looked for. The second button
    // sets it through its pressed state, which also covers the normal one and the buttons that
    // follow. The last button clears it through the disabled state, so its pressed picture is left
    // out.
    EXPECT_FALSE(normal(0));
    EXPECT_EQ(root->children()[1]->contentSize(), (Size{30, 30}));
    EXPECT_EQ(root->children()[2]->contentSize(), (Size{20, 20}));
    EXPECT_EQ(root->children()[3]->contentSize(), (Size{10, 5}));
    EXPECT_EQ(normal(3), normal(4)) << "The sheet was loaded twice";
    EXPECT_FALSE(child<stage::Button>(root, 4)->hasTexture(stage::PressState::Pressed));
}

TEST_F(Loaders, OnlyTheButtonLoaderKnowsThePressedBrightness) {
    const auto* button = read<ButtonEx>(R"(<BrightButton pressedSpriteFrameBrightness="-0.25" titleText="Chơi"/>)");
    // Only the renderer for the pressed state takes the brightness.
    EXPECT_EQ(button->getRendererClicked()->getBrightness(), -0.25f);
    EXPECT_EQ(button->getRendererNormal()->getBrightness(), 0);
    EXPECT_EQ(button->titleText(), "Chơi");

    // Through the general button loader the same attribute is unknown, which makes the whole
    // reading fail with one problem.
    EXPECT_FALSE(read(R"(<ButtonEx pressedSpriteFrameBrightness="-0.25"/>)"));
    EXPECT_EQ(takeProblems().size(), 1u);
}

// The first "unknown" button stays silent because "onFirst" was already taken by the widget before
// it. A plain node takes no callback, so "onStray" waits and goes to the last button.
TEST_F(Loaders, EachBlockBindsItsOwnWidgetOrWhatWasLeftPending) {
    Node* root = add(read(R"(<Screen>
        <ButtonEx size="40 40" position="50 50" block="onFirst"/>
        <Button size="40 40" position="100 50" block="unknown"/>
        <Text size="40 40" position="150 50" touchEnabled="true" block="touched"/>
        <Node position="400 50" block="onStray"/>
        <Button size="40 40" position="200 50" block="unknown"/>
    </Screen>)"));
    // Both places must be empty after reading, or the next file would pick up a leftover.
    EXPECT_FALSE(UiWidgetCallback::getInstance()->getActiveClickCallback());
    EXPECT_FALSE(UiWidgetCallback::getInstance()->getActiveTouchCallback());

    for (Node* widget : root->children()) {
        tap(widget);
    }
    // One tap on the text touches it twice, with the press and with the release.
    EXPECT_THAT(heard_, ElementsAre("onFirst", "touched", "touched", "onStray"));
}

// Covers a reading that succeeds and one that an unknown element breaks off. Either way the
// leftover "onStray" must not reach the button of the next file.
TEST_F(Loaders, ACallbackThatNoWidgetClaimedEndsWithItsReading) {
    for (const auto& [first, fails] : {std::pair{R"(<Screen><Node block="onStray"/></Screen>)", false},
                                       std::pair{R"(<Screen><Node block="onStray"/><Unknown/></Screen>)", true}}) {
        SCOPED_TRACE(first);
        EXPECT_EQ(read(first) == nullptr, fails);
        // Discards the report of the failed reading, which is expected here.
        takeProblems();
        Node* next = add(read(R"(<Screen><Button size="40 40" position="50 50" block="unknown"/></Screen>)"));

        tap(next->children().front());
        EXPECT_THAT(std::exchange(heard_, {}), IsEmpty());
        next->removeFromParent();
    }
}

// While "onBefore" waits for a widget, the nest reads a second file. The button in there must not
// take the callback, and the button after the nest must still get it. When the nest reads at the
// end instead, "onAfter" is the one that is pending and must stay out of the other file.
TEST_F(Loaders, AFileReadDuringTheReadingOfAnotherNeitherTakesNorDropsItsCallback) {
    resources_.writeScene("other", R"(<Screen><Button size="40 40" position="50 50" block="unknown"/></Screen>)");
    resources_.writeScene("a", R"(<Screen>
        <Node block="onBefore"/>
        <Nest/>
        <Button size="40 40" position="100 50" block="unknown"/>
        <Node block="onAfter"/>
    </Screen>)");
    const auto readOther = [this] { return makeReader().read("other"); };
    const auto heardOnTap = [this](Node* widget) {
        tap(widget);
        return std::exchange(heard_, {});
    };

    for (const auto when : {Nest::When::Made, Nest::When::Loaded}) {
        SCOPED_TRACE(when == Nest::When::Made ? "made" : "loaded");
        auto library = makeLibrary();
        library.add("Nest", GenericLoader<Nest, NodeV3Loader>::loader(readOther, when));
        Node* root = add(stage::SceneReader{library}.read("a"));

        // From the outer root to the nest, then to the root of the other file, then to its button.
        EXPECT_THAT(heardOnTap(root->children()[1]->children()[0]->children()[0]), IsEmpty());
        EXPECT_THAT(heardOnTap(root->children()[2]), ElementsAre("onBefore"));
        // Clears the screen, so that the taps of the next round meet only their own buttons.
        root->removeFromParent();
    }
}

TEST_F(Loaders, DialogsFromFilesStackPauseWhatLiesBeneathAndAnswerTapsAndTheBackKey) {
    resources_.writeScene("button", R"(<Button normalSpriteFrameEnabled="true" normalSpriteFrame="red.png"
                                               pressedActionEnabled="true"/>)");
    // "onClose" occurs only in files whose root is a Question, which makes the cast valid. Every
    // other selector opens one more dialog on top.
    react_ = [this](std::string_view selector, stage::Widget* root) {
        if (selector == "onClose") {
            static_cast<Question*>(root)->hide();
            return;
        }
        read<Question>(R"(<Question size="200 100" position="50% 50%" touchEnabled="true">
            <ButtonEx include="button" position="50%-50 50%" block="onAsk"/>
            <ButtonEx include="button" position="50%+50 50%" block="onClose"/>
        </Question>)")
            ->show(dialog::Dialog::TopLevel);
    };
    Node* screen = add(read(R"(<Screen size="100% 100%" anchor="0 0">
        <ButtonEx include="button" position="50% 50%" block="onOpen"><Node/></ButtonEx>
    </Screen>)"));
    auto* opener = child<ButtonEx>(screen, 0);
    Node* spinner = opener->children()[0];
    // A slow turn of 3.6 degrees a second shows whether the scene under the dialogs is running.
    spinner->runAction(stage::rotateBy(100, 360));
    const auto openAfter = [this](auto input) {
        input();
        advance(0.1f);
        return dialog::DialogManager::getInstance()->getTopDialogLevel();
    };
    const auto openAfterTap = [&](Point point) { return openAfter([&] { tap(point); }); };
    // The buttons of a dialog sit 50 points to either side of the centre, so `middle` hits the
    // opener on the screen but falls between them on a dialog.
    const Point ask{190, 160}, middle{240, 160}, close{290, 160}, outside{20, 20};

    press(middle);
    advance(0.1f);
    EXPECT_FLOAT_EQ(opener->getContainer()->scale(), 1.1f);
    EXPECT_EQ(openAfter([&] { release(middle); }), 1u);
    // The dialog opens as the button is released and pauses the scene, so the button must be back
    // at its normal size by then.
    EXPECT_FLOAT_EQ(opener->getContainer()->scale(), 1) << "The zoom was frozen";
    const float pausedAt = spinner->rotation();

    // The opener lies under this point but is covered by the dialog, so the level stays at 1.
    EXPECT_EQ(openAfterTap(middle), 1u);
    EXPECT_EQ(openAfterTap(ask), 2u);
    EXPECT_EQ(openAfterTap(ask), 3u);
    EXPECT_EQ(openAfter([&] { pressBack(); }), 2u);
    EXPECT_EQ(openAfterTap(outside), 1u);
    // Still at the same angle after several dialogs have come and gone, because one has been open
    // all along.
    EXPECT_EQ(spinner->rotation(), pausedAt);
    EXPECT_EQ(openAfterTap(close), 0u);
    // With the last dialog closed the scene runs again, and the next tap shows that the opener
    // works once more.
    EXPECT_GT(spinner->rotation(), pausedAt);
    EXPECT_EQ(openAfterTap(middle), 1u);
    EXPECT_THAT(heard_, ElementsAre("onOpen", "onAsk", "onAsk", "onClose", "onOpen"));
}

} // namespace
} // namespace jw
