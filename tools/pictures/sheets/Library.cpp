/*
 * Writes the pictures of the shared library: a loading sheet, a feedback sheet and a single close
 * button. Unlike most atlases of the screens, both sheets give every frame a fixed place, so a
 * change of size must be checked against the neighbours by hand.
 */
#include "sheets/Sheets.h"
#include "subjects/Controls.h"
#include "subjects/Glyphs.h"
#include "subjects/Trinkets.h"

namespace kw::art {
namespace {

// The frames show 0, 1, 2 and 3 lit dots, so there is one dot fewer than there are steps.
constexpr int kLoadingSteps = 4;

/// The word and its three dots, of which `litDots` are lit.
void paintLoading(Canvas& canvas, int litDots) {
    const Rect body = canvas.bounds().inset(1.5, 0.5, 1.5, 2.5);
    const double middle = paintKey(canvas, {body, kIvory, 11, 1.5}, Look::Released).center().y;
    paintInk(canvas, Path::text("LOADING", 8.2).moved({32, middle}), kIvory);
    // The dots stand at 61, 68 and 75. Those before `litDots` are teal and the rest grey.
    for (int dot = 0; dot < kLoadingSteps - 1; ++dot) {
        canvas.fill(Path::circle({61.0 + 7 * dot, middle}, 2.5),
                    dot < litDots ? kTeal.bottom : kMist.bottom);
    }
}

void writeLoading(const Output& output) {
    Atlas atlas({86, 110});
    for (int step = 0; step < kLoadingSteps; ++step) {
        // Frames are 26 high and 28 apart, so the last one runs from 84 to 110 and ends exactly at
        // the sheet's lower edge. Another step needs a taller sheet.
        atlas.add({.name = "loading" + std::to_string(step + 1),
                   .size = {86, 26},
                   .paint = [step](Canvas& canvas) { paintLoading(canvas, step); },
                   .place = Position{0, 28 * step}});
    }
    output.writeAtlas("kwlibrary/KWAssets/KWContentLoading/KWContentLoading-sheet", atlas);
}

// The panel, the keys and the stars form three columns at 4, 260 and 350, with gaps of 4 between
// them.
void writeFeedback(const Output& output) {
    Atlas atlas({388, 180});
    const auto add = [&](const char* name, Position place, Size size, Painter paint) {
        atlas.add({.name = name, .size = size, .paint = std::move(paint), .place = place});
    };
    // Adds one look of a key at a time, as each look has its own fixed row. Rows are 42 apart for
    // keys 38 high.
    const auto addKey = [&](const char* name, int y, const Tone& tone, Look look) {
        add(name, {260, y}, {86, 38}, [=](Canvas& canvas) { labelKey(tone)(canvas, look); });
    };

    add("box_rating", {4, 4}, {252, 172}, [](Canvas& canvas) {
        // Its title may be 240 units wide, so the panel has no rim.
        paintKey(canvas, {keyBody(canvas.bounds()), kIvory, 16}, Look::Released);
    });
    addKey("bt_rategray_notpressed", 130, kMist, Look::Released);
    addKey("bt_rategray_pressed", 88, kMist, Look::Pressed);
    addKey("bt_rateyellow_notpressed", 46, kHoney, Look::Released);
    addKey("bt_rateyellow_pressed", 4, kHoney, Look::Pressed);
    add("ratingstar_off", {350, 40}, {34, 32}, starSocket(rgb(0xd9d7e8)));
    add("ratingstar_on", {350, 4}, {34, 32}, goldStar());
    output.writeAtlas("kwlibrary/KWAssets/KWContentFeedback/KWContentFeedback-sheet", atlas);
}

}  // namespace

void writeLibrary(const Output& output) {
    writeLoading(output);
    writeFeedback(output);
    // A lone picture has only one look, so the key's painter is called at once with the released
    // one.
    output.writePicture(
        "kwlibrary/KWAssets/KWClose_button", {0, 0, 44, 44},
        [](Canvas& canvas) { roundKey(kCoral, glyph::cross(), 10)(canvas, Look::Released); },
        false);
}

}  // namespace kw::art
