#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kw::art {

constexpr double kPi = std::numbers::pi;

constexpr double radians(double degrees) {
    return degrees * kPi / 180;
}

/// 0 at `from`, 1 at `to`, and a smooth step between them. `from` may be the larger.
constexpr double ramp(double from, double to, double value) {
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

/// A place or an offset in content units; y runs down.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr double dot(Point other) const { return x * other.x + y * other.y; }
    double length() const { return std::sqrt(dot(*this)); }
};

/// The point at `radius` from the origin, `degrees` clockwise from the right.
inline Point polar(double radius, double degrees) {
    return {radius * std::cos(radians(degrees)), radius * std::sin(radians(degrees))};
}

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect around(Point center, double width, double height) {
        return {center.x - width / 2, center.y - height / 2, width, height};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    /// The point at these shares of the width and the height.
    constexpr Point at(double u, double v) const { return {x + u * width, y + v * height}; }
    constexpr Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    constexpr Rect inset(double all) const { return inset(all, all, all, all); }
    constexpr Rect inset(double left, double top, double right, double bottom) const {
        return {x + left, y + top, width - left - right, height - top - bottom};
    }
};

/// A direction or place in space: x to the right, y up, z towards the viewer.
struct Vector {
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr Vector operator+(Vector other) const {
        return {x + other.x, y + other.y, z + other.z};
    }
    constexpr Vector operator-(Vector other) const { return *this + other * -1; }
    constexpr Vector operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr double dot(Vector other) const { return x * other.x + y * other.y + z * other.z; }
    constexpr Vector cross(Vector other) const {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }
    Vector unit() const { return *this * (1 / std::sqrt(dot(*this))); }
};

}  // namespace kw::art
