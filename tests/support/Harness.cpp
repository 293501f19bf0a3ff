/*
 * Runs the stage in an offscreen SDL window, for tests that act as a player would. Touches, keys
 * and text are pushed to SDL's queue as real events; `step` polls them from the view and gives
 * them to the director with the frame. Time passes only by the seconds given to each step, except
 * that `waitUntil` watches the real clock. Error lines from the log gather in `problems_` until
 * they are taken.
 */
#include "tests/support/Harness.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include <GLES2/gl2.h>
#include <SDL.h>

#include "libraries/stage/base/Clock.hpp"
#include "libraries/stage/files/Files.hpp"
#include "libraries/stage/graphics/Renderer.hpp"
#include "libraries/stage/graphics/View.hpp"
#include "libraries/stage/net/HttpClient.hpp"

namespace support {
namespace {

using namespace std::chrono_literals;

/// The pixel, counted from the top left, that shows `point`.
SDL_Point pixelAt(stage::Point point) {
    // Points count from the bottom and pixels from the top. With 360 pixels for a height of 180,
    // the point (10.25, 20) scales to (20.5, 40) and gives column 20 and row 320 - 1 = 319. A
    // height of 0 gives 359, the last row.
    const stage::View& view = *Harness::director().view();
    const stage::Point pixel = point * (view.frameSize().height / view.size().height);
    return {static_cast<int>(std::floor(pixel.x)), static_cast<int>(std::ceil(view.frameSize().height - pixel.y)) - 1};
}

void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void pushButton(Uint32 type, stage::Point point) {
    const auto [x, y] = pixelAt(point);
    const Uint8 state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .state = state, .x = x, .y = y}});
}

SDL_Keycode codeOf(stage::Key key) {
    switch (key) {
    case stage::Key::Enter: return SDLK_RETURN;
    case stage::Key::Backspace: return SDLK_BACKSPACE;
    case stage::Key::Back: break;
    }
    return SDLK_ESCAPE;
}

} // namespace

Harness::Harness(WindowSize window)
    : log_{[this](stage::LogLevel level, std::string_view line) {
          if (level >= stage::LogLevel::Error) {
              problems_.emplace_back(line);
          }
      }} {
    // SDL reads this when its video starts, so it must be set before the first window opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    start(window);
}

Harness::~Harness() {
    shutDown();
    stage::WallClock::fix({});
}

void Harness::shutDown() {
    // Requests go first, so that none is left to answer a scene that is gone.
    stage::HttpClient::instance().cancelAll();
    director().shutDown();
}

void Harness::restart(WindowSize window) {
    shutDown();
    start(window);
}

void Harness::start(WindowSize window) {
    openWindow(window);
    director().runScene(stage::Scene::create());
    step(0);
}

void Harness::openWindow(WindowSize window) {
    stage::Files::instance() = {};
    // After the reset above, which would drop the path.
    stage::Files::instance().setWritablePath(writable_.path());
    stage::setContentScale(1);

    director().setView(stage::View::create({.width = window.width, .height = window.height}));
    if (!director().view()) {
        // The log is redirected before the window opens, so the last problem may tell why there is
        // no view.
        throw std::runtime_error{"no GL off the screen: " + (problems_.empty() ? "" : problems_.back())};
    }
}

// With the scissor test on, GL draws no more than one corner pixel, which spares the work of
// filling frames that nobody looks at.
void Harness::fillOnlyScreenshots() {
    glScissor(0, 0, 1, 1);
    glEnable(GL_SCISSOR_TEST);
}

void Harness::step(float seconds) {
    input_.clear();
    while (auto event = director().view()->poll()) {
        input_.push_back(std::move(*event));
    }
    director().step(seconds, input_);
}

// The frames are stretched or shrunk to add up to `seconds`: 2.4 frames' worth becomes two steps
// of 1.2 each. Even 0 seconds makes one step.
void Harness::advance(float seconds) {
    const long frames = std::max(std::lround(seconds / FrameTime), 1L);
    for (long frame = 0; frame < frames; ++frame) {
        step(seconds / static_cast<float>(frames));
    }
}

bool Harness::advanceUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before the frames left, so one that comes true in the last frame
    // still counts. If it holds at the start, no step is made.
    for (long frames = std::lround(seconds / FrameTime); !done(); --frames) {
        if (frames <= 0) {
            return false;
        }
        step();
    }
    return true;
}

// For what happens in real time, such as work on other threads. The steps are of 0 seconds, so the
// game's own time stands still; after a minute it gives up.
bool Harness::waitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    for (step(0); !done(); step(0)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        director().view()->wait(10ms);
    }
    return true;
}

void Harness::press(stage::Point point) {
    pushButton(SDL_MOUSEBUTTONDOWN, point);
    step();
}

void Harness::move(stage::Point point) {
    const auto [x, y] = pixelAt(point);
    push({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = x, .y = y}});
    step();
}

void Harness::release(stage::Point point) {
    pushButton(SDL_MOUSEBUTTONUP, point);
    step();
}

void Harness::tap(stage::Point point) {
    press(point);
    release(point);
}

void Harness::tap(const stage::Node* node) {
    if (stage::check(node)) {
        tap(node->worldBoundingBox().center());
    }
}

void Harness::drag(stage::Point from, stage::Point to, int moves) {
    press(from);
    for (int done = 1; done <= moves; ++done) {
        // The last move lands on `to` before the release: four moves over 100 points stop at 25,
        // 50, 75 and 100. With no moves the loop is skipped, and nothing is divided by 0.
        move(from + (to - from) * static_cast<float>(done) / static_cast<float>(moves));
    }
    release(to);
}

void Harness::pressKey(stage::Key key) {
    push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = codeOf(key)}}});
    push({.key = {.type = SDL_KEYUP, .state = SDL_RELEASED, .keysym = {.sym = codeOf(key)}}});
    step();
}

void Harness::type(std::string_view text) {
    // One event for each character, as a keyboard sends them.
    const auto continues = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
    for (auto first = text.begin(); first != text.end();) {
        // In UTF-8, bytes of the form 10xxxxxx continue a character, which has four bytes at most.
        // "0♥" gives one event of one byte and another of three.
        const auto last = std::find_if_not(first + 1, std::min(first + 4, text.end()), continues);
        // The rest of the event is zeroed, which ends the text after the copied bytes.
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        std::copy(first, last, event.text.text);
        push(event);
        first = last;
    }
    step();
}

stage::Image Harness::screenshot() {
    stage::Renderer& renderer = *director().renderer();
    director().visit(renderer.beginFrame());
    renderer.endFrame();

    // Asked of GL itself, so the sparing mode is put back only if it was on. Left on, it could cut
    // the picture down to a pixel.
    const bool wasSparing = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    stage::Image picture = renderer.capture();
    if (wasSparing) {
        fillOnlyScreenshots();
    }
    return picture;
}

stage::Color Harness::pixel(stage::Point point) {
    const stage::Image picture = screenshot();
    const auto [x, y] = pixelAt(point);
    // A point on the top or right edge of the window falls just outside the picture: at full
    // height the row is -1, which becomes 0.
    return picture.at(std::clamp(x, 0, picture.width() - 1), std::clamp(y, 0, picture.height() - 1));
}

std::vector<std::string> Harness::takeProblems() {
    // Leaves the list empty, so each problem is handed out once.
    return std::exchange(problems_, {});
}

} // namespace support
