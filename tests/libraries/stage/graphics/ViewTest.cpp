/*
 * Checks the window layer by pushing SDL events into the queue and reading back the input that the
 * view makes of them. Small builders fill in the SDL structures, and inputFrom sends a batch and
 * collects the results in order. Window positions are pixels counted from the top left, while
 * touches are in points counted from the bottom left of the picture. Most views use SDL's
 * offscreen driver and so need no display.
 */
#include "libraries/stage/graphics/View.hpp"

#include <cstdlib>
#include <thread>

#include <SDL2/SDL.h>

#include "tests/support/LogRecorder.hpp"
#include "tests/support/StageTest.hpp"

namespace stage {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The variable belongs to the whole process and stays set after the test, so a test that needs it
// absent must remove it.
std::unique_ptr<View> openView(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return View::create({.width = width, .height = height});
}

SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    return {.button = {.type = type, .button = which, .x = x, .y = y}};
}

SDL_Event motion(int x, int y) {
    return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
}

SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    return {.key = {.type = type, .repeat = repeat, .keysym = {.sym = code}}};
}

SDL_Event window(Uint8 change) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = change}};
}

// Polls until the queue is empty, so whatever was already waiting is returned too. An empty batch
// simply drains the queue.
std::vector<InputEvent> inputFrom(View& view, std::vector<SDL_Event> events) {
    for (SDL_Event& event : events) {
        SDL_PushEvent(&event);
    }
    std::vector<InputEvent> input;
    while (const auto event = view.poll()) {
        input.push_back(*event);
    }
    return input;
}

auto touch(TouchPhase phase, Point location) {
    return testing::VariantWith<TouchInput>(testing::FieldsAre(phase, support::isNear(location)));
}

TEST(View, KeepsItsShapeBetweenThreeToTwoAndTwentyToNine) {
    const struct {
        int width;
        int height;
        float points;
        Rect viewport;
    } cases[] = {
        {1280, 720, 568.89f, {{0, 0}, {1280, 720}}},
        {600, 600, 480, {{0, 100}, {600, 400}}},
        {1000, 270, 711.11f, {{200, 0}, {600, 270}}},
    };
    for (const auto& [width, height, points, viewport] : cases) {
        const auto view = openView(width, height);
        view->setDesignResolution({480, 320});
        EXPECT_NEAR(view->size().width, points, 0.01f);
        EXPECT_EQ(view->size().height, 320);
        EXPECT_EQ(view->viewport(), viewport);
    }
}

TEST(View, TurnsTheLeftButtonIntoTouchesThatBeginOnThePicture) {
    // Two pixels to the point, under a bar of 100 pixels.
    const auto view = openView(960, 840);
    // Moves without a press, the right button, and a press on the bar together with its release
    // give nothing. Once a touch has begun, it may leave the picture. Losing the focus cancels it,
    // so the release that follows is silent.
    const auto input = inputFrom(*view, {motion(5, 200), button(SDL_MOUSEBUTTONDOWN, 5, 200, SDL_BUTTON_RIGHT),
                                         button(SDL_MOUSEBUTTONDOWN, 5, 99), button(SDL_MOUSEBUTTONUP, 5, 200),
                                         button(SDL_MOUSEBUTTONDOWN, 0, 100), motion(200, 50),
                                         button(SDL_MOUSEBUTTONUP, 959, 739), button(SDL_MOUSEBUTTONDOWN, 20, 120),
                                         window(SDL_WINDOWEVENT_FOCUS_LOST), button(SDL_MOUSEBUTTONUP, 20, 120)});
    // Positions refer to the middle of a pixel: (0, 100) is the top left pixel of the picture and
    // gives 0.5/2 = 0.25 and 320 - 0.25 = 319.75. The move to y = 50 is above the picture, so it
    // exceeds 320.
    EXPECT_THAT(input,
                ElementsAre(touch(TouchPhase::Began, {0.25f, 319.75f}), touch(TouchPhase::Moved, {100.25f, 344.75f}),
                            touch(TouchPhase::Ended, {479.75f, 0.25f}), touch(TouchPhase::Began, {10.25f, 309.75f}),
                            touch(TouchPhase::Cancelled, {10.25f, 309.75f})));
}

TEST(View, ReportsKeysAndTheWindowWithoutRepeats) {
    const auto view = openView(480, 320);
    const auto input = inputFrom(*view, {key(SDL_KEYDOWN, SDLK_ESCAPE),
                                         key(SDL_KEYDOWN, SDLK_ESCAPE, 1),
                                         key(SDL_KEYUP, SDLK_ESCAPE),
                                         key(SDL_KEYDOWN, SDLK_a),
                                         key(SDL_KEYDOWN, SDLK_BACKSPACE, 1),
                                         window(SDL_WINDOWEVENT_RESTORED),
                                         window(SDL_WINDOWEVENT_MINIMIZED),
                                         window(SDL_WINDOWEVENT_MINIMIZED),
                                         window(SDL_WINDOWEVENT_MAXIMIZED),
                                         window(SDL_WINDOWEVENT_RESTORED),
                                         {.type = SDL_QUIT}});
    // A held Escape is reported once, but Backspace repeats. Window changes count only when they
    // switch between background and foreground, so the first restore, the second minimize and the
    // last restore are dropped.
    EXPECT_EQ(input, (std::vector<InputEvent>{KeyInput{Key::Back, true}, KeyInput{Key::Back, false},
                                              KeyInput{Key::Backspace, true}, WindowInput::Background,
                                              WindowInput::Foreground, WindowInput::Quit}));

    // Presenting clears the damage left from opening the window, so that the expose event alone
    // can set it again.
    view->present();
    ASSERT_FALSE(view->damaged());
    inputFrom(*view, {window(SDL_WINDOWEVENT_EXPOSED)});
    EXPECT_TRUE(view->damaged());
}

TEST(View, WakesFromAnotherThread) {
    const auto view = openView(480, 320);
    // Drains the events of the opening, which could otherwise end the wait before the waker does.
    inputFrom(*view, {});
    const std::jthread waker{View::wake};
    view->wait(24h);
    // Waking ends the wait but must not appear as input.
    EXPECT_FALSE(view->poll());
}

TEST(View, RefusesToDrawUnseenUnlessAskedTo) {
    // The hint stands for SDL's own fall-back, which a machine with a display would not take.
    unsetenv("SDL_VIDEODRIVER");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    support::LogRecorder log;
    EXPECT_FALSE(View::create());
    EXPECT_THAT(log.take(), ElementsAre(testing::HasSubstr("no display")));
}

} // namespace
} // namespace stage
