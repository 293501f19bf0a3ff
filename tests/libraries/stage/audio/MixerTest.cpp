/*
 * Plays real files through the mixer and judges it by the samples that SDL's disk driver writes to
 * a file. The device's own thread keeps writing, so the tests wait for the file to grow and look
 * at the new part alone. Resting the mixer can close the device, and several tests do so between
 * two calls to see that playback and the record of bad files survive it.
 */
#include "libraries/stage/audio/Mixer.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "tests/support/LogRecorder.hpp"
#include "tests/support/TempFolder.hpp"

namespace stage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto Click = "Resources-main/sound/button_click.mp3";
constexpr auto Music = "Resources-main/sound/background.mp3";

/// The real mixer, on a device that writes what would be heard to a file.
class MixerOnDisk : public testing::Test {
protected:
    // The members are built before this body runs, so the settings count only because the mixer
    // opens its device at the first playback, not when constructed.
    MixerOnDisk() {
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", folder_.path("heard").c_str(), 1);
    }

    /// Waits for about a fifth of a second more of sound, and says whether all of it is silence.
    bool staysSilent() {
        // What the file still buffers was mixed before.
        constexpr std::size_t Buffered = 16'384;
        // With 100,000 bytes written, the check starts at 116,384 and waits until the file is
        // longer than 149,152.
        const std::size_t start = folder_.read("heard").size() + Buffered;
        awaitUntil([&] { return folder_.read("heard").size() > start + 2 * Buffered; });
        return isSilence(folder_.read("heard").substr(start));
    }

    // A sample at rest is zero, so sound shows as the first byte that isn't.
    static bool isSilence(const std::string& samples) { return samples.find_first_not_of('\0') == samples.npos; }

    static void awaitUntil(const std::function<bool()>& condition) {
        while (!condition()) {
            std::this_thread::sleep_for(std::chrono::milliseconds{10});
        }
    }

    // Destruction runs in reverse order: the mixer goes first, while its folder and the log still
    // exist.
    support::TempFolder folder_;
    support::LogRecorder log_;
    Mixer mixer_;
};

TEST_F(MixerOnDisk, EffectsAreHeardUntilTheyAreStopped) {
    // A hundred looping sounds at once must not cause a log line, and one call has to stop them
    // all.
    for (int i = 0; i < 100; ++i) {
        mixer_.playEffect(Click, true, 0.1f);
    }
    EXPECT_FALSE(staysSilent());
    mixer_.stopEffects();
    mixer_.playEffect(Click, true, 0);
    EXPECT_TRUE(staysSilent());
    EXPECT_THAT(log_.lines(), testing::IsEmpty());
}

TEST_F(MixerOnDisk, PausedMusicGoesOnWhereItWasEvenAfterTheDeviceRested) {
    mixer_.playMusic(Music, true);
    // Resting while music plays must not interrupt it.
    mixer_.rest();
    EXPECT_FALSE(staysSilent());
    const auto firstSound = [&] {
        const std::string heard = folder_.read("heard");
        // Needs some sound in the file, as substr throws when the search finds none; the check for
        // silence before each call sees to that.
        return heard.substr(heard.find_first_not_of('\0'), 4096);
    };
    const std::string opening = firstSound();

    mixer_.pauseMusic();
    EXPECT_FALSE(mixer_.isMusicPlaying());
    EXPECT_TRUE(staysSilent());
    mixer_.rest();
    // With the old file gone, a new one can only come from opening the device again.
    std::filesystem::remove(folder_.path("heard"));

    mixer_.resumeMusic();
    ASSERT_TRUE(std::filesystem::exists(folder_.path("heard"))) << "The device was not opened anew";
    EXPECT_FALSE(staysSilent());
    // Different samples show that the music did not start from its beginning.
    EXPECT_TRUE(firstSound() != opening);

    mixer_.pauseMusic();
    // Stopping also forgets the pause, so the resume below has nothing to go on with.
    mixer_.stopMusic();
    mixer_.resumeMusic();
    EXPECT_FALSE(mixer_.isMusicPlaying());
}

TEST_F(MixerOnDisk, ABadFileIsOneLogLineEvenAfterTheDeviceRested) {
    // A file that failed once is remembered across the rest, so two attempts give one line.
    // Effects and music keep count separately, hence one line for each.
    for (const std::string& file : {std::string{"absent.mp3"}, folder_.write("empty.mp3", ""),
                                    folder_.write("cut.mp3", "\xFF\xFB\x90"), folder_.write("text.mp3", "no sound")}) {
        mixer_.playEffect(file, false, 1);
        mixer_.rest();
        mixer_.playEffect(file, false, 1);
        EXPECT_THAT(log_.take(), ElementsAre(HasSubstr(file)));
        mixer_.playMusic(file, true);
        mixer_.rest();
        mixer_.playMusic(file, true);
        EXPECT_THAT(log_.take(), ElementsAre(HasSubstr(file)));
        EXPECT_FALSE(mixer_.isMusicPlaying());
    }
}

TEST_F(MixerOnDisk, WithoutADeviceAllIsSilentAfterOneLine) {
    ::setenv("SDL_AUDIODRIVER", "absent", 1);
    // The first playback finds no device and logs it; the later calls, even after a rest, stay
    // quiet.
    mixer_.playMusic(Music, true);
    mixer_.pauseMusic();
    mixer_.rest();
    mixer_.resumeMusic();
    mixer_.playEffect(Click, false, 1);
    EXPECT_THAT(log_.lines(), ElementsAre(HasSubstr("No sound device")));
}

} // namespace
} // namespace stage
