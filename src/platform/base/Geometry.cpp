/*
 * Builds, applies and inverts affine maps whose columns are (a, b), (c, d) and the shift (tx, ty).
 */
#include "platform/base/Geometry.h"

#include <cmath>

namespace kw {

double Vec2::length() const {
    return std::hypot(x, y);
}

Transform Transform::placing(Vec2 position, double degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const double cosine = std::cos(toRadians(degrees));
    const double sine = std::sin(toRadians(degrees));
    // With y downwards this turns clockwise: at 90 degrees and scale 1, (1, 0) goes to (0, 1).
    return {cosine * scale.x, sine * scale.x, -sine * scale.y,
            cosine * scale.y, position.x,     position.y};
}

Bounds Transform::apply(const Bounds& box) const {
    // Each product depends on one box edge alone, so its extremes can be found separately and
    // added, without mapping four corners.
    const auto [axMin, axMax] = std::minmax({a * box.xMin, a * box.xMax});
    const auto [cyMin, cyMax] = std::minmax({c * box.yMin, c * box.yMax});
    const auto [bxMin, bxMax] = std::minmax({b * box.xMin, b * box.xMax});
    const auto [dyMin, dyMax] = std::minmax({d * box.yMin, d * box.yMax});
    return {axMin + cyMin + tx, bxMin + dyMin + ty, axMax + cyMax + tx, bxMax + dyMax + ty};
}

Transform Transform::inverse() const {
    if (!isInvertible()) return {};
    // For scale 2 and a shift of (10, 0) this is 1/4, which gives a = 0.5 and tx = -5.
    const double scale = 1 / (a * d - b * c);
    return {d * scale,
            -b * scale,
            -c * scale,
            a * scale,
            (c * ty - d * tx) * scale,
            (b * tx - a * ty) * scale};
}

}  // namespace kw
