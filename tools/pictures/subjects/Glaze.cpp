#include "subjects/Glaze.h"

#include "kit/Palette.h"

namespace kw::art {
namespace {

/// A surface that faces this way mirrors the window.
constexpr Vector kToGleam{-0.40, 0.58, 0.7097};
/// Towards the light that the floor throws back.
constexpr Vector kToBounce{0.74, -0.58, 0.34};
constexpr Color kBounceLight = rgb(0xffe2d6);

/// The offset to `point` from the nearest place on `line`.
Point offsetFrom(const Line& line, Point point) {
    Point nearest = point - line.front();
    for (size_t i = 1; i < line.size(); ++i) {
        const Point step = line[i] - line[i - 1];
        const Point from = point - line[i - 1];
        const Point offset = from - step * std::clamp(from.dot(step) / step.dot(step), 0.0, 1.0);
        if (offset.dot(offset) < nearest.dot(nearest)) nearest = offset;
    }
    return nearest;
}

}  // namespace

Color glaze(Color base, Vector normal) {
    const double daylight = normal.dot(kToLight);
    Color color = shaded(base, 0.78 * ramp(0.62, -0.55, daylight));
    color = lit(color, 0.26 * ramp(0.55, 1.05, daylight));
    color =
        mix(color, mix(base, kBounceLight, 0.4), 0.34 * ramp(0.72, 1.02, normal.dot(kToBounce)));
    // A grazing view looks through more glaze, which outlines even a white disc without a line.
    color = shaded(color, 0.2 * ramp(0.3, -0.1, normal.z) * ramp(0.95, 0.6, normal.y));

    const double mirrored = normal.dot(kToGleam);
    color = lit(color, 0.16 * ramp(0.86, 1, mirrored));
    return mix(color, kWhite, 0.72 * ramp(0.966, 0.992, mirrored));
}

void paintRods(Canvas& canvas, const std::vector<Line>& lines, double radius, Color color) {
    // How quickly the nearer of two rods takes over where they meet.
    const double fusion = 9 / radius;

    Path area;
    for (const Line& line : lines) {
        area = area + Path::stroke(line, 2 * radius);
    }
    canvas.shade(area.bounds(), [&](Point point) {
        Vector normal;
        for (const Line& line : lines) {
            const Point offset = offsetFrom(line, point);
            const double heightSquared = radius * radius - offset.dot(offset);
            if (heightSquared <= 0) continue;
            const double height = std::sqrt(heightSquared);
            normal = normal + Vector{offset.x, -offset.y, height} * std::exp(fusion * height);
        }
        return normal.z > 0 ? glaze(color, normal.unit()) : kClear;
    });
}

}  // namespace kw::art
