#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/Geometry.h"

namespace kw::art {

/// A run of points so close together that the eye takes it for a curve.
using Line = std::vector<Point>;

/// The line along a circle, clockwise when `toDegrees` is the larger.
Line arc(Point center, double radius, double fromDegrees, double toDegrees);

/// The line along cubic Bézier curves: a start, then two control points and an end for each curve.
Line curve(const std::vector<Point>& points);

/// An area to fill, as a value that can be combined, placed and bent.
class Path {
public:
    Path() = default;
    /// The area inside one closed line.
    explicit Path(Line outline);

    static Path ellipse(Point center, double radiusX, double radiusY);
    static Path circle(Point center, double radius) { return ellipse(center, radius, radius); }
    static Path rect(Rect rect, double cornerRadius = 0);
    /// A polygon whose corners are rounded off over `rounding` units to either side.
    static Path polygon(const Line& corners, double rounding);
    /// A star around the origin with a point straight up at distance 1.
    static Path star(int points, double innerRadius, double rounding);
    /// What a round pen leaves along a line.
    static Path stroke(const Line& line, double width);
    /// Bold lettering in the game's font, its capitals `capHeight` tall and centred on the origin.
    static Path text(const std::string& text, double capHeight);

    /// The union of both areas.
    Path operator+(const Path& other) const;
    /// This area with a hole; `hole` must lie inside exactly one of its shapes.
    Path operator-(const Path& hole) const;

    Path mapped(const std::function<Point(Point)>& map) const;
    Path moved(Point by) const;
    Path scaled(double x, double y) const;
    /// Turned clockwise about the origin.
    Path rotated(double degrees) const;
    /// Scaled about the origin by `size`, then moved to `center`.
    Path at(Point center, double size = 1) const { return scaled(size, size).moved(center); }

    Rect bounds() const;
    const std::vector<Line>& outlines() const { return outlines_; }

private:
    /// Solid shapes run clockwise and holes the other way, for the non-zero winding rule.
    std::vector<Line> outlines_;
};

}  // namespace kw::art
