/*
 * Works out lengths, enclosing rectangles and affine maps, with no state beyond the values passed
 * in.
 */
#include "libraries/stage/base/Geometry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace stage {

float Point::length() const {
    return std::hypot(x, y);
}

Rect Rect::united(const Rect& other) const {
    const Point low{std::min(left(), other.left()), std::min(bottom(), other.bottom())};
    const Point high{std::max(right(), other.right()), std::max(top(), other.top())};
    return {low, {high.x - low.x, high.y - low.y}};
}

Transform Transform::of(Point position, float degrees, Point scale) {
    if (degrees == 0) {
        return {{scale.x, 0}, {0, scale.y}, position};
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // The signs turn clockwise: at 90 degrees and scale 1, the x axis becomes (0, -1) and points
    // down.
    return {Point{cosine, -sine} * scale.x, Point{sine, cosine} * scale.y, position};
}

Rect Transform::bounds(const Rect& rect) const {
    // Starts from one mapped corner and grows to take in the other three, since a turn can make
    // any of them the outermost.
    Rect result{apply(rect.origin), {}};
    for (const Point corner : {Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
        result = result.united({apply(rect.origin + rect.size.at(corner)), {}});
    }
    return result;
}

Transform Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        constexpr float Far = std::numeric_limits<float>::max();
        return {{}, {}, {Far, Far}};
    }
    Transform result{Point{yAxis.y, -xAxis.y} / determinant, Point{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverted axes first. For a scale of 2 and origin (10, 0), the axes halve and the
    // origin becomes (-5, 0), so 14 maps back to 2.
    result.origin = -result.applyToOffset(origin);
    return result;
}

} // namespace stage
