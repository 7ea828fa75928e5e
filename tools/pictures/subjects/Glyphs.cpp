/*
 * Builds each icon and emblem from a few primitives around the origin, with y growing downwards.
 * Shapes are joined with `+` and cut with `-` into one path, which the caller scales, places and
 * fills. Nothing is kept between calls, but some icons borrow others, so a change to a borrowed
 * shape shows in more than one place.
 */
#include "subjects/Glyphs.h"

namespace kw::art::glyph {
namespace {

/// The weight that all line icons share.
constexpr double kPen = 0.36;

/// An arrowhead whose base is centred on `base`, pointing `degrees` clockwise from the right.
Path arrowhead(Point base, double degrees) {
    // The base starts 0.06 behind the origin, so that the head overlaps the end of its line.
    // Turning comes before moving, because the head has to pivot on its base.
    return Path::polygon({{-0.06, -0.56}, {0.7, 0}, {-0.06, 0.56}}, 0.16)
        .rotated(degrees)
        .moved(base);
}

Path person() {
    return Path::circle({0, -0.48}, 0.4) + Path(curve({{-0.7, 0.66},
                                                       {-0.7, -0.16},
                                                       {0.7, -0.16},
                                                       {0.7, 0.66},
                                                       {0.7, 0.94},
                                                       {-0.7, 0.94},
                                                       {-0.7, 0.66}}));
}

}  // namespace

Path heart() {
    return Path(curve({{0, 0.95},
                       {-1.7, -0.2},
                       {-0.65, -1.4},
                       {0, -0.48},
                       {0.65, -1.4},
                       {1.7, -0.2},
                       {0, 0.95}}));
}

Path drop() {
    // The two lower corners lie on the circle, about 0.743 from its centre, and the slanting sides
    // meet it there almost as tangents. Changing the radius or the tip alone would put a kink in
    // the outline.
    return Path::circle({0, 0.3}, 0.74) +
           Path::polygon({{0, -1.2}, {0.65, -0.06}, {-0.65, -0.06}}, 0.06);
}

Path triangle() {
    return Path::polygon({{0, -1.05}, {1.1, 0.85}, {-1.1, 0.85}}, 0.25);
}

Path star() {
    return Path::star(5, 0.48, 0.1).at({0, 0.1}, 1.22);
}

Path diamond() {
    return Path::polygon({{0, -1.2}, {0.9, 0}, {0, 1.2}, {-0.9, 0}}, 0.15);
}

Path moon() {
    // The horns close because the arcs meet: the outer one stops at about (0.669, -0.743), where
    // the bite, run backwards from 275 to 85 degrees, begins at (0.665, -0.743). A new radius or
    // centre for the bite needs new angles too.
    Line outline = arc({}, 1, 48, 312);
    const Line bite = arc({0.6, 0}, 0.746, 275, 85);
    outline.insert(outline.end(), bite.begin(), bite.end());
    return Path(outline).rotated(-25).moved({0.1, 0});
}

// As wide as the pearl, 1.6 units. At 3.2, the smallest scale that a disc gives its emblems, that
// makes 5.12 units. `grid` borrows this shape for its cells.
Path square() {
    return Path::rect(Rect::around({}, 1.6, 1.6), 0.22);
}

Path pearl() {
    return Path::circle({}, 0.8);
}

Path plus() {
    return Path::stroke({{-0.72, 0}, {0.72, 0}}, 0.52) +
           Path::stroke({{0, -0.72}, {0, 0.72}}, 0.52);
}

Path arrowUp() {
    return Path::polygon({{0, -1.05},
                          {1.08, 0.12},
                          {0.52, 0.12},
                          {0.52, 0.95},
                          {-0.52, 0.95},
                          {-0.52, 0.12},
                          {-1.08, 0.12}},
                         0.2);
}

Path basket() {
    Path body = Path::polygon({{-0.92, 0.02}, {0.92, 0.02}, {0.68, 0.94}, {-0.68, 0.94}}, 0.2);
    for (const double x : {-0.38, 0.0, 0.38}) {
        // The foot of a slot is drawn in to 0.88 of its x, so that the outer slots lean with the
        // tapering sides.
        body = body - Path::stroke({{x, 0.3}, {x * 0.88, 0.66}}, 0.16);
    }
    const Path handle = Path::stroke({{-0.6, -0.26}, {-0.24, -0.84}}, 0.19);
    return body + Path::stroke({{-0.98, -0.2}, {0.98, -0.2}}, 0.25) + handle + handle.scaled(-1, 1);
}

Path cart() {
    return Path::stroke({{-1, -0.78}, {-0.68, -0.78}, {-0.38, 0.34}, {0.66, 0.34}}, 0.22) +
           Path::polygon({{-0.6, -0.56}, {1, -0.56}, {0.78, 0.1}, {-0.44, 0.1}}, 0.12) +
           Path::circle({-0.26, 0.76}, 0.2) + Path::circle({0.54, 0.76}, 0.2);
}

Path check() {
    return Path::stroke({{-0.74, 0.06}, {-0.22, 0.58}, {0.76, -0.54}}, kPen * 1.2);
}

Path chevronLeft() {
    return Path::stroke({{0.3, -0.78}, {-0.4, 0}, {0.3, 0.78}}, kPen * 1.15);
}

Path chevronRight() {
    return chevronLeft().scaled(-1, 1);
}

Path cross() {
    return plus().rotated(45).at({}, 1.1);
}

Path gamepad() {
    // The points after {0, 0.3} mirror those before it, so a point moved on one side needs its
    // twin moved on the other.
    const Path body(curve({{0, -0.56},
                           {0.3, -0.56},
                           {0.5, -0.72},
                           {0.74, -0.56},
                           {1.04, -0.36},
                           {1.26, 0.6},
                           {0.88, 0.68},
                           {0.6, 0.72},
                           {0.6, 0.3},
                           {0, 0.3},
                           {-0.6, 0.3},
                           {-0.6, 0.72},
                           {-0.88, 0.68},
                           {-1.26, 0.6},
                           {-1.04, -0.36},
                           {-0.74, -0.56},
                           {-0.5, -0.72},
                           {-0.3, -0.56},
                           {0, -0.56}}));
    return body - Path::circle({-0.5, -0.12}, 0.22) - Path::circle({0.38, 0}, 0.125) -
           Path::circle({0.62, -0.24}, 0.125);
}

Path gear() {
    constexpr int kTeeth = 8;
    Line corners;
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        const double middle = 360.0 * tooth / kTeeth;
        // The corners must follow one another by rising angle. Tooth 0 ends at 15 degrees and
        // tooth 1 begins at 30; with more than twelve teeth the feet would overlap.
        corners.insert(corners.end(), {polar(0.73, middle - 15), polar(1, middle - 10),
                                       polar(1, middle + 10), polar(0.73, middle + 15)});
    }
    return Path::polygon(corners, 0.09) - Path::circle({}, 0.33);
}

Path grid() {
    Path cells;
    for (int corner = 0; corner < 4; ++corner) {
        cells = cells + square().at(polar(0.68, 45 + 90 * corner), 0.48);
    }
    return cells;
}

Path next() {
    return play().at({-0.52, 0}, 0.86) + play().at({0.56, 0}, 0.86);
}

Path pause() {
    return Path::rect({-0.72, -0.88, 0.54, 1.76}, 0.22) +
           Path::rect({0.18, -0.88, 0.54, 1.76}, 0.22);
}

Path people() {
    return person().at({0, 0.06}, 0.92) + person().at({-0.92, -0.1}, 0.5) +
           person().at({0.92, -0.1}, 0.5);
}

Path play() {
    return Path::polygon({{-0.66, -1.04}, {1.04, 0}, {-0.66, 1.04}}, 0.36);
}

Path question() {
    const Line hook = curve({{-0.48, -0.46},
                             {-0.44, -1.02},
                             {0.5, -1.02},
                             {0.5, -0.42},
                             {0.5, -0.08},
                             {0, -0.1},
                             {0, 0.26}});
    return Path::stroke(hook, kPen) + Path::circle({0, 0.82}, 0.22);
}

Path retry() {
    const Point middle{0, 0.06};
    // The arc runs clockwise and ends at 295 degrees, where its direction is 295 + 90 - 360 = 25.
    // The head points to 33, a little further inwards. Its base repeats the arc's radius and end
    // angle, so these must change together.
    return Path::stroke(arc(middle, 0.74, 15, 295), kPen) +
           arrowhead(middle + polar(0.74, 295), 33);
}

Path share() {
    const Line nodes{{0.58, -0.64}, {-0.62, 0}, {0.58, 0.64}};
    Path path = Path::stroke(nodes, 0.2);
    for (const Point node : nodes) {
        path = path + Path::circle(node, 0.35);
    }
    return path;
}

Path sparkle() {
    return Path::star(4, 0.24, 0.1).at({}, 1.08);
}

Path undo() {
    // The arc gives the bend from (0.2, -0.38) to (0.2, 0.78). The straight ends go before and
    // after it, so the line starts where the arrowhead sits.
    Line line = arc({0.2, 0.2}, 0.58, -90, 90);
    line.insert(line.begin(), {-0.36, -0.38});
    line.push_back({-0.4, 0.78});
    return Path::stroke(line, kPen) + arrowhead({-0.36, -0.38}, 180);
}

}  // namespace kw::art::glyph
