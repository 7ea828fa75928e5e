#pragma once

#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/render/Font.h"

namespace kw {

class BitmapFont;

struct TextLayoutDef {
    Typeface typeface = Typeface::Round;
    /// Takes the place of the typeface.
    const BitmapFont* bitmapFont = nullptr;
    double fontSize = 0;
    /// A width of 0 never wraps; a height of 0 fits the lines. Lines below the box are left out.
    Size box;
    /// The share of a line's spare room that lies to its left.
    double alignment = 0;
};

struct PlacedGlyph {
    Glyph glyph;
    Vec2 pen;  ///< On the baseline, from the top-left corner of the text.
};

/// A text broken into lines, in content units.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    double fontSize = 0;
    Size size;
    int lineCount = 0;
};

/// Lines break at line feeds and, to fit the box, at blanks, after hyphens, or within a word that
/// is too long for a line of its own.
TextLayout layOutText(std::string_view text, const TextLayoutDef& def);

}  // namespace kw
