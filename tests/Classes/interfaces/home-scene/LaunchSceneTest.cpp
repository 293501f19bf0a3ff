/*
 * Starts the game in a narrow and a wide window and checks that the launch scene covers each of
 * them and gives way to the home scene after two seconds.
 */
#include "Classes/interfaces/home-scene/LaunchScene.hpp"

#include "Classes/interfaces/home-scene/HomeScene.hpp"
#include "tests/Classes/support/GameTest.hpp"

namespace vesko {
namespace {

using namespace support;

using LaunchSceneTest = GameTest;

TEST_F(LaunchSceneTest, FillsTheWindowForTwoSecondsBeforeTheHomeScreen) {
    for (const WindowSize window : {NarrowWindow, WideWindow}) {
        restart(window, FirstScene::Launch);
        const auto* launch = find<LaunchScene>();
        ASSERT_NE(launch, nullptr);
        expectSoundLayout("launch", scene());
        // The first child is the backdrop; the 0.01 below allows for rounding.
        const stage::Rect cloth = launch->children().front()->worldBoundingBox();
        EXPECT_GT(cloth.size.width, director().windowSize().width - 0.01f);
        EXPECT_GT(cloth.size.height, director().windowSize().height - 0.01f);

        // 1.9 and then 2.1 seconds enclose the change.
        advance(1.9f);
        EXPECT_EQ(find<HomeScene>(), nullptr);
        advance(0.2f);
        EXPECT_NE(find<HomeScene>(), nullptr);
    }
}

} // namespace
} // namespace vesko
