/*
 * Builds shapes as closed runs of points and keeps curves only in flattened form. The direction of
 * each run tells solids from holes, so whatever makes or changes an outline has to mind it. The
 * factories produce clockwise outlines, subtraction reverses them, and the transforms all go
 * through `mapped`, which moves points without changing their order. Lettering comes from Cairo
 * and keeps the directions that the font gives it.
 */
#include "kit/Path.h"

#include <cairo.h>

#include <limits>

namespace kw::art {
namespace {

constexpr double kDegreesPerStep = 4;
constexpr int kStepsPerCurve = 20;
/// Control points this far along the tangents make a Bézier curve a quarter circle.
constexpr double kCircularPull = 0.5523;

constexpr const char* kFontFamily = "Dosis";
/// Letters are traced this large, so that flattening their curves loses nothing.
constexpr double kTracingSize = 400;

// The shoelace sum, positive for a clockwise line because y runs down: (0,0), (1,0), (1,1) gives
// 0.5.
double signedArea(const Line& line) {
    double twice = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const Point next = line[(i + 1) % line.size()];
        twice += line[i].x * next.y - next.x * line[i].y;
    }
    return twice / 2;
}

/// The point `distance` from `corner` towards `neighbour`, but never past half way.
Point towards(Point corner, Point neighbour, double distance) {
    const Point side = neighbour - corner;
    // Both ends of a side may be cut back, so each gets half at most and the cuts cannot cross. On
    // a side of 10, a distance of 8 becomes 5.
    return corner + side * std::min(distance / side.length(), 0.5);
}

void append(Line& line, const Line& more) {
    line.insert(line.end(), more.begin(), more.end());
}

std::vector<Line> traceLetters(const std::string& text) {
    // Nothing is painted here; the single pixel only serves to obtain a context that can trace
    // text.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* context = cairo_create(surface);
    cairo_select_font_face(context, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, kTracingSize);
    cairo_text_path(context, text.c_str());
    cairo_path_t* traced = cairo_copy_path_flat(context);

    std::vector<Line> outlines;
    // An element is a header followed by its points, and `length` counts both. Flattening leaves
    // only moves, lines and closings, so one point at `i + 1` is all there is to read.
    for (int i = 0; i < traced->num_data; i += traced->data[i].header.length) {
        const cairo_path_data_type_t type = traced->data[i].header.type;
        if (type == CAIRO_PATH_CLOSE_PATH) continue;
        if (type == CAIRO_PATH_MOVE_TO) outlines.emplace_back();
        outlines.back().push_back({traced->data[i + 1].point.x, traced->data[i + 1].point.y});
    }
    // Cairo follows a closed outline with a further move, which starts a run of a single point.
    // Such runs enclose nothing and are dropped.
    std::erase_if(outlines, [](const Line& outline) { return outline.size() < 3; });

    cairo_path_destroy(traced);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    return outlines;
}

}  // namespace

Line arc(Point center, double radius, double fromDegrees, double toDegrees) {
    // The extra step keeps each one within the limit and avoids dividing by zero when both angles
    // are equal. A quarter circle takes 22 + 1 steps, hence 24 points.
    const int steps = static_cast<int>(std::abs(toDegrees - fromDegrees) / kDegreesPerStep) + 1;
    Line line;
    for (int step = 0; step <= steps; ++step) {
        line.push_back(center +
                       polar(radius, std::lerp(fromDegrees, toDegrees, 1.0 * step / steps)));
    }
    return line;
}

Line curve(const std::vector<Point>& points) {
    Line line{points.front()};
    // The end of one curve is the start of the next, so `i` advances by three and the steps begin
    // at 1 to avoid doubling that point. Seven points make two curves and 41 points in all.
    for (size_t i = 0; i + 3 < points.size(); i += 3) {
        for (int step = 1; step <= kStepsPerCurve; ++step) {
            const double t = 1.0 * step / kStepsPerCurve;
            const double u = 1 - t;
            line.push_back(points[i] * (u * u * u) + points[i + 1] * (3 * u * u * t) +
                           points[i + 2] * (3 * u * t * t) + points[i + 3] * (t * t * t));
        }
    }
    return line;
}

Path::Path(Line outline) {
    if (signedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    outlines_.push_back(std::move(outline));
}

Path Path::ellipse(Point center, double radiusX, double radiusY) {
    return Path(arc({}, 1, 0, 360)).scaled(radiusX, radiusY).moved(center);
}

Path Path::rect(Rect rect, double cornerRadius) {
    // Limiting the radius here keeps the corners round. With 40 by 10 and a radius of 8, `towards`
    // alone would cut 8 along the width but 5 along the height; now both are 5.
    return polygon({rect.at(0, 0), rect.at(1, 0), rect.at(1, 1), rect.at(0, 1)},
                   std::min({cornerRadius, rect.width / 2, rect.height / 2}));
}

Path Path::polygon(const Line& corners, double rounding) {
    Line outline;
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        const Point corner = corners[i];
        const Point from = towards(corner, corners[(i + count - 1) % count], rounding);
        const Point to = towards(corner, corners[(i + 1) % count], rounding);
        // Each corner becomes one curve, and the straight sides are simply the gaps between
        // successive curves. At a right angle the curve is close to a quarter circle.
        append(outline, curve({from, from + (corner - from) * kCircularPull,
                               to + (corner - to) * kCircularPull, to}));
    }
    return Path(std::move(outline));
}

Path Path::star(int points, double innerRadius, double rounding) {
    Line corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Even corners are tips and odd ones notches. Five points give ten corners 36 degrees
        // apart, starting at -90, which is straight up.
        corners.push_back(polar(i % 2 == 0 ? 1 : innerRadius, 180.0 * i / points - 90));
    }
    return polygon(corners, rounding);
}

Path Path::stroke(const Line& line, double width) {
    Path path;
    for (size_t i = 1; i < line.size(); ++i) {
        const Point step = line[i] - line[i - 1];
        const double heading = std::atan2(step.y, step.x) * 180 / kPi;
        // Half a circle around the far end, then half around the near end, makes a clockwise
        // capsule. Neighbouring capsules overlap at the joints, where the winding adds up and the
        // area stays filled.
        Line capsule = arc(line[i], width / 2, heading - 90, heading + 90);
        append(capsule, arc(line[i - 1], width / 2, heading + 90, heading + 270));
        path.outlines_.push_back(std::move(capsule));
    }
    return path;
}

Path Path::text(const std::string& text, double capHeight) {
    Path capital;
    // An H sets the scale and the vertical middle, so descenders or accents in `text` change
    // neither its size nor its baseline. The outlines bypass the constructor, which would turn the
    // holes in letters into solids.
    capital.outlines_ = traceLetters("H");
    const Rect measure = capital.bounds();

    Path letters;
    letters.outlines_ = traceLetters(text);
    return letters.moved({-letters.bounds().center().x, -measure.center().y})
        .at({}, capHeight / measure.height);
}

Path Path::operator+(const Path& other) const {
    Path both = *this;
    both.outlines_.insert(both.outlines_.end(), other.outlines_.begin(), other.outlines_.end());
    return both;
}

Path Path::operator-(const Path& hole) const {
    Path pierced = *this;
    for (const Line& outline : hole.outlines_) {
        // Reversed, the hole counts -1 and cancels the +1 of the shape around it. Over two
        // overlapping shapes 1 would remain, and outside them -1, both of which are filled.
        pierced.outlines_.emplace_back(outline.rbegin(), outline.rend());
    }
    return pierced;
}

Path Path::mapped(const std::function<Point(Point)>& map) const {
    Path result = *this;
    for (Line& outline : result.outlines_) {
        // Only the points move, and the lines between them stay straight, so a long side does not
        // bend. A map that mirrors must restore the direction itself, as `scaled` does.
        std::transform(outline.begin(), outline.end(), outline.begin(), map);
    }
    return result;
}

Path Path::moved(Point by) const {
    return mapped([by](Point point) { return point + by; });
}

Path Path::scaled(double x, double y) const {
    const Path result = mapped([x, y](Point point) { return Point{point.x * x, point.y * y}; });
    // A mirror image runs the other way round, which would turn solids into holes.
    return x * y < 0 ? Path() - result : result;
}

Path Path::rotated(double degrees) const {
    // These are the places where the unit axes land. At 90 degrees (1,0) goes to (0,1), which is
    // down and therefore clockwise.
    const Point xAxis = polar(1, degrees);
    const Point yAxis = polar(1, degrees + 90);
    return mapped([=](Point point) { return xAxis * point.x + yAxis * point.y; });
}

Rect Path::bounds() const {
    // A path without points keeps these limits, so its width and height come out as minus
    // infinity.
    constexpr double kFar = std::numeric_limits<double>::infinity();
    Point low{kFar, kFar};
    Point high{-kFar, -kFar};
    for (const Line& outline : outlines_) {
        for (const Point point : outline) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace kw::art
