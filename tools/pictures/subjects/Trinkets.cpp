/*
 * Small gold and grey objects are built from simple outlines and painted back to front, so later
 * layers cover the edges of earlier ones. The star and its socket take their outline and placement
 * from the same two helpers, which keeps one aligned with the other. The painter factories only
 * defer those calls until a canvas is known. The bulb and the padlock are laid out in multiples of
 * their size around a centre.
 */
#include "subjects/Trinkets.h"

#include "kit/Palette.h"
#include "subjects/Controls.h"
#include "subjects/Glaze.h"
#include "subjects/Glyphs.h"

namespace kw::art {
namespace {

constexpr int kStarPoints = 5;
constexpr double kStarWaist = 0.54;
constexpr Color kGoldLight = rgb(0xffec8e);
constexpr Color kGold = rgb(0xffbe32);
constexpr Color kGoldShade = rgb(0xdb8420);

Path starShape() {
    return Path::star(kStarPoints, kStarWaist, 0.17);
}

/// Fits a shape drawn around a star of radius 1 into `frame`.
Path fitted(const Path& shape, Rect frame, double turn = 0) {
    const double radius = frame.width * 0.5;
    // A turn of 60 degrees halves the width. The floor of 0.16 keeps a sliver visible at 90
    // degrees, where the cosine reaches zero, and stops larger turns from mirroring the shape.
    return shape.scaled(std::max(std::cos(radians(turn)), 0.16), 1).at(frame.at(0.5, 0.51), radius);
}

}  // namespace

void paintStar(Canvas& canvas, Rect frame, double turn) {
    const double unit = frame.width / 43;
    const Path star = fitted(starShape(), frame, turn);
    canvas.castShadow(star, {kShadow.alpha(0.32), Point{0.2, 2} * unit, 0.8 * unit});
    // Painted first and a little lower, so that only a darker rim shows beneath the gold face.
    canvas.fill(star.moved({0, 1.4 * unit}), kGoldShade);
    canvas.fill(
        star, Paint::linear(frame.at(0.3, 0.1), frame.at(0.7, 0.9), {{0, kGoldLight}, {1, kGold}}));

    canvas.clipped(star, [&](Canvas&) {
        // Each point is a ridge, with one slope towards the light and one away from it.
        for (int slope = 0; slope < 2 * kStarPoints; ++slope) {
            // Slopes come in pairs that share a ridge: 0 and 1 lie on either side of -90 degrees,
            // which points up, 2 and 3 of -18.
            const double ridge = 360.0 / kStarPoints * (slope >> 1) - 90;
            const double side = slope % 2 == 0 ? -1 : 1;
            // The facet reaches past the tip and the waist, 1.2 against 1 and 0.8 against 0.54,
            // and relies on the clip to trim it.
            const Path facet({{}, polar(1.2, ridge), polar(0.8, ridge + side * 180 / kStarPoints)});
            const double light = polar(1, ridge + side * 70).dot({kToLight.x, -kToLight.y});
            canvas.fill(fitted(facet, frame, turn),
                        light > 0 ? kWhite.alpha(0.42 * light) : kGoldShade.alpha(-0.42 * light));
        }
    });
    canvas.innerShadow(star, {kGoldShade.alpha(0.55), {}, 0.6 * unit});
    canvas.innerShadow(star, {kWhite.alpha(0.6), Point{0.5, 0.9} * unit, 0.3 * unit});
}

void paintStarSocket(Canvas& canvas, Rect frame, Color floor) {
    paintWell(canvas, fitted(starShape().at({}, 0.96), frame), floor);
}

Painter goldStar(double margin) {
    // The margin is captured by value, so the painter may outlive this call.
    return [margin](Canvas& canvas) { paintStar(canvas, canvas.bounds().inset(margin)); };
}

Painter starSocket(Color floor) {
    return [floor](Canvas& canvas) { paintStarSocket(canvas, canvas.bounds(), floor); };
}

void paintSparkle(Canvas& canvas, Point center, double radius, Color color) {
    canvas.glow(center, radius, radius, color.alpha(0.7 * color.a));
    canvas.fill(glyph::sparkle().at(center, radius), kWhite.alpha(color.a));
}

void paintBulb(Canvas& canvas, Point center, double size, double degrees) {
    // Parts are turned about the origin before they are placed, so the whole bulb pivots around
    // `center`.
    const auto placed = [&](const Path& part) { return part.rotated(degrees).at(center, size); };
    const Path glass =
        placed(Path::circle({0, -0.32}, 0.68) +
               Path::polygon({{-0.56, 0.04}, {0.56, 0.04}, {0.28, 0.6}, {-0.28, 0.6}}, 0.08));
    const Path cap =
        placed(Path::rect({-0.29, 0.5, 0.58, 0.42}, 0.12) + Path::circle({0, 0.88}, 0.15));

    canvas.castShadow(glass + cap, {kShadow.alpha(0.4), {0.2, 0.6}, 0.5});
    canvas.fill(cap, Paint::linear(cap.bounds().at(0, 0), cap.bounds().at(1, 0.5),
                                   {{0, kMist.top}, {1, kMist.lip}}));
    canvas.fill(placed(Path::rect({-0.29, 0.7, 0.58, 0.06})), kMist.ink);
    canvas.fill(glass, Paint::radial(glass.bounds().at(0.38, 0.3), size,
                                     {{0, kSunlight}, {0.45, kGoldLight}, {1, kGold}}));
    canvas.fill(placed(Path::stroke({{-0.2, -0.1}, {0, 0.1}, {0.2, -0.1}}, 0.09) +
                       Path::stroke({{0, 0.1}, {0, 0.54}}, 0.09)),
                kGoldShade);
    canvas.fill(placed(Path::stroke(arc({0, -0.32}, 0.46, 195, 255), 0.12)), kWhite);
}

void paintPadlock(Canvas& canvas, Point center, double size) {
    Line shackle = arc(center + Point{0, -0.42 * size}, 0.44 * size, 180, 360);
    shackle.insert(shackle.begin(), shackle.front() + Point{0, 0.4 * size});
    // Both legs end 0.02 of `size` above `center`, while the body starts 0.22 above it, so the
    // body painted next hides their ends.
    shackle.push_back(shackle.back() + Point{0, 0.4 * size});
    paintRods(canvas, {shackle}, 0.14 * size, kMist.bottom);

    const Rect body = Rect::around(center + Point{0, 0.4 * size}, 1.6 * size, 1.24 * size);
    const Rect face = paintKey(canvas, {body, kHoney, 0.3 * size, 0.14 * size}, Look::Released);
    const Path keyhole = Path::circle({0, -0.1}, 0.17) + Path::stroke({{0, 0}, {0, 0.22}}, 0.15);
    paintInk(canvas, keyhole.at(face.center(), size), kHoney);
}

}  // namespace kw::art
