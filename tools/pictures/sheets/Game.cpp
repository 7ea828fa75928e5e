#include "sheets/Game.h"

#include "kit/Random.h"
#include "sheets/Sheets.h"
#include "subjects/Controls.h"
#include "subjects/Disc.h"
#include "subjects/Landscape.h"
#include "subjects/Trinkets.h"

namespace kw::art {
namespace {

constexpr double kPoleRadius = 3.3;

void paintFront(Canvas& canvas, const Disc& disc) {
    const Point center = canvas.bounds().center();
    paintBeforePole(canvas, disc.ring(center), [&](Canvas&) { paintDisc(canvas, disc, center); });
}

void paintBack(Canvas& canvas, const Disc& disc) {
    const Ring ring = disc.ring(canvas.bounds().center());
    // It reaches a little past the middle of the hole, to lie under the edge of the front half.
    const Rect rear{0, 0, canvas.bounds().width, ring.top().y + 3};
    canvas.clipped(Path::rect(rear), [&](Canvas&) { paintRing(canvas, ring); });
}

/// Reflections overlap, so they are paled with the floor's colour rather than made translucent.
void paintReflection(Canvas& canvas, const Disc& disc) {
    const Path shape = disc.ring(canvas.bounds().center()).silhouette();
    const Color color = mix(disc.suit.body, rgb(0xe2daea), 0.58);
    canvas.blurred(shape.bounds(), 1.1, [&](Canvas& layer) {
        layer.fill(shape, Paint::vertical(shape.bounds(), shaded(color, 0.45), lit(color, 0.1)));
    });
}

/// White, for the play screen to tint with the suit's colour.
void paintHighlight(Canvas& canvas, const Disc& disc) {
    const Path shape = disc.ring(canvas.bounds().center()).silhouette();
    canvas.castShadow(shape, {kWhite, {}, 2.1});
    canvas.castShadow(shape, {kWhite.alpha(0.5), {}, 0.8});
}

void paintStick(Canvas& canvas) {
    const Rect frame = canvas.bounds();
    // The foot stands clear of the frame's bottom, so that the smallest disc hides it at any scale.
    const Point foot = frame.at(0.5, 1) - Point{0, 8.4};
    canvas.masked(Paint::linear(foot + Point{0, 2}, frame.at(0.5, 1), {{0, kWhite}, {1, kClear}}),
                  [&](Canvas&) {
                      canvas.glow(foot + Point{0.3, 2.6}, 11.7, 3, kShadow.alpha(0.55));
                  });
    paintRing(canvas, {.center = foot + Point{0, 0.6},
                       .radius = 9.5,
                       .thickness = 3.4,
                       .rounding = 1.6,
                       .color = kBrass});
    paintPole(canvas, frame.at(0.5, 0) + Point{0, 1}, foot.y - 1, kPoleRadius, kBrass);
}

void paintFloorShadow(Canvas& canvas) {
    const Rect frame = canvas.bounds();
    canvas.castShadow(Path::ellipse(frame.at(0.505, 0.47), frame.width * 0.42, frame.height * 0.15),
                      {kShadow.alpha(0.5), {}, 2.6});
}

/// The aura of a finished pole: a dome of the suit's light with a few motes in it.
void paintAura(Canvas& canvas, const Suit& suit) {
    const Rect frame = canvas.bounds();
    const Point foot = frame.at(0.5, 1) - Point{0, 9};
    canvas.shade(frame, [&](Point point) {
        const double height = (foot.y - point.y) / foot.y;
        const double reach = frame.width / 2 * (1 - 0.22 * std::max(height, 0.0));
        const double strength = ramp(reach, reach * 0.3, std::abs(point.x - foot.x)) *
                                ramp(1, 0.42, height) * ramp(frame.height, foot.y - 3, point.y);
        // Steps too fine to see make the auras compress far better.
        constexpr double kSteps = 56;
        return suit.light.alpha(0.7 * std::round(strength * kSteps) / kSteps);
    });

    constexpr int kMotes = 7;
    Random random(static_cast<std::uint64_t>(suit.light.g * 255));
    for (int mote = 0; mote < kMotes; ++mote) {
        const double height = 0.24 + 0.62 * mote / (kMotes - 1);
        const double out = (36 - 22 * height + random.between(-2, 2)) * (mote % 2 == 0 ? 1 : -1);
        paintSparkle(canvas, {foot.x + out, foot.y * (1 - height)}, random.between(2.4, 4.6),
                     suit.light);
    }
}

/// Points up. The pole passes in front of it, so it is several times as wide.
void paintArrow(Canvas& canvas) {
    const Rect frame = canvas.bounds();
    const Path arrow = glyph::arrowUp().at(frame.center(), 16);
    canvas.castShadow(arrow, {kWhite, {}, 1.4});
    canvas.fill(arrow, Paint::linear(frame.at(0.2, 0), frame.at(0.8, 0),
                                     {{0, lit(kTeal.top, 0.15)}, {1, kTeal.bottom}}));
    canvas.innerShadow(arrow, {kTeal.lip.alpha(0.8), {-0.8, 0}, 0.9});
    canvas.innerShadow(arrow, {kWhite.alpha(0.5), {1, 0}, 0.4});
}

/// Lets the reflections sink into the floor, by covering them more and more with its colours.
void paintReflectionLimiter(Canvas& canvas) {
    canvas.masked(
        Paint::linear(
            {}, canvas.bounds().at(0, 1),
            {{0, kClear}, {0.3, kWhite.alpha(0.42)}, {0.7, kWhite.alpha(0.86)}, {1, kWhite}}),
        [](Canvas& layer) {
            // The strip ends one unit below a screen of 320.
            paintRoom(layer, {0, layer.bounds().height - 321, 1, 320});
        });
}

/// The body of a key that hangs from the top of the screen, its face ending 31 units down.
Rect hangingBody(double left, double right) {
    constexpr double kAboveScreen = 20;
    return {left, -kAboveScreen, right - left, kAboveScreen + 34};
}

ButtonPainter hangingKey(Rect body, const Tone& tone, const Path& mark) {
    return [=](Canvas& canvas, Look look) {
        const Rect face = paintKey(canvas, {body, tone, 11}, look);
        paintInk(canvas, mark.moved({0, face.y - body.y}), tone);
    };
}

void paintSolveKey(Canvas& canvas, Look look) {
    const Rect frame = canvas.bounds();
    const Rect body = hangingBody(3, frame.width - 6);
    const Rect face = paintKey(canvas, {body, kHoney, 11}, look);
    // The count of solutions is written in white, a fifth of the width from the right end.
    const Point counter{0.8 * frame.width, 15.5 + (face.y - body.y) / 2};
    paintWell(canvas, Path::rect(Rect::around(counter, 39, 24), 8), rgb(0xb9702c));
}

void addHud(Atlas& atlas) {
    const Path pause = glyph::pause().at({16.5, 15.5}, 8.4);
    atlas.addButton("bt_pause", {38, 38}, hangingKey(hangingBody(-12, 35), kTeal, pause));
    atlas.addButton("bt_pauseoff", {38, 38}, hangingKey(hangingBody(-12, 35), kMist, pause));
    atlas.addButton("bt_solution", {150, 44}, paintSolveKey);
    atlas.addButton("bt_moresolutions", {42, 38},
                    hangingKey(hangingBody(8, 40), kMint, glyph::plus().at({24, 15.5}, 8)));

    // This frame is centred 15 units inside the screen's corner, so 8 of its units lie outside.
    atlas.addButton(
        "bt_undo", {46, 46},
        hangingKey(hangingBody(3, 58).moved({0, 8}), kTeal, glyph::undo().at({22, 23.5}, 9)));
}

/// The mask of the light on the pole under the finger. It is shown upside down, centred on the
/// pole's foot, so the beam rises through the lower half.
void paintBeamMask(Canvas& canvas) {
    canvas.shade(canvas.bounds(), [](Point point) {
        const double beam =
            ramp(34, 14, std::abs(point.x)) * ramp(235, -20, point.y) * ramp(-13, -4, point.y);
        const double pool = ramp(1, 0.5, Point{point.x / 39, (point.y + 8) / 11}.length());
        const double grey = 1 - (1 - 0.72 * beam) * (1 - 0.85 * pool);
        return Color{grey, grey, grey};
    });
}

void addDiscs(Atlas& atlas) {
    for (int number = 1; number <= kLargestNumber; ++number) {
        for (const Suit& suit : kSuits) {
            const Disc disc{suit, number};
            atlas.add(disc.frontFrame(), disc.frameSize(),
                      [=](Canvas& canvas) { paintFront(canvas, disc); });
            atlas.add(disc.backFrame(), disc.frameSize(),
                      [=](Canvas& canvas) { paintBack(canvas, disc); });
            atlas.add(disc.reflectionFrame(), disc.softFrameSize(),
                      [=](Canvas& canvas) { paintReflection(canvas, disc); });
        }
        const Disc any{kWhiteSuit, number};
        atlas.add(any.highlightFrame(), any.softFrameSize(),
                  [=](Canvas& canvas) { paintHighlight(canvas, any); });
    }
}

}  // namespace

void writeGame(const Output& output) {
    Atlas atlas({1024, 680});
    addDiscs(atlas);
    addHud(atlas);
    for (const Suit& suit : kSuits) {
        const Painter aura = [suit](Canvas& canvas) { paintAura(canvas, suit); };
        atlas.add(std::string(suit.name) + "_smallglow", kSmallGlowSize, aura);
        atlas.add(std::string(suit.name) + "_mediumglow", {80, 130}, aura);
        atlas.add(std::string(suit.name) + "_stackglow", {80, 166}, aura);
    }
    atlas.add("stick", kPoleSize, paintStick);
    atlas.add("shadow", {120, 40}, paintFloorShadow);
    atlas.add("plaque", kPlaqueSize, [](Canvas& canvas) {
        const Rect frame = canvas.bounds().inset(1);
        paintWell(canvas, Path::rect(frame, frame.height / 2), rgb(0x2c2950));
    });
    atlas.add("arrow", {42, 42}, paintArrow);
    atlas.add("reflex_limiter", {4, 46}, paintReflectionLimiter);
    output.writeAtlas("assets/ContentGame/Game-sheet", atlas);
    output.writePicture("assets/ContentGame/select_light", Rect::around({}, 80, 480), paintBeamMask,
                        true);
}

}  // namespace kw::art
