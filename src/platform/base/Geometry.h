#pragma once

#include <algorithm>
#include <numbers>

namespace kw {

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

/// A point or a displacement. x grows to the right and y downwards.
struct Vec2 {
    double x = 0;
    double y = 0;

    double length() const;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(const Vec2&, const Vec2&) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(const Size&, const Size&) = default;
};

/// An upright box.
struct Bounds {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    constexpr double width() const { return xMax - xMin; }
    constexpr double height() const { return yMax - yMin; }
    constexpr double area() const { return width() * height(); }
    constexpr Vec2 center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }

    /// The edges count as inside.
    constexpr bool contains(Vec2 p) const {
        return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax;
    }
    constexpr bool intersects(const Bounds& other) const {
        return xMin <= other.xMax && other.xMin <= xMax && yMin <= other.yMax && other.yMin <= yMax;
    }
    constexpr Bounds unitedWith(const Bounds& other) const {
        return {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
                std::max(yMax, other.yMax)};
    }
    /// The part that lies within `other`, which it must intersect.
    constexpr Bounds clippedTo(const Bounds& other) const {
        return {std::max(xMin, other.xMin), std::max(yMin, other.yMin), std::min(xMax, other.xMax),
                std::min(yMax, other.yMax)};
    }

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

/// An affine map: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns clockwise by `degrees`, then moves to `position`.
    static Transform placing(Vec2 position, double degrees = 0, Vec2 scale = {1, 1});

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright box around the mapped corners.
    Bounds apply(const Bounds& box) const;

    bool isInvertible() const { return a * d - b * c != 0; }
    /// The identity when there is no inverse.
    Transform inverse() const;

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        const Vec2 origin = outer.apply(Vec2{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
    friend constexpr bool operator==(const Transform&, const Transform&) = default;
};

/// The nine named points of a box.
enum class ReferencePoint {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Center,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

/// The point as shares of the box's width and height.
constexpr Vec2 anchorOf(ReferencePoint point) {
    const int column = static_cast<int>(point) % 3;
    const int row = static_cast<int>(point) / 3;
    return {column * 0.5, row * 0.5};
}

}  // namespace kw
