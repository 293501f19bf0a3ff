#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "libraries/stage/base/Geometry.hpp"
#include "libraries/stage/graphics/Input.hpp"

struct SDL_Window;
union SDL_Event;

namespace stage {

/// The least number of bits that the drawing surface must have. Colours always get eight, or gradients would band.
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 8;
    int samples = 0;
};

struct ViewOptions {
    std::string title = "Vesko";
    /// Empty for none.
    std::string iconFile;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    SurfaceFormat format;
};

/// The window, its GL context and its input. There is at most one at a time, on the main thread.
///
/// The picture keeps the shape that the window had at the start, held between 3:2 and 20:9. In a window of any other
/// shape it is centred between black bars.
class View {
public:
    /// Null, after one log line, when there is no display or no GL. Drawing without a display must be asked for with
    /// `SDL_VIDEODRIVER=offscreen`.
    static std::unique_ptr<View> create(const ViewOptions& options = {});

    View(const View&) = delete;
    View& operator=(const View&) = delete;
    /// Also empties the caches of frames, textures, programs and glyphs.
    ~View();

    /// The design's height always fills the picture; the width in points follows from the picture's shape.
    void setDesignResolution(Size design);

    /// The picture in points.
    Size size() const { return {designHeight_ * shape_, designHeight_}; }
    /// The picture in pixels.
    Size frameSize() const { return viewport_.size; }
    /// Where the picture lies in the window, in whole pixels from the bottom left.
    const Rect& viewport() const { return viewport_; }
    /// Pixels for each of the desktop's own units of length: 2 on a screen of double density.
    float density() const { return density_; }

    /// Whether typing gives `TextInput`. Off at the start.
    void setTakesText(bool takes);

    /// The next input, if there is one.
    std::optional<InputEvent> poll();
    /// Sleeps until there may be input, `wake` is called or the time is up.
    void wait(std::chrono::milliseconds timeout);
    /// Ends the current `wait`, or else the next one. Safe on any thread and at any time.
    static void wake();

    /// Whether the window has lost what was last presented, by being resized or uncovered.
    bool damaged() const { return damaged_; }
    /// Shows what has been drawn.
    void present();

private:
    View() = default;

    bool open(const ViewOptions& options);
    void measure();
    /// Outside the life of the event queue, `wake` must not touch it.
    static void setWakeable(bool wakeable);

    std::optional<InputEvent> translate(const SDL_Event& event);
    std::optional<InputEvent> windowChanged(int change);
    std::optional<InputEvent> touch(TouchPhase phase, Point location);
    /// From the units of the window, whose y runs down, to points.
    Point locate(int x, int y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;

    float shape_ = 0;
    float designHeight_ = 320;
    Rect viewport_;
    float windowHeight_ = 0;
    float density_ = 1;
    bool damaged_ = true;

    bool minimised_ = false;
    /// Where the touch in progress last was.
    std::optional<Point> touch_;
};

} // namespace stage
