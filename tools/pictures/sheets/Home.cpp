/*
 * Paints the home screen's sheet and its background. Keys, stick pieces, floating islands and the
 * title are collected in one atlas, which is trimmed and written once everything has been added.
 * The keys are painted in their own frame's coordinates, while the islands use those of the world
 * that the background shows as well. A piece is split into a back and a front frame, so that a
 * stick can stand between them.
 */
#include "sheets/Sheets.h"
#include "subjects/Controls.h"
#include "subjects/Disc.h"
#include "subjects/Landscape.h"

namespace kw::art {
namespace {

constexpr int kMoreGamesFrames = 7;
// Shared by the sticks and the holes of the rings. A hole is 0.3 wider, 2.6 against 2.3, so the
// ring clears the stick.
constexpr double kStickRadius = 2.3;

/// One great disc, with a play sign on top and room for the label on its rim.
void paintStartKey(Canvas& canvas, Look look) {
    // The foot stays put in both looks. The centre lies half a thickness above it, at 62 when
    // released and 65 when pressed, so pressing sinks the top by 6 while the base and its shadow
    // keep their place.
    constexpr double kFootY = 91;
    const double thickness = look == Look::Pressed ? 52 : 58;
    const Ring ring{.center = {71.5, kFootY - thickness / 2},
                    .radius = 66,
                    .thickness = thickness,
                    .rounding = 11,
                    .tilt = 0.35,
                    .color = look == Look::Pressed ? rgb(0x6cc2f0) : rgb(0x84d4fa)};
    canvas.castShadow(Path::ellipse({72.5, kFootY + 3.5}, 64, 18), {kShadow.alpha(0.42), {}, 1.6});
    paintRing(canvas, ring);

    // The dish and the sign are placed from the ring's top and so sink with it. The dish takes the
    // ring's tilt, 47 across by 16.45 deep, to lie flat on the disc.
    const Path dish = Path::ellipse(ring.top() + Point{0, 1}, 47, 47 * ring.tilt);
    paintWell(canvas, dish, mix(ring.color, kOcean.top, 0.5));
    const Path sign = glyph::play().scaled(20, 11.5).moved(ring.top() + Point{1, -0.4});
    canvas.castShadow(sign, {kIndigo.alpha(0.55), {0.8, 3.2}, 1});
    // The same sign, 2.2 lower and painted first, shows beneath the white one as its thickness.
    canvas.fill(sign.moved({0, 2.2}), kIvory.lip);
    canvas.fill(sign, Paint::vertical(sign.bounds(), kWhite, kIvory.bottom));
}

/// A tab at the left edge of the screen, across which a gleam has come a share `gleam` of the way.
/// It hides the plain key that lies beneath it.
void paintMoreGames(Canvas& canvas, Look look, double gleam) {
    // The key starts 12 units left of the frame, so its rounded left end is cut off and it seems
    // to come out of the screen's edge.
    const Key key{{-12, 4.5, 98.5, 31.5}, kIvory};

    const Rect face = paintKey(canvas, key, look, [&](Rect area) {
        // The band reaches 16 to either side of its middle. At 0 it ends left of the picture and
        // at 1 it begins just past the key's right end at 86.5, so neither the first nor the last
        // frame shows any gleam. A wider band or key needs a wider range here.
        const double middle = std::lerp(-24, 112, gleam);
        const Color gold = kHoney.bottom;
        canvas.fill(
            Path::rect(area),
            Paint::linear({middle - 16, 11}, {middle + 16, 23},
                          {{0, gold.alpha(0)}, {0.5, gold.alpha(0.75)}, {1, gold.alpha(0)}}));
    });

    // Icon and label take their height from the face that paintKey returns, so they follow the key
    // in either look.
    const Point icon{20, face.center().y};
    // One full sine wave over the sweep: the gamepad is level at 0, 0.5 and 1 and leans to
    // opposite sides in between, so the last frame joins the first without a jump.
    const double wiggle = 14 * std::sin(2 * kPi * gleam);
    paintInk(canvas, glyph::gamepad().rotated(wiggle).at(icon, 12), kIvory);
    paintInk(canvas,
             Path::text("MORE", 8.2).moved({58, icon.y - 5.4}) +
                 Path::text("GAMES", 8.2).moved({58, icon.y + 5.4}),
             kIvory);
}

/// A tab at the right edge of the screen.
void paintNoAds(Canvas& canvas, Look look) {
    // The key runs to 94 in a frame 80 wide, which cuts off its right end at the screen's edge.
    const double middle = paintKey(canvas, {{2, 1, 92, 31.5}, kIvory}, look).center().y;
    // Drawn with a radius of 1 about the origin and scaled by 6.8 below, which makes the 0.32
    // stroke about 2.2 thick.
    const Path ban =
        Path::stroke(arc({}, 1, 0, 360), 0.32) + Path::stroke({polar(1, 225), polar(1, 45)}, 0.32);
    canvas.fill(ban.at({17, middle}, 6.8), kCoral.bottom);
    paintInk(canvas, Path::text("NO ADS", 9.6).moved({53, middle}), kIvory);
}

/// Its label is large and has a descender, so the face takes all the height there is.
void paintShopKey(Canvas& canvas, Look look) {
    const Rect face =
        paintKey(canvas, {canvas.bounds().inset(1.5, 0.5, 1.5, 0.5), kHoney, 11, 2}, look);
    paintInk(canvas, glyph::basket().at(face.at(0.82, 0.5), 11.5), kHoney);
}

// The "more games" key is added frame by frame, because its released look is an animation and its
// pressed look a single picture.
void addKeys(Atlas& atlas) {
    atlas.addButton("bt_config", {56, 53}, roundKey(kTeal, glyph::gear(), 14));
    atlas.addButton("bt_fb", {56, 53}, roundKey(kTeal, glyph::people(), 12));
    atlas.addButton("bt_noads", {80, 35}, paintNoAds);
    atlas.addButton("bt_shop", {130, 44}, paintShopKey);
    atlas.addButton("bt_start", {143, 117}, paintStartKey);

    // The painter is kept in the atlas, so it captures the look and the gleam by value.
    const auto addMoreGames = [&](const std::string& name, Look look, double gleam) {
        atlas.add({name,
                   {89, 38},
                   [=](Canvas& canvas) { paintMoreGames(canvas, look, gleam); },
                   Trim{.source = {88, 38}}});
    };
    // Frames are named from 01 to 07 and their gleam runs from 0 to 1 in sixths. The 1.0 keeps the
    // division from being done in whole numbers, which would give 0 for all but the last frame.
    for (int step = 0; step < kMoreGamesFrames; ++step) {
        addMoreGames("bt_moregames0" + std::to_string(step + 1) + "_notpressed", Look::Released,
                     step / (kMoreGamesFrames - 1.0));
    }
    addMoreGames("bt_moregames_pressed", Look::Pressed, 0);
}

/// A small ring in two frames, which the screen puts behind and before a stick.
struct Piece {
    std::string name;
    Size picture;
    // Rows of the picture, counted from its top, that the back frame keeps.
    int backHeight;
    // The row at which the front frame begins. It lies above the end of the back frame, so the two
    // overlap.
    int frontTop;
    Color color;
    int backLowered = 0;  ///< How much lower than the front the screen places the back.
};

// Both frames hold the same ring, cut to different rows. For a picture of 25 by 9 with a back
// height of 3 and a front top of 1, the back keeps rows 0 to 2 and the front rows 1 to 8.
void addPiece(Atlas& atlas, const Piece& piece) {
    const auto [width, height] = piece.picture;
    // A lowered back needs free space at the top: for a picture 15 high and lowered by 1, the
    // front fills 1 to 15 and the back 0 to 14. Once the screen has moved the back down by 1, the
    // two meet. The factor 1.0 avoids a narrowing conversion inside the braces.
    const Rect box = Rect{0, 0, 1.0 * width, 1.0 * height}.inset(0, piece.backLowered, 0, 0);
    const Ring front = ringFilling(box, kStickRadius + 0.3, piece.color);
    const Ring back =
        ringFilling(box.moved({0, -1.0 * piece.backLowered}), front.holeRadius, piece.color);

    atlas.add({piece.name + "_back",
               {width, piece.backHeight},
               [back](Canvas& canvas) { paintRing(canvas, back); },
               Trim{.source = piece.picture}});
    atlas.add({piece.name + "_front",
               {width, height - piece.frontTop},
               [front](Canvas& canvas) {
                   // This frame lies over the stick, so its ring is painted through
                   // paintBeforePole and not straight onto the canvas as the back is.
                   paintBeforePole(canvas, front, [&](Canvas&) { paintRing(canvas, front); });
               },
               Trim{{0, piece.frontTop}, piece.picture}});
}

void addPieces(Atlas& atlas) {
    addPiece(atlas, {"piece_whitesmall", {14, 6}, 2, 0, kWhiteSuit.body});
    addPiece(atlas, {"piece_whitesmalldark", {18, 7}, 2, 0, rgb(0xd9d8ee)});
    addPiece(atlas, {"piece_whitesmedium", {25, 9}, 3, 1, kWhiteSuit.body});
    addPiece(atlas, {"piece_yellowbig", {40, 15}, 4, 2, rgb(0xffbd3a), 1});
    addPiece(atlas, {"piece_yellowmedium", {29, 11}, 3, 1, rgb(0xfff0b0)});
    addPiece(atlas, {"piece_yellowsmall", {22, 10}, 3, 1, rgb(0xffd23f)});
    // Shown whole, so it needs no back and front.
    atlas.add("orangepiece", {84, 57}, [](Canvas& canvas) {
        paintRing(canvas, {canvas.bounds().center(), 41, 28, 12, 9, 0.45, rgb(0xff9a45)});
    });

    // The pole is centred in a frame 5 wide and spans 0.2 to 4.8, which leaves room for its soft
    // edges. Its length follows the frame's height: 20.3 for the brown stick and 23.3 for the pink
    // one.
    const auto stick = [](Color color) {
        return [color](Canvas& canvas) {
            paintPole(canvas, {2.5, 0.2}, canvas.bounds().height - 0.7, kStickRadius, color);
        };
    };
    atlas.add("stick_brown", {5, 21}, stick(rgb(0xb9835a)));
    atlas.add({"stick_pink", {5, 24}, stick(rgb(0xf48aa4)), Trim{.source = {6, 24}}});
}

/// The floating islands, each cut from its place in the world.
void addPlatforms(Atlas& atlas) {
    constexpr Color kGrass = rgb(0x98d8a2);
    constexpr Color kLeaves = rgb(0x62ba92);
    constexpr Color kBlossom = rgb(0xf9a9bc);
    // Painters use world coordinates. The offset and size choose the part of the world that the
    // frame keeps, and the trim records the whole world as the source, so the game can put the
    // island back in its place.
    const auto add = [&](const char* name, Position offset, Size size, Painter paint) {
        const Size world{static_cast<int>(kWorld.width), static_cast<int>(kWorld.height)};
        atlas.add({name, size, std::move(paint), Trim{offset, world}});
    };

    // The frame shows x from 32 to 116 and y from 110 to 248. Whatever is moved or added must stay
    // inside that window or it is cut off.
    add("platform_pink", {32, 110}, {84, 138}, [=](Canvas& canvas) {
        paintIsland(canvas, {{74, 116.5}, 39, 92, kBlossom, 5});
        paintPebble(canvas, {84, 220}, 6, 2);
        paintPebble(canvas, {66, 236}, 3.6, 3);
        paintPebble(canvas, {48, 198}, 3.2, 4);
    });
    add("platform_brown", {418, 128}, {62, 81}, [](Canvas& canvas) {
        paintIsland(canvas, {{449, 133}, 29, 56, rgb(0xdcae7e), 8});
        paintPebble(canvas, {442, 200}, 3.8, 6);
        paintPebble(canvas, {465, 184}, 2.6, 7);
    });
    // The island comes first, so that the trees stand on it and cover its top.
    add("platform_green01", {132, 104}, {40, 45}, [=](Canvas& canvas) {
        paintIsland(canvas, {{152, 123}, 18, 24, kGrass, 9});
        paintCypress(canvas, {145, 123}, 18, kLeaves);
        paintTree(canvas, {157, 124}, 15, kBlossom);
    });
    add("platform_green02", {525, 150}, {39, 42}, [=](Canvas& canvas) {
        paintIsland(canvas, {{544.5, 168}, 17.5, 23, kGrass, 10});
        paintTree(canvas, {544, 168.5}, 18, kLeaves);
    });
    add("platform_yellow", {471, 90}, {55, 51}, [](Canvas& canvas) {
        paintIsland(canvas, {{498.5, 115}, 25, 25, rgb(0xf8d778), 11});
        paintTree(canvas, {492, 115.5}, 17, rgb(0xf9a95c));
        paintCypress(canvas, {506, 116}, 14, rgb(0xf08a6a));
    });
}

}  // namespace

void writeHome(const Output& output) {
    Atlas atlas({595, 255});
    addKeys(atlas);
    addPieces(atlas);
    addPlatforms(atlas);
    atlas.add("title", {190, 59},
              [](Canvas& canvas) { paintTitle(canvas, canvas.bounds().center()); });
    // Runs after the last frame has been added and before the sheet is written.
    atlas.trimAll();
    output.writeAtlas("assets/ContentHome/ContentHome-sheet", atlas);
    output.writePicture("assets/ContentHome/bg", kWorld, paintDawn, true);
}

}  // namespace kw::art
