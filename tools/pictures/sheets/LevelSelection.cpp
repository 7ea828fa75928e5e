/*
 * Paints the level selection sheet. Each colour category gets a level button and a matching empty
 * star from a single tone, while the won stars and the page arrow are shared by all categories.
 * The painters work from the face that paintKey hands them, so the scenery stays in place on the
 * button.
 */
#include "sheets/Sheets.h"
#include "subjects/Controls.h"
#include "subjects/Glyphs.h"
#include "subjects/Landscape.h"
#include "subjects/Trinkets.h"

namespace kw::art {
namespace {

/// A little landscape. The level's number is written in its sky and its stars rise over its hills.
ButtonPainter levelKey(const Tone& tone) {
    // Captures a copy of the tone, since the painter outlives this call.
    return [=](Canvas& canvas, Look look) {
        const Key key{canvas.bounds().inset(9, 7, 9, 8), tone, 16, 4};
        paintKey(canvas, key, look, [&](Rect face) {
            canvas.fillAll(Paint::linear(face.at(0, 0.3), face.at(0, 0.85),
                                         {{0, tone.top}, {1, tone.bottom}}));
            const Point sun = face.at(0.5, 0.72);
            // The discs overlap, so the inner one looks brighter: 0.13 of light outside, about
            // 0.24 where both lie. The hills are painted afterwards and cover the lower part.
            for (const double radius : {39.0, 31.0}) {
                canvas.fill(Path::circle(sun, radius), kSunlight.alpha(0.13));
            }
            paintHills(canvas, face.inset(0, 72, 0, 0), tone);
            paintSparkle(canvas, face.at(0.15, 0.3), 3, kWhite.alpha(0.5));
            paintSparkle(canvas, face.at(0.85, 0.16), 2.2, kWhite.alpha(0.45));
        });
    };
}

/// A tab that grows out of the right edge of the screen.
void paintPageKey(Canvas& canvas, Look look) {
    // The key extends 14 past the frame's right edge. The arrow is therefore placed by hand at
    // 13.5, near the middle of the visible part, and not at the face's centre.
    const Rect face = paintKey(canvas, {canvas.bounds().inset(3, 4, -14, 5), kIvory, 12}, look);
    paintInk(canvas, glyph::chevronRight().at({13.5, face.center().y}, 8), kIvory);
}

}  // namespace

void writeLevelSelection(const Output& output) {
    constexpr Size kSmallStar{25, 24};
    Atlas atlas({749, 122});
    const auto addCategory = [&](const std::string& color, const Tone& tone) {
        atlas.addButton("bt_stage" + color, {110, 118}, levelKey(tone));
        // The socket is mixed from the category's own tone, to suit the button it lies on.
        atlas.add("star" + color + "_off", kSmallStar, starSocket(mix(tone.top, tone.lip, 0.3)));
    };
    addCategory("blue", kOcean);
    addCategory("green", kMeadow);
    addCategory("yellow", kAmber);
    atlas.addButton("bt_arrow", {22, 70}, paintPageKey);
    atlas.add("star_on", {43, 40}, goldStar(4));
    atlas.add("starsmall_on", kSmallStar, goldStar());
    output.writeAtlas("assets/ContentLevelSelection/ContentLevelSelection-sheet", atlas);
}

}  // namespace kw::art
