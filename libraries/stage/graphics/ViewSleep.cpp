// How the main thread sleeps on the view, and how other threads wake it.

#include <algorithm>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <string_view>

#include <SDL.h>

#include "libraries/stage/graphics/View.hpp"

namespace stage {
namespace {

std::mutex mutex;
bool isWakeable = false;
bool wasWoken = false;
std::condition_variable wakeUp;

} // namespace

void View::wait(std::chrono::milliseconds timeout) {
    timeout = std::clamp(timeout, {}, std::chrono::milliseconds{std::numeric_limits<int>::max()});
    if (SDL_GetCurrentVideoDriver() != std::string_view{"offscreen"}) {
        SDL_WaitEventTimeout(nullptr, int(timeout.count()));
        return;
    }
    // Off the screen SDL would look for input every millisecond, although none can come.
    std::unique_lock lock{mutex};
    wakeUp.wait_for(lock, timeout, [] { return wasWoken; });
    wasWoken = false;
}

void View::wake() {
    const std::scoped_lock lock{mutex};
    if (isWakeable) {
        SDL_Event event{.type = SDL_USEREVENT};
        SDL_PushEvent(&event);
        wasWoken = true;
        wakeUp.notify_one();
    }
}

void View::setWakeable(bool wakeable) {
    const std::scoped_lock lock{mutex};
    isWakeable = wakeable;
}

} // namespace stage
