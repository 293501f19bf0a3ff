/*
 * Draws a sprite as a grid of three by three quads. The same borders cut both the frame's pixels
 * and the shown size, each at its own scale, and cells of equal row and column are paired.
 * Switched off or without area, it leaves the drawing to `Sprite`.
 */
#include "libraries/stage/scene/NineSlice.hpp"

#include <algorithm>
#include <array>

#include "libraries/stage/graphics/SpriteFrameCache.hpp"
#include "libraries/stage/graphics/TextureCache.hpp"

namespace stage {
namespace {

/// The four lines that cut a rectangle into nine, from the left and from the top.
struct Cuts {
    std::array<float, 4> x;
    std::array<float, 4> y;

    Cuts(Size size, const Insets& insets, float scale)
        : x{0, insets.left * scale, size.width - insets.right * scale, size.width}, //
          y{0, insets.top * scale, size.height - insets.bottom * scale, size.height} {}

    Size cell(int column, int row) const { return {x[column + 1] - x[column], y[row + 1] - y[row]}; }
};

/// By how much two borders must shrink to fit into `length`.
float fit(float borders, float length) {
    // Borders of 60 together in a length of 40 give 2/3; borders that fit give 1, as they are
    // never enlarged.
    return borders > length ? length / borders : 1;
}

} // namespace

NineSlice* NineSlice::create() {
    return make<NineSlice>();
}

NineSlice* NineSlice::createWithFile(std::string_view file) {
    return createWithFrame(SpriteFrame::create(TextureCache::instance().load(file)));
}

NineSlice* NineSlice::createWithFrame(SpriteFrame* frame) {
    return createShowing<NineSlice>(frame);
}

NineSlice* NineSlice::createWithFrameName(std::string_view name) {
    return createWithFrame(SpriteFrameCache::instance().frame(name));
}

void NineSlice::setFrame(SpriteFrame* frame) {
    // Read before the base class takes the frame, which may change the size; a size that was
    // already there is put back.
    const Size own = contentSize();
    Sprite::setFrame(frame);
    if (!own.empty()) {
        setContentSize(own);
    }
}

void NineSlice::addQuads(DrawList& list, const Transform& world) const {
    const Size size = contentSize();
    if (!sliced_ || size.empty()) {
        Sprite::addQuads(list, world);
        return;
    }

    const Size third = frame()->size() / 3;
    const Insets borders = insets_.value_or(Insets{third.width, third.height, third.width, third.height});
    // One factor serves both directions, so that corners keep their shape: borders of 10 in a size
    // of 10 by 40 give 0.5 and 1, and the smaller makes every corner 5 by 5.
    const float shrink =
        std::min(fit(borders.left + borders.right, size.width), fit(borders.top + borders.bottom, size.height));
    const Rect& pixels = frame()->pixels();
    // The source is cut at the full borders, turned from points into pixels; only the shown
    // borders shrink.
    const Cuts source{pixels.size, borders, contentScale()};
    const Cuts shown{size, borders, shrink};

    const Color color = displayedColor();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The cuts count from the top, while the node's y grows upwards: at height 100 with a
            // top border of 10, row 0 starts at y 90.
            const Rect rect{{shown.x[column], size.height - shown.y[row + 1]}, shown.cell(column, row)};
            // A middle squeezed to nothing adds no quad.
            if (!rect.size.empty()) {
                const Point corner = pixels.origin + Point{source.x[column], source.y[row]};
                list.add(Quad::of(world, rect, color, {corner, source.cell(column, row)}));
            }
        }
    }
}

} // namespace stage
