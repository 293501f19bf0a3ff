#include "libraries/stage/host/MainLoop.hpp"

#include <algorithm>
#include <thread>

#include "libraries/stage/audio/Audio.hpp"
#include "libraries/stage/host/Application.hpp"
#include "libraries/stage/scene/Director.hpp"

namespace stage {
namespace {

using namespace std::chrono_literals;

/// Of a stall, such as loading, only this much counts as time, so that no animation is skipped unseen.
constexpr auto LongestStall = 250ms;
/// Stands for "until something happens".
constexpr auto LongestSleep = 1h;

} // namespace

MainLoop::MainLoop(Application& application)
    : application_{application}, director_{Director::instance()}, view_{*director_.view()} {}

void MainLoop::runUntil(const std::atomic<bool>& quit) {
    const auto isOver = [&] { return quit || director_.isEnding(); };
    for (takeInput(); !isOver(); takeInput()) {
        if (!director_.isAnimating()) {
            Audio::instance().rest();
            view_.wait(LongestSleep);
            // Time stands still while the animation is stopped.
            lastFrame_ = Clock::now();
            continue;
        }
        makeFrame();
        if (!isOver()) {
            sleepUntilNextFrame();
        }
    }
}

void MainLoop::takeInput() {
    while (auto event = view_.poll()) {
        const auto* change = std::get_if<WindowInput>(&*event);
        if (!change) {
            input_.push_back(std::move(*event));
            continue;
        }
        switch (*change) {
        case WindowInput::Background: application_.didEnterBackground(); break;
        case WindowInput::Foreground: application_.willEnterForeground(); break;
        case WindowInput::Quit: director_.end(); break;
        }
    }
}

void MainLoop::makeFrame() {
    const auto now = Clock::now();
    const Seconds passed = std::min<Seconds>(now - lastFrame_, plannedSleep_ + LongestStall);
    lastFrame_ = now;
    director_.step(passed.count(), input_);
    input_.clear();
}

void MainLoop::sleepUntilNextFrame() {
    // Counting from the last deadline keeps the rate exact, but frames that were missed are not made up for.
    const auto interval = std::chrono::round<Clock::duration>(Seconds{director_.frameInterval()});
    nextFrame_ = std::max(nextFrame_ + interval, lastFrame_ + interval / 2);
    std::this_thread::sleep_until(nextFrame_);

    plannedSleep_ = std::min<Seconds>(Seconds{director_.idleTime()}, LongestSleep);
    const Seconds left = plannedSleep_ - (Clock::now() - lastFrame_);
    if (left > 0s) {
        view_.wait(std::chrono::ceil<std::chrono::milliseconds>(left));
    }
}

} // namespace stage
