/*
 * Paints the settings sheet: a checkbox, the menu key and a wide yellow key without lettering. The
 * checkbox uses the two looks of a button as its two states.
 */
#include "sheets/Sheets.h"
#include "subjects/Controls.h"
#include "subjects/Glyphs.h"

namespace kw::art {
namespace {

/// The pressed frame stands for "on".
void paintCheckbox(Canvas& canvas, Look look) {
    const Rect box = Rect::around(canvas.bounds().center() - Point{0, 0.5}, 26, 25);
    if (look == Look::Pressed) {
        // Painted with the released look although the frame is the pressed one, so that a ticked
        // box stands raised and not pushed in.
        const Rect face = paintKey(canvas, {box, kTeal, 8, 2}, Look::Released);
        paintInk(canvas, glyph::check().at(face.center(), 7.6), kTeal);
    } else {
        paintWell(canvas, Path::rect(box, 8), rgb(0xd9d7e8));
    }
}

}  // namespace

void writeSettings(const Output& output) {
    Atlas atlas({484, 76});
    atlas.addButton("bt_checkbox", {43, 43}, paintCheckbox);
    atlas.addButton("bt_menu", {37, 37}, menuKey());
    atlas.addButton("bt_yellowbig", {155, 72}, [](Canvas& canvas, Look look) {
        paintKey(canvas, {canvas.bounds().inset(2, 7, 2, 4), kHoney, 14, 4}, look);
    });
    output.writeAtlas("assets/ContentSettings/ContentSettings-sheet", atlas);
}

}  // namespace kw::art
