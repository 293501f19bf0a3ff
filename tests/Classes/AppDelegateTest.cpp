/*
 * Checks what a start of the game leaves ready and how the game goes to the background and back.
 * The tests look at the effects from outside, through the stored launch counts, the file search
 * paths, the sprite frames, the director and the sounds.
 */
#include "Classes/AppDelegate.hpp"

#include "Classes/components/DataIds.hpp"
#include "Classes/services/ServiceLocator.hpp"
#include "libraries/stage/files/Files.hpp"
#include "libraries/stage/graphics/SpriteFrameCache.hpp"
#include "tests/Classes/support/GameTest.hpp"

namespace vesko {
namespace {

using namespace support;

using AppDelegateTest = GameTest;

TEST_F(AppDelegateTest, CountsEveryStart) {
    // The first pass sees the start made before the test body, and the second sees the `restart`
    // that ended the first pass.
    for (const unsigned long starts : {1, 2}) {
        EXPECT_EQ(jw::get<LaunchCountData>(), starts);
        EXPECT_EQ(jw::get<LaunchCount2Data>(), starts);
        restart();
    }
}

TEST_F(AppDelegateTest, PreparesWhatTheScreensRelyOn) {
    restart(WideWindow);
    EXPECT_NEAR(director().windowSize().width, 711, 1);
    EXPECT_EQ(stage::Files::instance().searchPaths().back(), "Resources-main/ipadhd");
    EXPECT_THAT(stage::Files::instance().resolutionOrder(), testing::ElementsAre("ipadhd", "resources-ipadhd"));
    EXPECT_THAT(ServiceLocator::getAllAds(), testing::Each(testing::NotNull()));

    // One of each sheet.
    for (const char* frame : {"panel.png", "img-vesko.png", "card-back.png", "side-tab.png"}) {
        EXPECT_NE(stage::SpriteFrameCache::instance().find(frame), nullptr) << frame;
    }
}

TEST_F(AppDelegateTest, RestsInTheBackgroundAndResumesMusicOnlyIfItIsOn) {
    stage::Application& application = *stage::Application::current();
    ServiceLocator::getAudio()->playBackgroundMusic(BackgroundMusic::Background);
    // Music is requested only once, so the second pass goes on from what the first left. The
    // animation must resume in both, the music only in the first.
    for (const bool musicOn : {true, false}) {
        ServiceLocator::getAudio()->setBackgroundMusicEnabled(musicOn);
        application.didEnterBackground();
        EXPECT_FALSE(director().isAnimating());
        EXPECT_FALSE(sounds().isMusicPlaying());

        application.willEnterForeground();
        EXPECT_TRUE(director().isAnimating());
        EXPECT_EQ(sounds().isMusicPlaying(), musicOn);
    }
}

} // namespace
} // namespace vesko
