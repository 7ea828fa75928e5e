#include "sheets/Sheets.h"
#include "subjects/Controls.h"
#include "subjects/Glyphs.h"

namespace kw::art {
namespace {

/// A ribbon that starts at the screen's edge and dissolves at its other end, whatever the
/// screen's width.
void paintHeader(Canvas& canvas) {
    const Rect frame = canvas.bounds();
    const Rect band = frame.inset(-8, 1.5, -8, 1.5);
    const Paint dissolve = Paint::linear(frame.at(0.78, 0), frame.at(1, 0),
                                         {{0, kWhite}, {0.5, kWhite.alpha(0.7)}, {1, kClear}});
    canvas.masked(dissolve, [&](Canvas&) {
        canvas.castShadow(Path::rect(band), {kShadow.alpha(0.4), {0, 0.2}, 0.6});
        canvas.fill(Path::rect(band), Paint::vertical(band, kWhite, rgb(0xfff4e6)));
        const Paint trim =
            Paint::linear(frame.at(0, 0), frame.at(1, 0),
                          {{0, rgb(0xf6a395)}, {0.6, kHoney.bottom}, {1, kHoney.top}});
        // The top of the room is as pale as the ribbon, so that edge needs a thread too.
        canvas.fill(Path::rect({band.x, band.y, band.width, 0.5}), trim);
        canvas.fill(Path::rect({band.x, band.bottom() - 1.5, band.width, 1.5}), trim);
    });
}

/// A rail along the top of the frame, which throws a long soft shade on the list beneath it.
void paintRail(Canvas& canvas) {
    const Rect frame = canvas.bounds();
    const Rect rail{0, 0, frame.width, 4};
    canvas.fill(Path::rect(frame), Paint::linear(rail.at(0, 1), frame.at(0, 1),
                                                 {{0, kShadow.alpha(0.15)},
                                                  {0.25, kShadow.alpha(0.06)},
                                                  {1, kShadow.alpha(0)}}));
    canvas.fill(Path::rect(rail), Paint::vertical(rail, kWhite, rgb(0xfff3e4)));
    canvas.fill(Path::rect(rail.inset(0, 3, 0, 0)), rgb(0xf3cf9c));
}

/// Writes the mask of a bar's inner area. The library asks for it by a name with no extension.
void writeBarMask(const Output& output, const std::string& name, Rect bar) {
    // A mask has a black border and sides that are multiples of four.
    Canvas mask(bar.inset(-4), 1);
    mask.fillAll(rgb(0x000000));
    mask.fill(Path::rect(bar, bar.height / 2), kWhite);
    output.writeImage("assets/General/" + name, mask, true);
}

}  // namespace

void writeGeneral(const Output& output) {
    Atlas atlas({911, 64});
    atlas.addButton("bt_back", {27, 40}, iconKey(kTeal, glyph::chevronLeft(), 8.6));
    atlas.addButton("bt_close", {30, 30}, closeKey());
    atlas.addButton("bt_retry", {41, 38}, retryKey());
    atlas.addButton("bt_style1", {86, 31}, labelKey(kIvory));
    atlas.addButton("bt_style2", {118, 31}, labelKey(kHoney));
    atlas.addButton("bt_tutorial", {25, 36}, iconKey(kTeal, glyph::question(), 8.4));
    // The sheet is so full that the two bands must be told where to lie.
    atlas.add({.name = "header", .size = {473, 36}, .paint = paintHeader, .place = Position{0, 0}});
    atlas.add({.name = "sliders", .size = {524, 18}, .paint = paintRail, .place = Position{0, 46}});
    output.writeAtlas("assets/General/General-sheet", atlas);

    writeBarMask(output, "mask_life_bar", {0, 0, 120, 16});
    writeBarMask(output, "mask_loading_bar", {0, 0, 200, 20});
}

}  // namespace kw::art
