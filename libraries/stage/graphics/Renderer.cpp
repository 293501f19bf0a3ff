#include "libraries/stage/graphics/Renderer.hpp"

#include <algorithm>

#include "libraries/stage/graphics/Gl.hpp"
#include "libraries/stage/graphics/Painter.hpp"
#include "libraries/stage/graphics/RenderTarget.hpp"
#include "libraries/stage/graphics/View.hpp"

namespace stage {
namespace {

/// Takes `area` onto the viewport: upright for an `upward` of 1, upside down for -1.
Matrix4 projectionOf(Size area, float upward) {
    return {2 / area.width, 0, 0, 0, 0, upward * 2 / area.height, 0, 0, 0, 0, 1, 0, -1, -upward, 0, 1};
}

} // namespace

Renderer::Renderer(View& view) : view_{view}, painter_{std::make_unique<Painter>()} {}

Renderer::~Renderer() = default;

DrawList& Renderer::beginFrame() {
    next_.reset(view_.frameSize().height / view_.size().height);
    return next_;
}

bool Renderer::endFrame() {
    if (!stale_ && !view_.damaged() && next_ == shown_) {
        ++counters_.framesSkipped;
        return false;
    }
    std::swap(next_, shown_);
    counters_.drawCalls = paintWindow();
    counters_.quads = painter_->quadCount();
    ++counters_.framesDrawn;
    view_.present();
    stale_ = false;
    return true;
}

Image Renderer::capture() {
    // What was presented cannot be read back, so it is drawn once more.
    paintWindow();
    Image image = readPixels(view_.viewport());
    for (int y = 0; y < image.height() / 2; ++y) {
        std::ranges::swap_ranges(image.row(y), image.row(image.height() - 1 - y));
    }
    return image;
}

void Renderer::drawTo(RenderTarget& target, const DrawList& list, Size area) {
    if (target.bind()) {
        // Upside down, because the first row of a texture is the top of its picture.
        painter_->paint(list, {{}, target.texture()->pixelSize()}, projectionOf(area, -1), 0);
        stale_ = true;
    }
}

std::size_t Renderer::paintWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return painter_->paint(shown_, view_.viewport(), projectionOf(view_.size(), 1), 1);
}

} // namespace stage
