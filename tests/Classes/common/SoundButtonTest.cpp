/*
 * Presses the sound button and changes the sound setting from outside, then compares the stored
 * flags, the icon, the sounds and the analytics events. The flags are the shared state: the button
 * and the settings dialog both write them, and the icon must follow.
 */
#include "Classes/common/SoundButton.hpp"

#include "Classes/common/SceneOpener.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/interfaces/settings-scene/SettingsDialog.hpp"
#include "tests/Classes/support/Frames.hpp"
#include "tests/Classes/support/GameTest.hpp"

namespace vesko {
namespace {

using namespace support;
using testing::ElementsAre;

struct SoundButtonTest : GameTest {
    SoundButton* addButton() {
        auto* button = add(SceneOpener{}.openNode<SoundButton>("common/SoundButton"));
        button->setPosition({100, 100});
        return button;
    }
};

TEST_F(SoundButtonTest, EffectsAndMusicBothFollowTheStateOfTheEffects) {
    // Makes music differ from effects, so that a button which merely flipped both flags would turn
    // music on here.
    jw::set<MusicEnabledData>(false);
    click(addButton());
    EXPECT_FALSE(jw::get<SoundEnabledData>() || jw::get<MusicEnabledData>());
    EXPECT_THAT(pictureOf("soundButton"), showsFrame("btn-sound-off.png"));

    click("soundButton");
    EXPECT_TRUE(jw::get<SoundEnabledData>() && sounds().isMusicPlaying());
    EXPECT_THAT(pictureOf("soundButton"), showsFrame("btn-sound-on.png"));
    // Two presses give one click, since effects are enabled for just one of them.
    EXPECT_THAT(sounds().effects(), ElementsAre(ClickSound));
    EXPECT_THAT(analytics().events, ElementsAre("Sound button: Disabled", "Sound button: Enabled"));
}

TEST_F(SoundButtonTest, TheIconShowsWhatWasChosenElsewhere) {
    // Set before the button exists, so the icon has to read the stored flag when it is created.
    jw::set<SoundEnabledData>(false);
    addButton();
    EXPECT_THAT(pictureOf("soundButton"), showsFrame("btn-sound-off.png"));

    open(SettingsDialog::openNode());
    click("soundNode");
    EXPECT_THAT(pictureOf("soundButton"), showsFrame("btn-sound-on.png"));
}

} // namespace
} // namespace vesko
