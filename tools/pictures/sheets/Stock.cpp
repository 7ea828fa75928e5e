// The frames that only the stock screens, styles and presets show.

#include <array>

#include "sheets/Sheets.h"
#include "subjects/Controls.h"
#include "subjects/Disc.h"
#include "subjects/Glyphs.h"
#include "subjects/Landscape.h"
#include "subjects/Trinkets.h"

namespace kw::art {
namespace {

/// An island against the left or right edge of a parallax layer, veiled by `haze`.
Painter backdropIsland(double across, double y, double radius, double haze) {
    // The painter runs after this call has returned, so it holds copies of its arguments.
    return [=](Canvas& canvas) {
        // The place across is a share of the picture's width: 0.55 of 177 is about 97. The last
        // value is taken from `y`, so the four islands, at 110, 90, 210 and 190, each get their
        // own.
        const Island island{{canvas.bounds().width * across, y},
                            radius,
                            radius * 1.7,
                            kMiddleIsland.turf,
                            static_cast<unsigned>(y)};
        paintIsland(canvas, island);
        paintTree(canvas, island.top + Point{radius * 0.3, 0}, radius * 0.7, kMeadow.bottom);
        paintCypress(canvas, island.top - Point{radius * 0.35, 0}, radius * 0.9, kMeadow.bottom);
        // Washed last, so that the haze veils the trees as well as the island. At 0, as in the
        // second layer, the wash is fully transparent.
        canvas.wash(rgb(0xe9d0e6).alpha(haze));
    };
}

void addBackdrops(Atlas& atlas) {
    atlas.add("back_layer0", {88, 320}, [](Canvas& canvas) { paintSky(canvas, canvas.bounds()); });
    atlas.add("back_layer1_left", {177, 320}, backdropIsland(0.55, 110, 30, 0.55));
    atlas.add("back_layer1_right", {177, 320}, backdropIsland(0.45, 90, 26, 0.55));
    atlas.add("back_layer2_left", {147, 320}, backdropIsland(0.42, 210, 52, 0));
    atlas.add("back_layer2_right", {147, 320}, backdropIsland(0.58, 190, 48, 0));
    atlas.add("hud_border_top", {32, 12}, [](Canvas& canvas) {
        // The body reaches 16 units past the left, top and right of the picture, which keeps those
        // edges out of sight. From top to bottom it runs from -16 to 9, so of the 12 rows the last
        // 3 are left for the shadow.
        paintKey(canvas, {canvas.bounds().inset(-16, -16, -16, 3), kIvory}, Look::Released);
    });
}

Painter plaque(Color color) {
    return [color](Canvas& canvas) {
        // The inset of 1 leaves room for the pale edge that paintWell casts outside the shape.
        paintWell(canvas, Path::rect(canvas.bounds().inset(1), kCornerRadius), color);
    };
}

/// Lies over a pack cell's box, whose paper shows through the window behind the pack's picture.
void paintPackMount(Canvas& canvas) {
    const Rect frame = canvas.bounds();
    paintKey(canvas, {keyBody(frame), kDusk, 14}, Look::Released);
    // In a frame of 130 by 175 the centre moves up from 87.5 to 74.5, so the window runs from 26
    // to 104 across and from 37.5 to 111.5 down.
    const Path window = Path::rect(Rect::around(frame.center() - Point{0, 13}, 78, 74), 12);
    // The hole is cut after the key is painted and before the window's shadow, which would
    // otherwise be erased with it.
    canvas.erase(window, kWhite);
    canvas.innerShadow(window, {kShadow.alpha(0.45), {0.4, 1.1}, 0.9});
    for (const double x : {-16.0, 0.0, 16.0}) {
        // The sparkles stand at 151.5, between the window's lower edge and the key's. The middle
        // one is the larger.
        canvas.fill(glyph::sparkle().at(frame.center() + Point{x, 64}, x == 0 ? 6 : 4),
                    kHoney.top.alpha(0.35));
    }
}

void addGauges(Atlas& atlas) {
    atlas.add("holder_bg", {100, 30}, plaque(kDusk.bottom));
    atlas.add("levelbar_bg", {126, 22}, plaque(kDusk.bottom));
    atlas.add("levelbar_fill", {120, 16}, [](Canvas& canvas) {
        // The colour changes only from top to bottom and the ends are square, so a piece of any
        // width looks like the rest. The bar is 6 units smaller each way than its ground, which
        // leaves 3 all round.
        canvas.fillAll(Paint::vertical(canvas.bounds(), kHoney.top, kHoney.bottom));
    });
    const auto dot = [](double radius, Color color) {
        return [=](Canvas& canvas) {
            canvas.fill(Path::circle(canvas.bounds().center(), radius), color);
        };
    };
    // Both dots are centred in frames of one size, so swapping one for the other does not shift
    // it.
    atlas.add("page_off", {10, 10}, dot(3, kIndigo.alpha(0.3)));
    atlas.add("page_on", {10, 10}, dot(4, kIndigo));
}

void addPackAndShopFrames(Atlas& atlas) {
    atlas.add("desc", {110, 40}, plaque(kDusk.bottom));
    atlas.add("list_box", {162, 40}, plaque(kDusk.bottom));
    atlas.add("holder_bg_stars", {90, 30}, [](Canvas& canvas) {
        // `plaque` only makes a painter, which is called at once on this canvas. The star must
        // follow, or the well would cover it.
        plaque(kDusk.bottom)(canvas);
        paintStar(canvas, Rect::around({16, 15}, 21, 20));
    });
    atlas.add("subtitle_packselect", {150, 30}, [](Canvas& canvas) {
        const Rect face = paintKey(canvas, {keyBody(canvas.bounds()), kIvory}, Look::Released);
        // The lettering goes by the face that paintKey returns, which leaves out the lip, and not
        // by the whole picture.
        paintInk(canvas, Path::text("CHOOSE A PACK", 11).moved(face.center()), kIvory);
    });
    atlas.add("icon_pack01", {80, 72}, [](Canvas& canvas) {
        paintStack(canvas, {39, 58}, 56, {kBlueSuit.body, kRedSuit.body, kYellowSuit.body});
    });
    atlas.add("icon_cart", {22, 22}, [](Canvas& canvas) {
        paintInk(canvas, glyph::cart().at(canvas.bounds().center(), 9), kHoney);
    });
    atlas.add("pack_mount", {130, 175}, paintPackMount);
    atlas.add("locker", {40, 48}, [](Canvas& canvas) { paintPadlock(canvas, {20, 23}, 20); });
    atlas.addButton("bt_buywshare", {42, 35}, iconKey(kSky, glyph::share(), 8.5));
    // Without a glyph labelKey leaves the face bare.
    atlas.addButton("bt_short", {48, 33}, labelKey(kHoney));
    atlas.addButton("bt_style3", {86, 31}, labelKey(kMint));
    addVideoKeys(atlas);
}

void addEffects(Atlas& atlas) {
    // Particles are white, to be tinted.
    atlas.add("estrela_particula", {32, 32}, [](Canvas& canvas) {
        canvas.fill(glyph::star().at(canvas.bounds().center(), 12), kWhite);
    });
    const auto sparkle = [](double radius, Color color) {
        return
            [=](Canvas& canvas) { paintSparkle(canvas, canvas.bounds().center(), radius, color); };
    };
    atlas.add("estrela_particula2", {32, 32}, sparkle(14, kWhite));
    atlas.add("brilho_01", {32, 32}, sparkle(8, kHoney.bottom));
    atlas.add("brilho_02", {32, 32}, sparkle(14.5, kHoney.bottom));
    atlas.add("brilho_03", {32, 32}, sparkle(5, kHoney.bottom));

    // The sixth frame is shown between the third and the fourth.
    int number = 0;
    // Played as 1, 2, 3, 6, 4, 5, the turns run 0, 35, 62, 90, 62, 35: up to 90 and back by the
    // same steps.
    for (const double turn : {0, 35, 62, 62, 35, 90}) {
        // The number is raised before use, so the names run from star_01 to star_06.
        atlas.add("star_0" + std::to_string(++number), {43, 40},
                  [turn](Canvas& canvas) { paintStar(canvas, canvas.bounds(), turn); });
    }
}

// The steps include both ends, so four of them give shares of 0, 1/3, 2/3 and 1.
constexpr int kFaceSteps = 4;

/// `open` runs from 1 down to 0, where only the lashes show.
void paintEyes(Canvas& canvas, double open) {
    for (const double x : {11.0, 33.0}) {
        const Point middle{x, 11};
        // The exact comparison holds, because the last step's share is 3 / 3.0, which is precisely
        // 1, and 1 less that is precisely 0.
        if (open == 0) {
            canvas.fill(Path::stroke(arc(middle - Point{0, 5}, 8, 35, 145), 2), kIndigo);
            continue;
        }
        // Only the height follows `open`: 9, 6, then 3 units above and below the middle.
        const Path white = Path::ellipse(middle, 8, 9 * open);
        paintWell(canvas, white, kWhite);
        // The pupil keeps its size and is cut by the white. At the third step the white reaches
        // only 3 units up and down, less than the pupil's radius of 4.8, so the pupil loses its
        // top and bottom.
        canvas.clipped(white, [&](Canvas&) {
            canvas.fill(Path::circle(middle + Point{0, 1}, 4.8), kIndigo);
            canvas.fill(Path::circle(middle - Point{1.6, 0.8}, 1.5), kWhite);
        });
    }
}

void paintMouth(Canvas& canvas, double open) {
    // The corners of the mouth stay at (4, 4) and (26, 4). From shut to open the upper points rise
    // from 8 to 4 and the lower ones sink from 9 to 21.
    const double drop = 9 + 12 * open;
    const Line lips = curve(
        {{4, 4}, {9, 8 - 4 * open}, {21, 8 - 4 * open}, {26, 4}, {23, drop}, {7, drop}, {4, 4}});
    canvas.fill(Path(lips), kCoral.lip);
    canvas.clipped(Path(lips), [&](Canvas&) {
        canvas.fill(Path::circle({15, 18}, 6.5), kCoral.top);
    });
    // Stroked last, so that the outline covers the edge where the inner round was clipped.
    canvas.fill(Path::stroke(lips, 1.6), kCoral.lip);
}

void writeLibrarian(const Output& output) {
    Atlas atlas({182, 44});
    for (int step = 0; step < kFaceSteps; ++step) {
        const double share = step / (kFaceSteps - 1.0);
        const std::string number = std::to_string(step);
        // The two sets run opposite ways: eyes_0 is wide open and eyes_3 shut, while mouth_0 is
        // shut and mouth_3 open.
        atlas.add("eyes_" + number, {44, 22},
                  [=](Canvas& canvas) { paintEyes(canvas, 1 - share); });
        atlas.add("mouth_" + number, {30, 20}, [=](Canvas& canvas) { paintMouth(canvas, share); });
    }
    output.writeAtlas("assets/General/Librarian-sheet", atlas);
}

/// One of four stills of an attempt to put `mover` on `target`: at rest, lifted, carried, and then
/// either landed or refused.
void paintStill(Canvas& canvas, const Disc& mover, const Disc& target, int step) {
    constexpr double kScale = 0.75;
    constexpr Point kLeft{25, 76};
    constexpr Point kRight{75, 76};
    constexpr Point kLift{0, -60};
    constexpr double kPoleHeight = 38;
    const bool allowed = mover.mayLieOn(target);
    // A landed disc rests one scaled step above the foot, since the target lies there already. A
    // refused one stays where the third still had it.
    const Point end = allowed ? kRight - Point{0, kDiscStep * kScale} : kRight + kLift;
    // The step indexes this list directly, so it must be from 0 to 3.
    const Point place = std::array{kLeft, kLeft + kLift, kRight + kLift, end}[step];

    // Called twice, around the poles: first for whole discs, then for just the parts that pass
    // before a pole. The target comes first each time, so that the mover lies over it.
    const auto paintDiscs = [&](bool inFront) {
        for (const auto& entry : {std::pair{target, kRight}, std::pair{mover, place}}) {
            const Painter disc = [&](Canvas&) {
                paintDisc(canvas, entry.first, entry.second, kScale);
            };
            inFront ? paintBeforePole(canvas, entry.first.ring(entry.second, kScale), disc)
                    : disc(canvas);
        }
    };
    paintDiscs(false);
    for (const Point foot : {kLeft, kRight}) {
        paintPole(canvas, foot - Point{0, kPoleHeight}, foot.y + 6, 2.5, kBrass);
    }
    paintDiscs(true);
    if (step == 3) {
        // The mark takes the place above the left pole, which the mover has left by now.
        canvas.fill((allowed ? glyph::check() : glyph::cross()).at(kLeft + kLift, 10),
                    allowed ? kMint.lip : kCoral.bottom);
    }
}

void writeTutorialStills(const Output& output) {
    constexpr int kSteps = 4;
    // Four pages of four stills, 100 by 90 each, fill 400 by 360 when set four by four, which
    // leaves 6 units each way.
    Atlas atlas({406, 366});
    const auto addPage = [&](int page, Disc mover, Disc target) {
        for (int step = 0; step < kSteps; ++step) {
            atlas.add("tutorial0" + std::to_string(page) + "_" + std::to_string(step + 1),
                      {100, 90}, [=](Canvas& canvas) { paintStill(canvas, mover, target, step); });
        }
    };
    // A page names only its two discs. Whether its last still shows a check or a cross follows
    // from mayLieOn.
    addPage(2, {kRedSuit, 4}, {kRedSuit, 5});
    addPage(3, {kGreenSuit, 2}, {kGreenSuit, 6});
    addPage(4, {kRedSuit, 4}, {kBlueSuit, 5});
    addPage(5, {kPurpleSuit, 6}, {kPurpleSuit, 3});
    output.writeAtlas("assets/ContentTutorial/Tutorial-sheet", atlas);
}

}  // namespace

void writeStock(const Output& output) {
    Atlas atlas({1024, 448});
    addBackdrops(atlas);
    addPackAndShopFrames(atlas);
    addGauges(atlas);
    addEffects(atlas);
    output.writeAtlas("assets/General/Stock-sheet", atlas);
    writeLibrarian(output);
    writeTutorialStills(output);
}

}  // namespace kw::art
