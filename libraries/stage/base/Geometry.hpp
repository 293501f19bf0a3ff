#pragma once

namespace stage {

/// A position or an offset in points; x grows to the right and y upward.
struct Point {
    float x = 0;
    float y = 0;

    float length() const;

    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
    friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Point operator/(Point a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

/// The middle of a node, as an anchor or as a normalised position.
inline constexpr Point Middle{0.5f, 0.5f};

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool empty() const { return width <= 0 || height <= 0; }

    /// The point at these fractions of the width and the height.
    constexpr Point at(Point fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Point center() const { return at(Middle); }

    friend constexpr Size operator*(Size a, float factor) { return {a.width * factor, a.height * factor}; }
    friend constexpr Size operator/(Size a, float divisor) { return {a.width / divisor, a.height / divisor}; }
    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright rectangle; `origin` is its corner with the least x and y.
struct Rect {
    Point origin;
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }

    /// The edges count as inside.
    constexpr bool contains(Point point) const {
        return left() <= point.x && point.x <= right() && bottom() <= point.y && point.y <= top();
    }

    /// Touching edges do not count.
    constexpr bool overlaps(const Rect& other) const {
        return left() < other.right() && other.left() < right() && bottom() < other.top() && other.bottom() < top();
    }

    /// The least rectangle that holds both.
    Rect united(const Rect& other) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map of the plane, given by where it takes the two axes and the origin.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    /// Scales, then turns clockwise, then moves to `position`.
    static Transform of(Point position, float degrees = 0, Point scale = {1, 1});

    constexpr Point apply(Point point) const { return applyToOffset(point) + origin; }
    constexpr Point applyToOffset(Point offset) const { return xAxis * offset.x + yAxis * offset.y; }

    /// The least upright rectangle that holds the mapped `rect`.
    Rect bounds(const Rect& rect) const;

    /// A map that flattens the plane has no inverse; the result then gives points that no rectangle contains.
    Transform inverse() const;

    /// Applies `inner` first.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.applyToOffset(inner.xAxis), outer.applyToOffset(inner.yAxis), outer.apply(inner.origin)};
    }
    friend constexpr bool operator==(const Transform&, const Transform&) = default;
};

} // namespace stage
