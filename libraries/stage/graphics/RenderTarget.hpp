#pragma once

#include "libraries/stage/base/Ref.hpp"
#include "libraries/stage/graphics/Texture.hpp"

namespace stage {

/// A texture that the renderer can draw to, with eight bits for each colour, for alpha and for the stencil.
class RenderTarget {
public:
    /// In pixels.
    RenderTarget(int width, int height);

    Texture* texture() const { return texture_; }

    /// What was last drawn, upright. Empty when the device refuses the target.
    Image image();

    /// For the renderer: directs drawing here. False, after a log line, when the device refuses the target.
    bool bind();

private:
    void attach();

    Ref<Texture> texture_;
    DeviceName framebuffer_;
    DeviceName stencil_;
    bool usable_ = false;
};

} // namespace stage
