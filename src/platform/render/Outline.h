#pragma once

#include <span>
#include <vector>

#include "platform/base/Geometry.h"

namespace kw {

using Points = std::span<const Vec2>;

/// The box around at least one point.
Bounds boundsOf(Points points);

/// Positive for an outline that runs clockwise on the screen.
double signedArea(Points outline);

bool encloses(Points outline, Vec2 point);

/// Cuts a simple outline into triangles, given as three positions in `outline` each.
std::vector<std::size_t> triangulate(Points outline);

/// The displacement of a point that moves both of its edges one unit to their left, which is
/// outwards for a clockwise outline. It is limited at very sharp corners.
Vec2 mitreAt(Points points, std::size_t position, bool isClosed);

/// Replaces `outline` by that of `box` with elliptic corners, clockwise, in steps too fine to see
/// at `scale` pixels to a unit.
void traceRoundedBox(const Bounds& box, Vec2 radii, double scale, std::vector<Vec2>& outline);

}  // namespace kw
