#include "sheets/Sheets.h"
#include "subjects/Controls.h"
#include "subjects/Disc.h"
#include "subjects/Landscape.h"
#include "subjects/Trinkets.h"

namespace kw::art {
namespace {

constexpr Size kCardSize{109, 246};

Key card(const Canvas& canvas, const Tone& tone) {
    return {canvas.bounds().inset(2, 3, 2, 7), tone, 16, 4};
}

/// From the top down, white lettering stands at 26 (the name), 79 and 97 (the contents) and 149
/// (the stars won), and a key at 197.
Painter packCard(const Tone& tone, const std::vector<Color>& discs) {
    return [=](Canvas& canvas) {
        paintKey(canvas, card(canvas, tone), Look::Released, [&](Rect face) {
            // The sky stays deep for as far down as there is lettering on it.
            canvas.fillAll(
                Paint::linear({0, 95}, {0, 190}, {{0, tone.top}, {1, lit(tone.bottom, 0.3)}}));
            canvas.glow({54.5, 54}, 44, 30, lit(tone.bottom, 0.5).alpha(0.5));
            paintStack(canvas, {54.5, 65.5}, 27, discs);
            paintSparkle(canvas, {22, 50}, 3, kWhite.alpha(0.6));
            paintSparkle(canvas, {88, 58}, 2.2, kWhite.alpha(0.5));

            for (const double radius : {62.0, 50.0, 38.0}) {
                canvas.fill(Path::circle({54.5, 178}, radius), kSunlight.alpha(0.13));
            }
            paintHills(canvas, face.inset(0, 160, 0, 0), tone);
            paintWell(canvas, Path::rect(Rect::around({54.5, 149}, 84, 23), 11.5), tone.lip);
            paintStar(canvas, Rect::around({25, 148.5}, 17, 16));
        });
    };
}

/// Night falls on the card: its name and contents still show, the stars won do not.
void paintLockedCover(Canvas& canvas) {
    const Key key = card(canvas, kDusk);
    const Paint opacity = Paint::linear({0, 103}, {0, 134}, {{0, kWhite.alpha(0.12)}, {1, kWhite}});
    canvas.masked(opacity, [&](Canvas&) {
        paintKey(canvas, key, Look::Released, [&](Rect face) {
            canvas.fillAll(
                Paint::linear({0, 100}, {0, 230}, {{0, kDusk.bottom}, {1, rgb(0x7a6aa6)}}));
            paintHills(canvas, face.inset(0, 200, 0, 0), {kDusk.lip, kDusk.bottom});
        });
    });
    paintPadlock(canvas, {54.5, 131}, 16);
}

}  // namespace

void writePackSelection(const Output& output) {
    const Color ivory = kWhiteSuit.body;
    Atlas atlas({522, 250});
    atlas.addButton("bt_green", {73, 44}, labelKey(kMint));
    atlas.addButton("bt_yellow", {74, 43}, labelKey(kHoney));
    atlas.add("pack_blue", kCardSize, packCard(kOcean, {kRedSuit.body, kYellowSuit.body, ivory}));
    atlas.add("pack_green", kCardSize, packCard(kMeadow, {kYellowSuit.body, ivory, kRedSuit.body}));
    atlas.add("pack_yellow", kCardSize, packCard(kAmber, {kBlueSuit.body, ivory, kGreenSuit.body}));
    atlas.add("pack_locked", kCardSize, paintLockedCover);
    atlas.add("star_on", {43, 40}, goldStar(4));
    output.writeAtlas("assets/ContentPackSelection/ContentPackSelection-sheet", atlas);
}

}  // namespace kw::art
