/*
 * Paints the backgrounds, from the sky with its floating islands to a plain room and rolling
 * hills, and the lettering of the title. paintDawn builds its scene from far to near, and later
 * calls cover parts of earlier ones, so the order of its calls is the depth of the picture. Where
 * chance plays a part, the generator is created on the spot from a fixed or given seed, so the
 * picture comes out the same each time and a new seed in one place leaves the other elements
 * alone.
 */
#include "subjects/Landscape.h"

#include "kit/Random.h"
#include "subjects/Disc.h"
#include "subjects/Glaze.h"
#include "subjects/Trinkets.h"

namespace kw::art {
namespace {

constexpr Color kHaze = rgb(0xf3d9e0);

void paintSun(Canvas& canvas) {
    constexpr Point kSun{128, 96};
    canvas.glow(kSun, 280, 220, rgb(0xffdfe6).alpha(0.62));
    canvas.glow(kSun, 100, 100, rgb(0xffecd2).alpha(0.75));
    for (const double radius : {58.0, 40.0}) {
        canvas.fill(Path::circle(kSun, radius), kSunlight.alpha(0.14));
    }
    // A shadow in a pale colour and without an offset serves as a disc with a soft edge.
    canvas.castShadow(Path::circle(kSun, 24), {rgb(0xfffdf4).alpha(0.92), {}, 0.8});
}

/// The last stars of the night, on the side away from the sun.
void paintLastStars(Canvas& canvas) {
    Random random(7);
    for (int star = 0; star < 36; ++star) {
        // The braces make the two draws happen from left to right. As function arguments their
        // order would be open, and the sky could differ between compilers.
        const Point place{random.between(260, kWorld.width), random.between(4, 120)};
        // Fades downwards and towards the sun. At (340, 80) both ramps are at their midpoint,
        // which gives 0.5 * 0.5 = 0.25.
        const double brightness = ramp(150, 10, place.y) * ramp(220, 460, place.x);
        const double radius = random.between(0.4, 1);
        if (star % 7 == 0) {
            paintSparkle(canvas, place, 2 + 2 * radius, kWhite.alpha(brightness));
        } else {
            canvas.fill(Path::circle(place, radius), kWhite.alpha(0.85 * brightness));
        }
    }
}

/// A long cloud with a flat base, which fades out downwards.
void paintStrayCloud(Canvas& canvas, Point base, double width, double opacity) {
    // The bottoms of all four parts lie at y = 0: the tallest ellipse, for one, is centred at
    // -0.115 and reaches 0.115 down. Joining them into one path keeps the translucent fill from
    // doubling where they overlap.
    const Path cloud =
        (Path::rect({-0.5, -0.07, 1, 0.07}, 0.035) + Path::ellipse({-0.24, -0.07}, 0.13, 0.07) +
         Path::ellipse({-0.04, -0.115}, 0.15, 0.115) + Path::ellipse({0.17, -0.08}, 0.14, 0.08))
            .at(base, width);
    canvas.blurred(cloud.bounds(), 0.5, [&](Canvas& layer) {
        layer.fill(cloud, Paint::vertical(cloud.bounds(), kSunlight.alpha(opacity),
                                          rgb(0xffe9e6).alpha(opacity * 0.45)));
    });
}

void paintFarIsland(Canvas& canvas, Point top, double radius, unsigned seed) {
    const Island island{top, radius, radius * 1.7, rgb(0xa9b4e6), seed};
    // Has to hold everything drawn on the layer. For a radius of 15 the rock is 25.5 deep, and the
    // area reaches 26.5 above and below `top`.
    const Rect area = Rect::around(top, 2.2 * radius, 2 * island.depth + 2);
    canvas.blurred(area, 0.25, [&](Canvas& layer) {
        paintIsland(layer, island);
        paintCypress(layer, top + Point{-radius * 0.3, 0}, radius * 0.95, island.turf);
        paintTree(layer, top + Point{radius * 0.3, 0}, radius * 0.7, island.turf);
        layer.wash(Paint::vertical(area, rgb(0xe2cbe6).alpha(0.4), kHaze.alpha(0.8)));
    });
}

void paintBird(Canvas& canvas, Point place, double span, double degrees) {
    // The wings run from -1 to 1, so a `span` of 4.4 gives a bird about 8.8 units wide.
    const Line wings = curve(
        {{-1, -0.1}, {-0.6, -0.5}, {-0.2, -0.35}, {0, 0.1}, {0.2, -0.35}, {0.6, -0.5}, {1, -0.1}});
    canvas.fill(Path::stroke(wings, 0.2).rotated(degrees).at(place, span), kIndigo.alpha(0.4));
}

void paintMiddleIsland(Canvas& canvas) {
    const Point top = kMiddleIsland.top;
    paintIsland(canvas, kMiddleIsland);
    paintCypress(canvas, top + Point{-76, -3}, 34, rgb(0x5fb596));
    paintTree(canvas, top + Point{77, -1}, 24, rgb(0xf7a8b8));

    Random random(3);
    for (int flower = 0; flower < 26; ++flower) {
        // Angles from 5 to 175 degrees pick the front half of the lawn, and 0.95 stays within the
        // 0.985 that the lawn fills. Below, y is flattened by the tilt, as the lawn is.
        const Point out =
            polar(kMiddleIsland.radius * random.between(0.8, 0.95), random.between(5, 175));
        canvas.fill(Path::ellipse(top + Point{out.x, out.y * kMiddleIsland.tilt}, 1, 0.7),
                    flower % 3 == 0 ? kHoney.top : kWhite);
    }
}

}  // namespace

void paintSky(Canvas& canvas, Rect area) {
    canvas.fill(Path::rect(area), Paint::linear(area.at(0, 0), area.at(0, 1),
                                                {{0, rgb(0x9fb0e6)},
                                                 {0.24, rgb(0xbfc4ee)},
                                                 {0.46, rgb(0xe9d0e6)},
                                                 {0.62, rgb(0xfdd9d0)},
                                                 {0.76, rgb(0xffe8c8)},
                                                 {1, rgb(0xffeed8)}}));
}

void paintCloudBank(Canvas& canvas, Rect area, double billow, Color top, Color bottom,
                    unsigned seed) {
    Random random(seed);
    const double phase = random.between(0, 2 * kPi);
    // Reaches past the left, right and bottom edges, so that the pale rim drawn last falls outside
    // the area there. `billow` must be above zero, or the loop below would not advance.
    Path bank = Path::rect(area.inset(-billow, billow, -billow, -billow));
    for (double x = area.x - billow; x < area.right() + billow;) {
        const double radius = billow * random.between(0.5, 1.25);
        const double swell = billow * 0.45 * std::sin(phase + x / (billow * 2.6));
        bank = bank + Path::ellipse({x, area.y + billow * 0.9 + swell}, radius * 1.25, radius);
        x += radius * 1.35;
    }
    // Holds the change of colour to the puffs, from half a billow above the area's top to 2.3
    // billows below it, however tall the area is.
    const Rect crest{area.x, area.y - billow * 0.5, area.width, billow * 2.8};
    canvas.fill(bank, Paint::vertical(crest, top, bottom));
    canvas.innerShadow(bank, {kSunlight.alpha(0.6), {1, 1.8}, 1.2});
}

void paintDawn(Canvas& canvas) {
    paintSky(canvas, kWorld);
    paintSun(canvas);
    paintLastStars(canvas);
    paintStrayCloud(canvas, {44, 84}, 110, 0.6);
    paintStrayCloud(canvas, {420, 104}, 90, 0.5);
    paintStrayCloud(canvas, {176, 186}, 104, 0.62);
    paintStrayCloud(canvas, {512, 214}, 130, 0.6);

    paintFarIsland(canvas, {160, 214}, 15, 21);
    paintFarIsland(canvas, {392, 196}, 12, 22);
    paintFarIsland(canvas, {500, 238}, 17, 23);
    paintFarIsland(canvas, {22, 232}, 11, 24);
    paintBird(canvas, {372, 152}, 4.4, -8);
    paintBird(canvas, {384, 144}, 3.4, 6);
    paintBird(canvas, {389, 157}, 2.8, -4);

    const auto from = [](double y) { return kWorld.inset(0, y, 0, 0); };
    paintCloudBank(canvas, from(268), 11, rgb(0xfff1e2), rgb(0xf9d8d2), 31);
    paintCloudBank(canvas, from(288), 16, rgb(0xffece4), rgb(0xebcbdc), 32);
    paintCloudBank(canvas, from(314), 21, rgb(0xfce6e6), rgb(0xd5c3e6), 35);
    paintMiddleIsland(canvas);
    paintCloudBank(canvas, from(348), 25, rgb(0xf6e4ee), rgb(0xbfb8e6), 34);
}

// Fills the whole canvas; `area` only sets where the gradient runs. The three stops from 0.745 to
// 0.758 sit so close together that they read as an edge: in an area 400 tall they span about 5
// units.
void paintRoom(Canvas& canvas, Rect area) {
    // The wall is almost white at the top, where grey lettering stands on it.
    canvas.fillAll(Paint::linear(area.at(0, 0), area.at(0, 1),
                                 {{0, rgb(0xfcfbfd)},
                                  {0.1, rgb(0xf7f6fc)},
                                  {0.32, rgb(0xdce1f8)},
                                  {0.52, rgb(0xe2d8f1)},
                                  {0.66, rgb(0xf5d9e0)},
                                  {0.745, rgb(0xfde4d4)},
                                  {0.752, rgb(0xfff3e6)},
                                  {0.758, rgb(0xe9d5da)},
                                  {0.8, rgb(0xe9dce4)},
                                  {0.88, rgb(0xdfd8e9)},
                                  {1, rgb(0xcfcbe4)}}));
}

void paintHills(Canvas& canvas, Rect area, const Tone& tone) {
    constexpr int kRanges = 3;
    constexpr int kSteps = 48;
    for (int range = 0; range < kRanges; ++range) {
        const double level = area.y + area.height * (0.16 + 0.27 * range);
        // Begins along the bottom from right to left, so that the ridge, added from left to right,
        // closes the outline without crossing it.
        Line ridge{area.at(1, 1), area.at(0, 1)};
        for (int step = 0; step <= kSteps; ++step) {
            const double across = 1.0 * step / kSteps;
            const double wave = std::sin(across * (7.5 - range) + 2.3 * range + 0.6);
            ridge.push_back({area.at(across, 0).x, level + wave * area.width * 0.045});
        }
        const Color color = mix(lit(tone.bottom, 0.2), tone.top, 0.42 * range);
        canvas.fill(Path(ridge), Paint::vertical({0, level, 0, area.height / 2}, color,
                                                 mix(color, tone.bottom, 0.5)));
    }
}

void paintTitle(Canvas& canvas, Point center) {
    constexpr double kRod = 4.7;
    constexpr double kBowl = 11.6;
    constexpr double kTop = -21.5;
    constexpr double kBase = 19;
    constexpr double kWaist = kBase - 2 * kBowl;
    const auto bowl = [](double x) { return arc({x, kBase - kBowl}, kBowl, 0, 360); };

    struct Letter {
        std::vector<Line> rods;
        Color color;
    };
    // The two O's are rings from the game.
    std::vector<Letter> letters{
        {{{{-87, kTop}, {-57, kTop}}, {{-72, kTop}, {-72, kBase}}}, kIndigo},
        {{bowl(-45.5)}, kRedSuit.body},
        {{{{-23, kWaist}, {-13, kBase}}, {{-13, kBase}, {-3, kWaist}}}, kIndigo},
        {{bowl(19.5), {{19.5 + kBowl, kWaist}, {19.5 + kBowl, kBase}}}, kIndigo},
        {{{{46.5, kTop - 1}, {46.5, kBase}}}, kIndigo},
        {{bowl(72.5)}, rgb(0xffc53d)}};

    Path all;
    for (Letter& letter : letters) {
        for (Line& rod : letter.rods) {
            for (Point& point : rod) {
                // Around their origin the letters reach from -91.7 to 88.8, so moving them 1 to
                // the right nearly evens the margins. The points are changed in place, and
                // paintRods below relies on that.
                point = point + center + Point{1, 0};
            }
            all = all + Path::stroke(rod, 2 * kRod);
        }
    }
    // One shadow serves the whole word and is cast before any letter is painted, so that none
    // falls on a neighbouring letter.
    canvas.castShadow(all, {kShadow.alpha(0.3), {0.6, 2}, 1.2});
    for (const Letter& letter : letters) {
        paintRods(canvas, letter.rods, kRod, letter.color);
    }
}

}  // namespace kw::art
