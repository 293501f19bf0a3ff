#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "libraries/stage/base/Color.hpp"
#include "libraries/stage/base/Geometry.hpp"
#include "libraries/stage/graphics/Program.hpp"
#include "libraries/stage/graphics/Texture.hpp"

namespace stage {

enum class Blend : std::uint8_t {
    Normal,
    Additive, ///< Adds its light to what lies beneath.
};

/// What quads are drawn with.
struct Material {
    /// Null for plain colour.
    Texture* texture = nullptr;
    /// Null for the renderer's own program.
    const ProgramState* program = nullptr;
    Blend blend = Blend::Normal;
};

/// The one shape that is drawn.
struct Quad {
    /// Bottom left, bottom right, top right and top left of the picture, in the view's points.
    std::array<Point, 4> corners;
    /// In pixels from the texture's top left.
    Rect source;
    Color color;

    static Quad of(const Transform& world, const Rect& rect, Color color, const Rect& source = {}) {
        return {{world.apply(rect.origin), world.apply({rect.right(), rect.bottom()}),
                 world.apply({rect.right(), rect.top()}), world.apply({rect.left(), rect.top()})},
                source,
                color};
    }

    bool operator==(const Quad&) const = default;
};

/// What one frame shows, from the back to the front. Nodes append to it; only the renderer touches the device.
/// Equal lists give equal pictures.
class DrawList {
public:
    /// A mask shows nothing: it raises the stencil where it lies, and lowers it again when its clip ends.
    enum class Role : std::uint8_t { Paint, RaiseMask, LowerMask };

    /// The device's state for a run of quads, but for the uniforms.
    struct Look {
        Ref<Texture> texture;
        Ref<Program> program;
        Blend blend = Blend::Normal;
        Role role = Role::Paint;
        /// Only pixels inside this many masks are touched.
        std::uint8_t depth = 0;

        bool operator==(const Look&) const = default;
    };

    struct Range {
        std::uint32_t first = 0;
        std::uint32_t count = 0;

        bool operator==(const Range&) const = default;
    };

    /// The quads of one `use`.
    struct Run {
        Look look;
        Range uniforms;
        Range quads;

        bool operator==(const Run&) const = default;
    };

    /// Empties the list, keeping its memory, for a surface with this many pixels to the point.
    void reset(float pixelsPerPoint);
    float pixelsPerPoint() const { return pixelsPerPoint_; }

    /// Sets the material of the quads that follow. Each node calls it before it adds any.
    void use(const Material& material);
    void add(const Quad& quad);

    /// What is added after `beginMask` is not shown: it is the shape that confines what is added between `beginClip`
    /// and `endClip`. Clips nest, but a mask holds no clip.
    void beginMask();
    void beginClip();
    void endClip();
    /// Begins a clip whose mask is a rectangle.
    void beginClip(const Transform& world, const Rect& rect);

    std::span<const Run> runs() const { return runs_; }
    std::span<const Quad> quads(const Run& run) const { return {quads_.data() + run.quads.first, run.quads.count}; }
    std::span<const Uniform> uniforms(const Run& run) const {
        return {uniforms_.data() + run.uniforms.first, run.uniforms.count};
    }

    bool operator==(const DrawList&) const = default;

private:
    float pixelsPerPoint_ = 1;
    std::vector<Run> runs_;
    std::vector<Quad> quads_;
    std::vector<Uniform> uniforms_;

    /// The runs of the mask of each open clip.
    std::vector<Range> masks_;
    Role role_ = Role::Paint;
};

} // namespace stage
