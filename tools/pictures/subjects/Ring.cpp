#include "subjects/Ring.h"

#include <optional>

#include "kit/Palette.h"
#include "subjects/Glaze.h"

namespace kw::art {
namespace {

/// A ring as a solid in its own space, where it lies around the y axis, for rays to be cast at.
class Solid {
public:
    explicit Solid(const Ring& ring)
        : ring_(ring),
          level_(std::sqrt(1 - ring.tilt * ring.tilt)),
          up_{0, level_, -ring.tilt},
          toViewer_{0, ring.tilt, level_},
          halfHeight_((ring.thickness / 2 - ring.rounding) / level_ + ring.rounding) {}

    Color colorAt(Point point) const {
        const std::optional<Vector> hit = cast(point - ring_.center);
        if (!hit) return kClear;
        const Vector normal = normalAt(*hit);
        const Color color = glaze(ring_.color, {normal.x, normal.dot(up_), normal.dot(toViewer_)});
        if (ring_.holeRadius == 0) return color;
        const double inHole = ramp(ring_.holeRadius * 1.5, ring_.holeRadius, fromAxis(*hit));
        return shaded(shaded(color, inHole), 0.6 * inHole);
    }

private:
    static constexpr double kTouching = 0.004;
    static constexpr int kMostSteps = 160;

    static double fromAxis(Vector place) { return Point{place.x, place.z}.length(); }

    /// The distance to the corner where two surfaces meet, rounded with `radius`.
    static double roundedCorner(double first, double second, double radius) {
        const Point past{first + radius, second + radius};
        return Point{std::max(past.x, 0.0), std::max(past.y, 0.0)}.length() +
               std::min(std::max(past.x, past.y), 0.0) - radius;
    }

    double distanceTo(Vector place) const {
        const double out = fromAxis(place);
        const double body =
            roundedCorner(out - ring_.radius, std::abs(place.y) - halfHeight_, ring_.rounding);
        if (ring_.holeRadius == 0) return body;
        return roundedCorner(body, ring_.holeRadius - out, ring_.holeRadius * 0.35);
    }

    std::optional<Vector> cast(Point offset) const {
        const double reach = ring_.radius + ring_.thickness;
        const Vector start = Vector{offset.x, 0, 0} - up_ * offset.y;
        double depth = reach;
        for (int step = 0; step < kMostSteps; ++step) {
            const double gap = distanceTo(start + toViewer_ * depth);
            if (gap < kTouching) break;
            depth -= gap;
            if (depth < -reach) return std::nullopt;
        }
        return start + toViewer_ * depth;
    }

    Vector normalAt(Vector place) const {
        // Measured over a wide span, which smooths the seams between the flat and the round parts.
        const double span = ring_.rounding * 0.2;
        const auto slope = [&](Vector along) {
            return distanceTo(place + along) - distanceTo(place - along);
        };
        return Vector{slope({span, 0, 0}), slope({0, span, 0}), slope({0, 0, span})}.unit();
    }

    Ring ring_;
    double level_;
    Vector up_;
    Vector toViewer_;
    double halfHeight_;
};

}  // namespace

Path Ring::silhouette() const {
    // The outline of the flat core, a short cylinder, pushed outwards by the rounding.
    const double core = radius - rounding;
    Line outline;
    for (const Point direction : arc({}, 1, 0.5, 359.5)) {
        const Point onEllipse{direction.x, direction.y * tilt * tilt};
        const double stretch = core / Point{direction.x, direction.y * tilt}.length();
        const Point face{0, std::copysign(thickness / 2 - rounding, direction.y)};
        outline.push_back(center + face + onEllipse * stretch + direction * rounding);
    }
    return Path(std::move(outline));
}

Path Ring::wrapped(const Path& flat) const {
    return flat.mapped([this](Point point) {
        const double angle = point.x / radius;
        return center + Point{radius * std::sin(angle), point.y + radius * tilt * std::cos(angle)};
    });
}

Ring ringFilling(Rect box, double holeRadius, Color color) {
    constexpr double kTilt = 0.13;
    const double radius = box.width / 2;
    const double rounding = (box.height - box.width * kTilt) * 0.46;
    return {.center = box.center(),
            .radius = radius,
            .thickness = box.height - 2 * kTilt * (radius - rounding),
            .rounding = rounding,
            .holeRadius = holeRadius,
            .tilt = kTilt,
            .color = color};
}

void paintRing(Canvas& canvas, const Ring& ring) {
    const Solid solid(ring);
    canvas.shade(ring.silhouette().bounds(), [&](Point point) { return solid.colorAt(point); });
}

void paintBeforePole(Canvas& canvas, const Ring& ring, const Painter& painter) {
    const Point mouth = ring.top() + Point{0, ring.holeRadius * 0.12};
    const double reach = 2 * ring.holeRadius;
    const Path behind =
        Path::rect({mouth.x - reach, mouth.y - ring.radius, 2 * reach, ring.radius}) +
        Path::ellipse(mouth, ring.holeRadius, ring.holeRadius * ring.tilt * 1.2);
    // The picture fades out towards the pole instead of being cut, so that no step shows where the
    // rear half lies a fraction of a unit off.
    const Paint fading = Paint::linear(mouth - Point{reach, 0}, mouth + Point{reach, 0},
                                       {{0, kClear}, {0.25, kWhite}, {0.75, kWhite}, {1, kClear}});
    canvas.masked(kWhite, [&](Canvas&) {
        painter(canvas);
        canvas.erase(behind, fading);
    });
}

void paintPole(Canvas& canvas, Point top, double footY, double radius, Color color) {
    const Path above =
        Path::rect({top.x - radius - 1, top.y - 1, 2 * radius + 2, footY - top.y + 1});
    canvas.clipped(above + Path::ellipse({top.x, footY}, radius, radius * 0.25), [&](Canvas&) {
        paintRods(canvas, {{top + Point{0, radius}, {top.x, footY + radius}}}, radius, color);
    });
    // An upright rod never faces the window, so its gleam is painted on.
    const Rect gleam{top.x - radius * 0.56, top.y + radius, radius * 0.4, footY - top.y - radius};
    canvas.castShadow(Path::rect(gleam, radius), {kWhite.alpha(0.6), {}, radius * 0.1});
}

}  // namespace kw::art
