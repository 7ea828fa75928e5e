/*
 * Geometry of outlines given as lists of points: area, containment, triangulation, mitred corners
 * and rounded boxes. The functions keep no state and share one convention: y grows downwards, so a
 * clockwise outline has a positive area and its left normals point outwards. Triangulation takes
 * its direction from the signed area and therefore accepts outlines of either direction.
 */
#include "platform/render/Outline.h"

#include <array>
#include <cmath>
#include <numeric>

namespace kw {

namespace {

/// The longest mitre, in units of the displacement.
constexpr double kMitreLimit = 4;
/// Pixels by which a chord may fall short of its arc.
constexpr double kFlatness = 0.1;
constexpr double kMostStepsPerCorner = 64;
constexpr double kSamePoint = 1e-9;

double cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// With y downwards, an edge to the right (1, 0) gives (0, -1), which is up. Two equal points give
// zero, which mitreAt takes as a sign of a missing edge.
Vec2 leftNormal(Vec2 from, Vec2 to) {
    const Vec2 edge = to - from;
    const double length = std::sqrt(edge.x * edge.x + edge.y * edge.y);
    return length > 0 ? Vec2{edge.y / length, -edge.x / length} : Vec2{};
}

/// Whether the corner can be cut off: it bulges outwards and holds no other point.
bool isEar(Points outline, const std::vector<std::size_t>& ring,
           const std::array<std::size_t, 3>& corner, double winding) {
    const Vec2 a = outline[corner[0]];
    const Vec2 b = outline[corner[1]];
    const Vec2 c = outline[corner[2]];
    // Multiplying by the winding makes one test serve both directions. A straight corner gives
    // zero and passes, so points along a line can be cut off as flat triangles.
    if (cross(b - a, c - b) * winding < 0) return false;
    return std::none_of(ring.begin(), ring.end(), [&](std::size_t position) {
        const Vec2 p = outline[position];
        // Points are compared by value, so a repeated point that equals a corner does not block
        // the ear. A point on an edge of the triangle does.
        return p != a && p != b && p != c && cross(b - a, p - a) * winding >= 0 &&
               cross(c - b, p - b) * winding >= 0 && cross(a - c, p - c) * winding >= 0;
    });
}

}  // namespace

Bounds boundsOf(Points points) {
    Bounds box = {points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Vec2 point : points) {
        box = box.unitedWith({point.x, point.y, point.x, point.y});
    }
    return box;
}

double signedArea(Points outline) {
    double sum = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Each term is twice the area of a triangle with the origin. The unit square (0,0), (1,0),
        // (1,1), (0,1) gives 0 + 1 + 1 + 0, halved to 1.
        sum += cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    return sum / 2;
}

bool encloses(Points outline, Vec2 point) {
    bool isInside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        // Counts the edges that a ray to the right crosses. The test is strict for both ends, so a
        // corner at the height of the ray is not counted twice, and level edges are skipped before
        // the division by their height.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        if (point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) isInside = !isInside;
    }
    return isInside;
}

std::vector<std::size_t> triangulate(Points outline) {
    const double winding = signedArea(outline) < 0 ? -1 : 1;
    std::vector<std::size_t> ring(outline.size());
    std::iota(ring.begin(), ring.end(), 0);

    std::vector<std::size_t> triangles;
    // An outline that crosses itself may run out of ears; what is left of it stays unfilled.
    for (std::size_t at = 0, misses = 0; ring.size() >= 3 && misses < ring.size();) {
        const std::size_t count = ring.size();
        // Cutting off the last point of the ring leaves the position one past the end, and this
        // wraps it.
        at %= count;
        const std::array corner = {ring[(at + count - 1) % count], ring[at],
                                   ring[(at + 1) % count]};
        if (isEar(outline, ring, corner, winding)) {
            triangles.insert(triangles.end(), corner.begin(), corner.end());
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++at;
            // Once as many corners in a row have failed as the ring has, each has been tried on
            // the same ring and no further pass could help.
            ++misses;
        }
    }
    return triangles;
}

Vec2 mitreAt(Points points, std::size_t position, bool isClosed) {
    const std::size_t count = points.size();
    const Vec2 before = leftNormal(points[(position + count - 1) % count], points[position]);
    const Vec2 after = leftNormal(points[position], points[(position + 1) % count]);
    // At the ends of an open line the wrapped neighbour is no real one, so its normal is ignored.
    // A repeated point likewise leaves the decision to its other edge.
    if ((!isClosed && position == 0) || before == Vec2{}) return after;
    if ((!isClosed && position + 1 == count) || after == Vec2{}) return before;

    const Vec2 mean = (before + after) * 0.5;
    // Dividing the mean by its squared length gives the mitre: normals (1, 0) and (0, 1) have the
    // mean (0.5, 0.5) with square 0.5, so the result is (1, 1). The lower bound of 1/16 holds the
    // length to 4 and avoids a division by zero where the line turns back on itself.
    return mean *
           (1 / std::max(mean.x * mean.x + mean.y * mean.y, 1 / (kMitreLimit * kMitreLimit)));
}

void traceRoundedBox(const Bounds& box, Vec2 radii, double scale, std::vector<Vec2>& outline) {
    radii = {std::min(radii.x, box.width() / 2), std::min(radii.y, box.height() / 2)};
    if (!(radii.x > 0 && radii.y > 0)) {
        outline = {
            {box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
        return;
    }

    constexpr double kQuarterTurn = toRadians(90);
    // A chord over the angle t falls short of its arc by about r * t * t / 8, solved here for t. A
    // radius of 20 pixels gives 0.2 radians, and so 8 steps for a quarter turn.
    const double longestStep = std::sqrt(8 * kFlatness / (std::max(radii.x, radii.y) * scale));
    const double steps =
        std::clamp(std::ceil(kQuarterTurn / longestStep), 1.0, kMostStepsPerCorner);
    // The order has to match the angles: the first quarter runs from the right side down to the
    // bottom one, which is clockwise on the screen.
    const std::array<Vec2, 4> centers = {{{box.xMax - radii.x, box.yMax - radii.y},
                                          {box.xMin + radii.x, box.yMax - radii.y},
                                          {box.xMin + radii.x, box.yMin + radii.y},
                                          {box.xMax - radii.x, box.yMin + radii.y}}};
    const auto isSame = [](Vec2 a, Vec2 b) {
        return std::abs(a.x - b.x) + std::abs(a.y - b.y) < kSamePoint;
    };
    outline.clear();
    double start = 0;
    for (const Vec2 center : centers) {
        for (int step = 0; step <= steps; ++step) {
            const double angle = start + kQuarterTurn * step / steps;
            const Vec2 point = center + Vec2{radii.x * std::cos(angle), radii.y * std::sin(angle)};
            // Where a radius is half the side, one arc ends where the next begins. The shared
            // point is kept once, so that no edge has zero length.
            if (outline.empty() || !isSame(point, outline.back())) outline.push_back(point);
        }
        start += kQuarterTurn;
    }
    if (outline.size() > 1 && isSame(outline.front(), outline.back())) outline.pop_back();
}

}  // namespace kw
