/*
 * Paints a check and a cross as round keys that differ only in tone and glyph, and writes both to
 * one sheet.
 */
#include "sheets/Sheets.h"
#include "subjects/Controls.h"
#include "subjects/Glyphs.h"

namespace kw::art {
namespace {

/// A round badge, in the 38 units that both marks' pictures are wide.
Painter badge(const Tone& tone, const Path& mark) {
    return [=](Canvas& canvas) {
        // The body is 30.5 high; less the lip of 1.5, the face is 29 by 29, which the radius of
        // 14.5 makes a circle.
        const Rect face = paintKey(canvas, {{4.5, 4, 29, 30.5}, tone, 14.5, 1.5}, Look::Released);
        paintInk(canvas, mark.at(face.center(), 8.2), tone);
    };
}

}  // namespace

void writeTutorial(const Output& output) {
    constexpr Tone kApproval{rgb(0x55c27a), rgb(0x2f9f62), rgb(0x217a52), kWhite};
    Atlas atlas({90, 46});
    atlas.add(
        {"tutorial_correct", {40, 38}, badge(kApproval, glyph::check()), Trim{.source = {38, 38}}});
    atlas.add("tutorial_wrong", {38, 38}, badge(kCoral, glyph::cross()));
    atlas.trimAll();
    output.writeAtlas("assets/ContentTutorial/ContentTutorial-sheet", atlas);
}

}  // namespace kw::art
