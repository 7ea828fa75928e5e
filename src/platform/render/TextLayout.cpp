/*
 * Turns a text into glyphs with pen positions. The text is split at line feeds, each paragraph is
 * shaped in one go, and its glyphs are dealt out to lines, each taking as many as fit. Advances
 * are for a font size of 1, so they are compared with the box's width divided by the font size,
 * and multiplied by that size only when glyphs are placed.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>

#include "platform/render/BitmapFont.h"

namespace kw {

namespace {

/// Lets a text fit a box that was made from its own measured width.
constexpr double kRounding = 1e-6;

using Glyphs = std::span<const ShapedGlyph>;
using TextLine = std::vector<ShapedGlyph>;

double widthOf(Glyphs glyphs) {
    double width = 0;
    for (const ShapedGlyph& glyph : glyphs) {
        width += glyph.advance;
    }
    return width;
}

/// How many of `glyphs` go on the next line, the blanks that end it included.
std::size_t countFitting(std::string_view text, Glyphs glyphs, double room) {
    std::size_t lastBreak = 0;
    double width = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const char character = text[glyphs[i].textOffset];
        width += glyphs[i].advance;
        // A blank may stick out, since it is trimmed later. With advances of 1 and a room of 4,
        // `ab cd` overflows at `d` and goes back to the break after the blank, so 3 glyphs are
        // taken. Without a break the word is cut here, and `i > 0` makes sure that the caller's
        // loop moves on.
        if (character != ' ' && width > room + kRounding && i > 0) return lastBreak ? lastBreak : i;
        // A hyphen right after a break is no break itself, so the minus in `from -5` stays with
        // its number.
        const bool isHyphen = character == '-' && i > lastBreak;
        if (character == ' ' || isHyphen) lastBreak = i + 1;
    }
    return glyphs.size();
}

void wrapParagraph(std::string_view text, const TextLayoutDef& def, std::vector<TextLine>& lines) {
    const bool wraps = def.box.width > 0;
    const double room =
        wraps ? def.box.width / def.fontSize : std::numeric_limits<double>::infinity();
    const auto glyphs =
        def.bitmapFont ? def.bitmapFont->shape(text) : fonts().shape(text, def.typeface);
    Glyphs rest = glyphs;
    // An empty paragraph passes through once too, and leaves an empty line.
    do {
        const Glyphs taken = rest.first(countFitting(text, rest, room));
        rest = rest.subspan(taken.size());
        TextLine& line = lines.emplace_back(taken.begin(), taken.end());
        while (wraps && !line.empty() && text[line.back().textOffset] == ' ') {
            line.pop_back();
        }
    } while (!rest.empty());
}

std::vector<TextLine> breakIntoLines(std::string text, const TextLayoutDef& def) {
    std::erase(text, '\r');
    std::replace(text.begin(), text.end(), '\t', ' ');
    std::vector<TextLine> lines;
    // With `<=`, an empty text still has one line, and a text that ends in a line feed has an
    // empty last one.
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        wrapParagraph(std::string_view(text).substr(begin, end - begin), def, lines);
        begin = end + 1;
    }
    return lines;
}

}  // namespace

TextLayout layOutText(std::string_view text, const TextLayoutDef& def) {
    if (!(def.fontSize > 0)) return {.size = def.box};

    const LineMetrics metrics =
        def.bitmapFont ? def.bitmapFont->lineMetrics() : fonts().lineMetrics(def.typeface);
    const double ascent = metrics.ascent * def.fontSize;
    const double lineHeight = metrics.height * def.fontSize;
    auto lines = breakIntoLines(std::string(text), def);
    const auto baselineOf = [&](std::size_t line) {
        return ascent + static_cast<double>(line) * lineHeight;
    };
    // The baseline decides, and the first line stays in any case. With an ascent of 8, a line
    // height of 10 and a box 20 high, the baselines 8 and 18 stay and 28 goes.
    while (def.box.height > 0 && lines.size() > 1 &&
           baselineOf(lines.size() - 1) > def.box.height) {
        lines.pop_back();
    }

    TextLayout layout{
        .fontSize = def.fontSize, .size = def.box, .lineCount = static_cast<int>(lines.size())};
    if (def.box.height <= 0) layout.size.height = layout.lineCount * lineHeight;
    if (def.box.width <= 0) {
        for (const TextLine& line : lines) {
            layout.size.width = std::max(layout.size.width, widthOf(line) * def.fontSize);
        }
    }

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double spare = layout.size.width - widthOf(lines[i]) * def.fontSize;
        Vec2 pen = {spare * def.alignment, baselineOf(i)};
        for (const ShapedGlyph& shaped : lines[i]) {
            layout.glyphs.push_back({shaped.glyph, pen + shaped.offset * def.fontSize});
            pen.x += shaped.advance * def.fontSize;
        }
    }
    return layout;
}

}  // namespace kw
