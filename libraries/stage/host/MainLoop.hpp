#pragma once

#include <atomic>
#include <chrono>
#include <vector>

#include "libraries/stage/graphics/Input.hpp"

namespace stage {

class Application;
class Director;
class View;

/// Feeds the director with input and real time. It makes frames at the director's interval while something moves, and
/// otherwise sleeps until input comes, a call is posted or something is due. The director must have a view.
class MainLoop {
public:
    explicit MainLoop(Application& application);

    /// Also returns when the window is closed or the director ends.
    void runUntil(const std::atomic<bool>& quit);

private:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;

    void takeInput();
    void makeFrame();
    void sleepUntilNextFrame();

    Application& application_;
    Director& director_;
    View& view_;

    std::vector<InputEvent> input_;
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point nextFrame_ = lastFrame_;
    /// For how long the loop meant to sleep after the last frame.
    Seconds plannedSleep_{0};
};

} // namespace stage
