/*
 * Lets GL draw into a texture and reads the result back as an image. The framebuffer and its
 * stencil are made at the first `bind`, and the device's verdict is kept in `usable_` for later
 * calls. `image` goes through `bind` too, and leaves this target bound.
 */
#include "libraries/stage/graphics/RenderTarget.hpp"

#include <algorithm>

#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/graphics/Gl.hpp"

namespace stage {
namespace {

// Undoes the multiplication by alpha, rounding to the nearest: a channel of 64 at alpha 128 gives
// (16320 + 64) / 128 = 128. The cap holds a channel that exceeds its alpha at 255, and alpha 0
// returns early because it cannot divide.
Color straightened(Color color) {
    if (color.alpha == 0) {
        return Color::Clear;
    }
    const auto divided = [alpha = color.alpha](int channel) {
        return std::uint8_t(std::min((channel * 255 + alpha / 2) / alpha, 255));
    };
    return {divided(color.red), divided(color.green), divided(color.blue), color.alpha};
}

} // namespace

RenderTarget::RenderTarget(int width, int height) : texture_{Texture::createBlank(width, height)} {}

Image RenderTarget::image() {
    if (!bind()) {
        return {};
    }
    // No rows are swapped here, unlike in `Renderer::capture`, because `Renderer::drawTo` already
    // draws upside down.
    Image image = readPixels({{}, texture_->pixelSize()});
    std::ranges::transform(image.pixels(), image.pixels().begin(), straightened);
    return image;
}

bool RenderTarget::bind() {
    if (!framebuffer_) {
        attach();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
    return usable_;
}

void RenderTarget::attach() {
    const auto [width, height] = texture_->pixelSize();
    stencil_ = generateName<glGenRenderbuffers, glDeleteRenderbuffers>();
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_.get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, GLsizei(width), GLsizei(height));

    framebuffer_ = generateName<glGenFramebuffers, glDeleteFramebuffers>();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->bind(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_.get());

    usable_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!usable_) {
        logError("Cannot draw to a texture of {} by {} pixels", width, height);
    }
}

} // namespace stage
