#pragma once

#include "kit/Canvas.h"

/// Glazed ceramic, the material of the discs, the poles and the title.
namespace kw::art {

/// Towards the light, which comes from the upper left everywhere.
constexpr Vector kToLight{-0.46, 0.68, 0.57};

/// How a glaze of colour `base` looks where its surface faces `normal`.
Color glaze(Color base, Vector normal);

/// Draws round glazed rods of `radius` along `lines`, fused where they meet.
void paintRods(Canvas& canvas, const std::vector<Line>& lines, double radius, Color color);

}  // namespace kw::art
