/*
 * Opens a window with an OpenGL ES 2 context and keeps the numbers that map design points to its
 * pixels. `create` prepares SDL and calls `open`, which fixes the picture's shape once; `measure`
 * then fits a picture of that shape into the window, and runs again when the window changes. The
 * destructor takes everything down, with GL resources going before the context.
 */
#include "libraries/stage/graphics/View.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <SDL.h>

#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/graphics/GlyphAtlas.hpp"
#include "libraries/stage/graphics/Program.hpp"
#include "libraries/stage/graphics/SpriteFrameCache.hpp"
#include "libraries/stage/graphics/Surface.hpp"
#include "libraries/stage/graphics/TextureCache.hpp"

namespace stage {
namespace {

constexpr float NarrowestShape = 3.0f / 2;
constexpr float WidestShape = 20.0f / 9;

/// Finding no display, SDL falls back on a driver that shows nothing, and does not say so.
bool drawsUnseenUnasked() {
    // The video subsystem must be running by now: without it SDL gives null, from which no
    // string_view may be made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy") && (!asked || driver != asked);
}

// SDL reads these attributes while it creates the window and the context, so they must be set
// before both.
void requestSurface(const SurfaceFormat& format) {
    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, std::max(format.red, 8)},
        {SDL_GL_GREEN_SIZE, std::max(format.green, 8)},
        {SDL_GL_BLUE_SIZE, std::max(format.blue, 8)},
        {SDL_GL_ALPHA_SIZE, format.alpha},
        {SDL_GL_DEPTH_SIZE, format.depth},
        {SDL_GL_STENCIL_SIZE, format.stencil},
        {SDL_GL_MULTISAMPLEBUFFERS, format.samples > 0},
        {SDL_GL_MULTISAMPLESAMPLES, format.samples},
    };
    for (const auto& [attribute, value] : attributes) {
        SDL_GL_SetAttribute(attribute, value);
    }
}

} // namespace

std::unique_ptr<View> View::create(const ViewOptions& options) {
    // Signals are the host's business. A card game is no reason to keep the screen awake or the compositor off.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Merely trying Wayland outside a session makes its library write an error line.
    if (!std::getenv("XDG_RUNTIME_DIR") && !std::getenv("WAYLAND_DISPLAY")) {
        // SDL tries these in order. If it gets as far as `offscreen` without having been asked to,
        // `drawsUnseenUnasked` catches that after the start.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError("Cannot open a window: {}", SDL_GetError());
        return nullptr;
    }

    // From here the view's destructor answers for SDL_QuitSubSystem, so each early return below
    // also ends the video subsystem, even with no window made.
    std::unique_ptr<View> view{new View};
    if (drawsUnseenUnasked()) {
        logError("Cannot open a window: there is no display");
        return nullptr;
    }
    if (!view->open(options)) {
        logError("Cannot open a window with OpenGL ES 2: {}", SDL_GetError());
        return nullptr;
    }
    return view;
}

View::~View() {
    // Comes first, so that `wake` on another thread stops pushing events before the event queue
    // goes.
    setWakeable(false);
    SpriteFrameCache::instance().clear();
    TextureCache::instance().clear();
    GlyphAtlas::instance().clear();
    programCache().clear();
    Font::closeStandard();
    DeviceName::forgetAll();

    // Either pointer is still null when `open` failed or was never reached.
    if (context_) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool View::open(const ViewOptions& options) {
    requestSurface(options.format);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) {
        return false;
    }
    SDL_GL_SetSwapInterval(1);
    // On a desktop SDL may turn text input on by itself when video starts.
    SDL_StopTextInput();
    setWakeable(true);
    if (const auto icon = options.iconFile.empty() ? std::nullopt : Image::load(options.iconFile)) {
        SDL_SetWindowIcon(window_, surfaceOver(*icon).get());
    }

    // A window may not have grown to the full screen yet, so then the screen is asked.
    SDL_Rect start{};
    if (!options.fullscreen || SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &start) != 0) {
        SDL_GetWindowSize(window_, &start.w, &start.h);
    }
    // A window of 1280 by 720 keeps its 1.78, while one of 1024 by 768 has 1.33 and is raised to
    // 1.5.
    shape_ = std::clamp(float(start.w) / float(start.h), NarrowestShape, WidestShape);
    measure();
    return true;
}

void View::measure() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    int heightInUnits = 0;
    SDL_GetWindowSize(window_, nullptr, &heightInUnits);

    // At least one pixel each way, which keeps the clamps below valid and the divisions by these
    // sides defined.
    const Size window{float(std::max(width, 1)), float(std::max(height, 1))};
    // Each side is derived from the other and cut to the window. With a shape of 1.5, a window of
    // 1920 by 1080 gives 1620 by 1080 and bars of 150 at the sides; one of 900 by 1000 gives 900
    // by 600 and bars of 200 above and below.
    const Size picture{std::clamp(std::round(window.height * shape_), 1.0f, window.width),
                       std::clamp(std::round(window.width / shape_), 1.0f, window.height)};
    const Point margin = window.center() - picture.center();
    viewport_ = {{std::floor(margin.x), std::floor(margin.y)}, picture};
    windowHeight_ = window.height;
    density_ = window.height / float(std::max(heightInUnits, 1));
    damaged_ = true;
}

void View::setDesignResolution(Size design) {
    // The design's width is ignored: with a height of 320 and a shape of 16:9, `size` gives about
    // 569 by 320.
    designHeight_ = design.height;
    damaged_ = true;
}

void View::present() {
    SDL_GL_SwapWindow(window_);
    damaged_ = false;
}

} // namespace stage
