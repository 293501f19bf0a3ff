#pragma once

#include "libraries/stage/graphics/Batcher.hpp"
#include "libraries/stage/graphics/DeviceName.hpp"

namespace stage {

/// The renderer's hand on the device: it issues the draw calls of a list.
class Painter {
public:
    Painter();

    /// Clears the bound framebuffer to black and draws into `viewport`. Returns the number of draw calls.
    std::size_t paint(const DrawList& list, const Rect& viewport, const Matrix4& projection, float backgroundAlpha);

    /// How many quads the last `paint` drew.
    std::size_t quadCount() const { return batcher_.vertices().size() / 6; }

private:
    void uploadVertices();
    bool prepare(const DrawList& list, const DrawList::Run& run, const Matrix4& projection);

    Batcher batcher_;
    DeviceName buffer_;
    Ref<Texture> white_;
    Ref<Program> paintProgram_;
    Ref<Program> maskProgram_;
};

} // namespace stage
