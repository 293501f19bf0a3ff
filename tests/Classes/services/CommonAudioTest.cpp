/*
 * Runs the game's audio service against a recorder and checks which files it plays, how music
 * starts, pauses and resumes, and which calls draw from the shared random engine. The fixture
 * prepares fresh game data and switches both kinds of sound on before a test body runs. Tests then
 * compare the recorder's effects and music state, or a copy of the engine, with what they expect.
 */
#include "Classes/services/CommonAudio.hpp"

#include <set>

#include <gmock/gmock.h>

#include "Classes/components/DataIds.hpp"
#include "libraries/stage/base/Random.hpp"
#include "tests/Classes/support/Installation.hpp"
#include "tests/support/LogRecorder.hpp"
#include "tests/support/SoundRecorder.hpp"

namespace vesko {
namespace {

using testing::IsEmpty;
using enum support::SoundRecorder::MusicState;

class AudioService : public testing::Test {
protected:
    AudioService() {
        jw::set<SoundEnabledData>(true);
        jw::set<MusicEnabledData>(true);
    }

    void playEveryNumber() {
        // Of these 25 numbers 19 are expected to play a file, so the other six must be passed over
        // without a sound.
        for (int id = -1; id <= 23; ++id) {
            audio_.playSoundEffect(SoundEffect{id});
        }
    }

    // Members are built in this order and destroyed in reverse, so the service goes before the
    // recorder and the data. The constructor's body runs after all three are built, so its two
    // settings land in the fresh data.
    support::Installation installation_;
    support::SoundRecorder heard_;
    CommonAudio audio_;
};

TEST_F(AudioService, EveryEffectHasItsOwnShippedFileAndOnlyDealingDrawsANumber) {
    std::mt19937 expected = stage::randomEngine();
    // The copy moves one draw ahead, so the engines match only if the whole round of calls took
    // exactly one number.
    expected.discard(1);
    playEveryNumber();
    EXPECT_TRUE(stage::randomEngine() == expected);

    EXPECT_THAT(heard_.effects(), testing::SizeIs(19));
    EXPECT_THAT(std::set(heard_.effects().begin(), heard_.effects().end()), testing::SizeIs(19));
    for (const std::string& file : heard_.effects()) {
        EXPECT_TRUE(stage::Files::instance().exists("Resources-main/sound/" + file)) << file;
    }
}

TEST_F(AudioService, ARandomEffectIsAnyOneOfItsList) {
    // The empty list must add nothing: the 100 effects counted below all come from the loop.
    audio_.playRandomSoundEffectInList({});
    for (int i = 0; i < 100; ++i) {
        audio_.playRandomSoundEffectInList({SoundEffect::Win, SoundEffect::Thua});
    }
    EXPECT_THAT(heard_.effects(), testing::SizeIs(100));
    EXPECT_EQ(std::set(heard_.effects().begin(), heard_.effects().end()),
              (std::set<std::string>{"thua.mp3", "win.mp3"}));
}

TEST_F(AudioService, SwitchingEffectsOffStopsThemAndIsRemembered) {
    audio_.playSoundEffect(SoundEffect::Win);
    heard_.takeEffects();
    audio_.setSoundEffectEnabled(false);
    EXPECT_FALSE(heard_.isEffectPlaying());

    // The preferences are read from the disk again here, so the switch counts as remembered only
    // if it was saved.
    support::restartGameData();
    const std::mt19937 before = stage::randomEngine();
    playEveryNumber();
    audio_.setSoundEffectEnabled(true);
    EXPECT_THAT(heard_.effects(), IsEmpty());
    EXPECT_TRUE(stage::randomEngine() == before);
}

TEST_F(AudioService, MusicStartsOnceAndThenOnlyPausesAndResumes) {
    audio_.setBackgroundMusicEnabled(false);
    // This request comes while music is off. It must be kept, because switching music on below
    // starts this very track.
    audio_.playBackgroundMusic(BackgroundMusic::Background);
    EXPECT_EQ(heard_.music().state, Stopped);

    audio_.setBackgroundMusicEnabled(true);
    EXPECT_THAT(heard_.music(), testing::FieldsAre("background.mp3", true, 0.5f, Playing, 1));
    audio_.playBackgroundMusic(BackgroundMusic::Background);

    audio_.playSoundEffect(SoundEffect::Win);
    audio_.pause();
    EXPECT_EQ(heard_.music().state, Paused);
    audio_.resume();
    EXPECT_EQ(heard_.music().state, Playing);
    EXPECT_FALSE(heard_.isEffectPlaying());

    audio_.setBackgroundMusicEnabled(false);
    // A resume must not bring back music that the player's switch has paused.
    audio_.pause();
    audio_.resume();
    EXPECT_EQ(heard_.music().state, Paused);
    audio_.setBackgroundMusicEnabled(true);
    EXPECT_EQ(heard_.music().state, Playing);
    EXPECT_EQ(heard_.music().starts, 1);
}

TEST_F(AudioService, AnUnknownTrackIsAnAssertionAndPlaysNothing) {
    const support::LogRecorder log;
    audio_.playBackgroundMusic(BackgroundMusic{1});
    EXPECT_THAT(log.lines(), testing::ElementsAre(testing::HasSubstr("function:playBackgroundMusic")));
    EXPECT_EQ(heard_.music().state, Stopped);
}

} // namespace
} // namespace vesko
