#pragma once

#include <cstddef>
#include <memory>

#include "libraries/stage/graphics/DrawList.hpp"
#include "libraries/stage/graphics/Image.hpp"

namespace stage {

class Painter;
class RenderTarget;
class View;

/// What the renderer did.
struct RenderCounters {
    std::size_t framesDrawn = 0;
    /// Frames that equalled the one before, and so cost no GL call.
    std::size_t framesSkipped = 0;
    /// Of the last frame that was drawn.
    std::size_t drawCalls = 0;
    std::size_t quads = 0;
};

/// Turns draw lists into pixels. It must go before its view.
class Renderer {
public:
    explicit Renderer(View& view);
    ~Renderer();

    /// An empty list for the next frame.
    DrawList& beginFrame();
    /// Draws and presents that list, unless the window already shows the same. Returns whether it drew.
    bool endFrame();

    /// The last frame, at the view's frame size.
    Image capture();

    /// Draws `list` over transparency, so that the rectangle from the origin to `area`, in points, fills `target`.
    void drawTo(RenderTarget& target, const DrawList& list, Size area);

    const RenderCounters& counters() const { return counters_; }

private:
    std::size_t paintWindow();

    View& view_;
    std::unique_ptr<Painter> painter_;
    DrawList next_;
    DrawList shown_;
    /// A texture of the shown frame may have been drawn to.
    bool stale_ = true;
    RenderCounters counters_;
};

} // namespace stage
