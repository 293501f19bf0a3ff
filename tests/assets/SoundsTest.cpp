#include <cstdlib>
#include <filesystem>
#include <set>

#include <gmock/gmock.h>

#include "libraries/stage/audio/Mixer.hpp"
#include "libraries/stage/files/Files.hpp"
#include "tests/support/LogRecorder.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

/// Every sound that ships, decoded by the game's own mixer on a device that writes to a file: a missing or damaged one
/// is a line in the log.
TEST(Sounds, EveryEffectAndTheMusicDecode) {
    support::TempFolder folder;
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", folder.path("heard").c_str(), 1);
    stage::Files& files = stage::Files::instance();
    files.addSearchPath("Resources-main/sound");

    std::set<std::string> effects;
    for (const auto& entry : std::filesystem::directory_iterator{files.resourceRoot() + "Resources-main/sound"}) {
        effects.insert(entry.path().filename());
    }
    ASSERT_EQ(effects.erase("background.mp3"), 1u);
    EXPECT_EQ(effects.size(), 19u);

    support::LogRecorder log;
    {
        stage::Mixer mixer;
        mixer.preloadMusic("background.mp3");
        for (const std::string& effect : effects) {
            mixer.preloadEffect(effect);
        }
    }
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}

} // namespace
