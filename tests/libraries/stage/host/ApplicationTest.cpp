/*
 * Runs the real application loop with an offscreen window and checks when it sleeps, how it paces
 * frames and how it ends. The fixture is itself the Application: runWith stores a function, run
 * starts the loop, and didLaunch calls the function once the stage is up. A scheduled callback
 * notes the seconds given to each frame, and the background and foreground hooks note how many
 * frames there were by then. Work meant to reach a sleeping loop comes from a second thread.
 */
#include "libraries/stage/host/Application.hpp"

#include <cstdlib>
#include <thread>

#include <SDL.h>
#include <gmock/gmock.h>

#include "libraries/stage/host/FatalError.hpp"
#include "libraries/stage/scene/Director.hpp"
#include "tests/support/LogRecorder.hpp"

namespace stage {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The push alone need not end the loop's sleep, so a wake follows it.
void sendWindowEvent(SDL_WindowEventID change) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}};
    SDL_PushEvent(&event);
    View::wake();
}

/// Runs the real loop, and notes the time that each frame is given.
class ApplicationThreads : public testing::Test, protected Application {
protected:
    ApplicationThreads() { ::setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    // Returns only when the loop has ended, so atLaunch must arrange for an end, at once or
    // through later.
    bool runWith(std::function<void()> atLaunch) {
        atLaunch_ = std::move(atLaunch);
        return run({.width = 96, .height = 64});
    }

    bool didLaunch() override {
        // With keepsAwake off, counting the frames does not itself keep the loop running.
        director_.scheduler().schedule(
            {.owner = this, .callback = [this](float seconds) { frames_.push_back(seconds); }, .keepsAwake = false});
        atLaunch_();
        return true;
    }

    void didEnterBackground() override {
        director_.stopAnimation();
        framesAtChange_.push_back(frames_.size());
    }

    void willEnterForeground() override {
        director_.startAnimation();
        framesAtChange_.push_back(frames_.size());
    }

    /// Does `work` on another thread, long enough from now for a busy loop to make many frames.
    void later(std::function<void()> work) {
        other_ = std::jthread{[work] {
            std::this_thread::sleep_for(300ms);
            work();
        }};
    }

    Director& director_ = Director::instance();
    std::function<void()> atLaunch_;
    std::vector<float> frames_;
    std::vector<std::size_t> framesAtChange_;
    // Declared last, so it is destroyed first and joins its thread while the members that the work
    // uses still exist. Assigning a new thread joins the previous one as well.
    std::jthread other_;
};

TEST_F(ApplicationThreads, AnIdleLoopSleepsUntilItIsWoken) {
    const std::function<void()> wakers[] = {
        &Application::quit,
        [this] { director_.scheduler().post([this] { director_.end(); }); },
    };
    for (const auto& waker : wakers) {
        frames_.clear();
        EXPECT_TRUE(runWith([&] { later(waker); }));
        // The waker comes after 300 ms. A loop that kept running would have made far more than
        // four frames by then.
        EXPECT_LE(frames_.size(), 4u);
        EXPECT_EQ(director_.view(), nullptr);
    }
}

TEST_F(ApplicationThreads, ABusyLoopKeepsToTheFrameIntervalAndForgivesAStall) {
    const auto start = std::chrono::steady_clock::now();
    runWith([&] {
        setFrameInterval(0.05f);
        director_.scheduler().schedule({.owner = this, .key = "busy", .callback = [&](float) {
                                            if (frames_.size() == 1) {
                                                std::this_thread::sleep_for(400ms);
                                            } else if (frames_.size() == 10) {
                                                director_.end();
                                            }
                                        }});
    });
    // The 400 ms stall must not reach the next frame in full.
    EXPECT_LE(frames_.at(1), 0.25f);
    // Nine intervals separate the first count from the tenth. The stall uses up one, and asking
    // for 7 of the other 8 leaves some slack.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 400ms + 7 * 50ms);
}

TEST_F(ApplicationThreads, NoFrameIsMadeInTheBackgroundAndClosingTheWindowEndsTheLoop) {
    EXPECT_TRUE(runWith([&] {
        director_.scheduler().schedule({.owner = this, .key = "close", .callback = [](float) {
                                            SDL_Event close{.type = SDL_QUIT};
                                            SDL_PushEvent(&close);
                                        }});
        // Queued before the loop makes its first frame, so the stage goes into the background with
        // the count at 0. The count must still be 0 on return, although the "close" callback wants
        // frames all the time. That callback then quits in the first frame.
        sendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        later([] { sendWindowEvent(SDL_WINDOWEVENT_RESTORED); });
    }));
    EXPECT_THAT(framesAtChange_, ElementsAre(0, 0));
    EXPECT_EQ(frames_.size(), 1u);
}

TEST_F(ApplicationThreads, AFatalErrorInAFrameShutsTheStageDownAndFailsTheRun) {
    // The error is thrown from posted work, within a frame and outside any call made by the test,
    // so the loop itself has to catch it.
    EXPECT_FALSE(runWith([&] { director_.scheduler().post([] { throw FatalError{}; }); }));
    EXPECT_EQ(director_.view(), nullptr);
}

TEST_F(ApplicationThreads, WithoutADisplayNothingIsLaunched) {
    ::setenv("SDL_VIDEODRIVER", "absent", 1);
    support::LogRecorder log;
    // The launch function must not run at all; if it did, it would fail the test.
    EXPECT_FALSE(runWith([] { ADD_FAILURE(); }));
    EXPECT_EQ(log.lines().size(), 1u);
}

} // namespace
} // namespace stage
