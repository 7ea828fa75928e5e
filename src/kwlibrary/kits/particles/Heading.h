#pragma once

#include <cmath>

#include "platform/base/Geometry.h"

// A heading is a direction in degrees, clockwise from straight up.
namespace kw {

inline Vec2 unitVectorOf(double heading) {
    return {std::sin(toRadians(heading)), -std::cos(toRadians(heading))};
}

/// From -90 to 270. No displacement counts as one to the right.
inline double headingOf(Vec2 displacement) {
    return toDegrees(std::atan2(displacement.y, displacement.x)) + 90;
}

/// From -270 to 90: the heading against a displacement.
inline double headingAgainst(Vec2 displacement) {
    return headingOf(displacement) - 180;
}

}  // namespace kw
