/*
 * Presses the controls of the settings dialog and compares three things: the stored value, what
 * the dialog shows for it, and what is heard. The fixture's constructor opens one dialog, so a
 * test that needs other stored values closes it, sets them and opens a new one. Further tests
 * cover restarting, odd stored numbers and the ways to close the dialog.
 */
#include "Classes/interfaces/settings-scene/SettingsDialog.hpp"

#include "Classes/components/DataIds.hpp"
#include "libraries/stage/widgets/Switch.hpp"
#include "tests/Classes/support/Frames.hpp"
#include "tests/Classes/support/GameTest.hpp"

namespace vesko {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

struct SettingsDialogTest : GameTest {
    SettingsDialogTest() { open(SettingsDialog::openNode()); }

    static stage::Switch* switchIn(std::string_view node) { return find<stage::Switch>(named(node)); }
    static std::string titleOf(std::string_view button) { return named<stage::Button>(button)->titleText(); }

    // Compares centres in world space, because the button and its mark may have different parents.
    // One unit of difference is allowed.
    static void expectMarkOn(std::string_view button, std::string_view indicator) {
        const stage::Point middle = named(button)->worldBoundingBox().center();
        const stage::Point mark = named(indicator)->worldBoundingBox().center();
        EXPECT_NEAR(mark.x, middle.x, 1) << button;
        EXPECT_NEAR(mark.y, middle.y, 1) << button;
    }
};

TEST_F(SettingsDialogTest, EveryChoiceIsShownAtOnceAndSurvivesARestart) {
    // Used twice, right after the presses and again after a restart, so the dialog has to show the
    // same from live changes as from stored values.
    const auto expectTheChoices = [] {
        EXPECT_EQ(jw::get<AvatarIndexData>(), 4);
        expectMarkOn("changeAvatar4Button", "currentAvatarIndicator");
        EXPECT_EQ(jw::get<BackgroundIndexData>(), 2);
        expectMarkOn("changeBackground2Button", "currentBackgroundIndicator");
        EXPECT_EQ(jw::get<CardBackStyleData>(), 0);
        EXPECT_THAT(pictureOf("changeCardBackStyleButton"), showsFrame("card-back-0.png"));
        EXPECT_EQ(jw::get<CardFrontStyleData>(), 1);
        EXPECT_THAT(pictureOf("changeCardFrontStyleButton"), showsFrame("classic-icon-K-1.png"));
        EXPECT_EQ(jw::get<LanguageData>(), Language::English);
        EXPECT_THAT(pictureOf("toggleLanguageButton"), showsFrame("flag-en.png"));
        EXPECT_FALSE(jw::get<ShowRemainingCardsData>());
        EXPECT_EQ(titleOf("showRemainingCardsButton"), "Off");
        EXPECT_EQ(jw::get<DifficultyData>(), 4);
        EXPECT_EQ(titleOf("changeDifficultyButton"), "Hard");
        // Joined by or inside a negative check, so both the stored value and the switch have to be
        // off.
        EXPECT_FALSE(jw::get<SoundEnabledData>() || switchIn("soundNode")->isOn());
        EXPECT_FALSE(jw::get<MusicEnabledData>() || switchIn("musicNode")->isOn());
    };
    // The sound switch comes last because each press is expected to click, and after it effects
    // are off. Its own press is still heard.
    for (const char* button :
         {"changeAvatar4Button", "changeBackground2Button", "changeCardBackStyleButton", "changeCardFrontStyleButton",
          "showRemainingCardsButton", "changeDifficultyButton", "toggleLanguageButton", "musicNode", "soundNode"}) {
        click(button);
        EXPECT_THAT(sounds().takeEffects(), ElementsAre(ClickSound)) << button;
    }
    expectTheChoices();

    restart();
    open(SettingsDialog::openNode());
    expectTheChoices();
}

TEST_F(SettingsDialogTest, ASecondPressTurnsBack) {
    // These four have two states, so two presses lead back to the initial picture or title.
    for (const char* button : {"changeCardBackStyleButton", "changeCardFrontStyleButton", "showRemainingCardsButton",
                               "toggleLanguageButton"}) {
        click(button);
        click(button);
    }
    EXPECT_THAT(pictureOf("changeCardBackStyleButton"), showsFrame("card-back-1.png"));
    EXPECT_THAT(pictureOf("changeCardFrontStyleButton"), showsFrame("big-icon-K-1.png"));
    EXPECT_THAT(pictureOf("toggleLanguageButton"), showsFrame("flag-vi.png"));
    EXPECT_EQ(titleOf("showRemainingCardsButton"), "Bật");
}

TEST_F(SettingsDialogTest, TheDifficultyGoesRoundFromAnyStoredNumber) {
    // 5 is the highest level, and 0, 6 and the largest number are shown as 5 too. One press then
    // goes round to 1, whichever of them was stored.
    for (const unsigned long stored : {5ul, 0ul, 6ul, ~0ul}) {
        // Closes the dialog of the constructor or of the previous round, so that the next one
        // reads the number just stored.
        back();
        jw::set<DifficultyData>(stored);
        open(SettingsDialog::openNode());
        EXPECT_EQ(titleOf("changeDifficultyButton"), text("difficulty_5")) << stored;
        click("changeDifficultyButton");
        EXPECT_EQ(jw::get<DifficultyData>(), 1) << stored;
    }
}

TEST_F(SettingsDialogTest, EachSwitchRulesItsOwnSound) {
    click("soundNode");
    // Turning effects off also stops the click that this very press set off.
    EXPECT_FALSE(sounds().isEffectPlaying());
    EXPECT_TRUE(jw::get<MusicEnabledData>());

    // Off and on again: the music has to start anew, though effects are still off.
    click("musicNode");
    click("musicNode");
    EXPECT_TRUE(sounds().isMusicPlaying());
    click("musicNode");
    EXPECT_FALSE(sounds().isMusicPlaying());

    click("soundNode");
    EXPECT_TRUE(jw::get<SoundEnabledData>());
    EXPECT_THAT(sounds().effects(), ElementsAre(ClickSound)) << "Only the first press came while effects were on";
}

TEST_F(SettingsDialogTest, OpeningItStoresNothingAndIsSilent) {
    // Registered after the constructor has opened the first dialog, so it watches the second
    // opening. Any value stored from here on fails the test.
    jw::DataHandler watcher{jw::DataHandler::LowestPriority};
    watcher.setCallback([](jw::DataId id, const std::string&, const std::string&) { ADD_FAILURE() << id; });
    open(SettingsDialog::openNode());

    EXPECT_THAT(sounds().effects(), IsEmpty());
    EXPECT_TRUE(switchIn("soundNode")->isOn() && switchIn("musicNode")->isOn());
    // One report for the constructor's dialog and one for this one.
    EXPECT_THAT(analytics().screens, ElementsAre("Settings dialog", "Settings dialog"));
}

TEST_F(SettingsDialogTest, ClosesThreeWaysAndLetsNoTapThrough) {
    auto* beneath = add(stage::Widget::create());
    // Twice the window's size, so that it lies beneath any point tapped below and would notice a
    // tap the dialog lets pass.
    beneath->setContentSize(director().windowSize() * 2);
    beneath->setTouchEnabled(true);
    beneath->setClickListener([](auto*) { ADD_FAILURE() << "A tap got through"; });

    // A tap on the panel's own text neither closes the dialog nor reaches the widget beneath.
    click(showing("settings_dialog_avatar"));
    EXPECT_EQ(dialogCount(), 1);
    back();
    EXPECT_EQ(dialogCount(), 0);

    open(SettingsDialog::openNode());
    click("onBackButtonPressed");
    EXPECT_EQ(dialogCount(), 0);

    open(SettingsDialog::openNode());
    // The corner lies off the panel: the tap closes the dialog but is used up by doing so.
    tap(stage::Point{5, 5});
    settle();
    EXPECT_EQ(dialogCount(), 0);
}

TEST_F(SettingsDialogTest, Layout) {
    expectSoundLayouts("settings", [&] { return open(SettingsDialog::openNode()); });
}

} // namespace
} // namespace vesko
