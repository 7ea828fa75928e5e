/*
 * Reads a text description of a picture font, then shapes and draws text with it. The constructor
 * goes through the description line by line, fills the tables of pages, characters and kerning,
 * and checks them only once all lines are in, so the lines may come in any order. Shaping looks
 * characters up by code and yields advances as shares of the font size; drawing turns the laid-out
 * glyph indices back into pieces of the page pictures. Both divide by the base size, which the
 * constructor leaves above zero or throws.
 */
#include "platform/render/BitmapFont.h"

#include <cmath>
#include <limits>

#include "platform/base/Ascii.h"
#include "platform/base/Format.h"
#include "platform/base/Utf8.h"
#include "platform/render/Canvas.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Texture.h"

namespace kw {

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Cuts off and returns what comes before the first of `stops`, and drops that too.
std::string_view takeUntil(std::string_view& text, std::string_view stops) {
    // Without a stop, `find_first_of` gives npos, so the whole text is taken; the `min` below then
    // keeps the removal within the text.
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

}  // namespace

/// One line of a description. It borrows its text.
class BitmapFont::Line {
public:
    explicit Line(std::string_view text) {
        text = ascii::trim(text);
        tag_ = takeUntil(text, kBlanks);
        // Each round drops at least one character, so even a malformed line ends the loop. From
        // `id=65 x="3 4"` come `id` with `65` and `x` with `3 4`. The blank left after a closing
        // quote is trimmed off the next key.
        while (!text.empty()) {
            const std::string_view key = ascii::trim(takeUntil(text, "="));
            const bool isQuoted = text.starts_with('"');
            if (isQuoted) text.remove_prefix(1);
            // `emplace` keeps the first value when a key is repeated.
            values_.emplace(key, takeUntil(text, isQuoted ? "\"" : kBlanks));
        }
    }

    std::string_view tag() const { return tag_; }

    std::string_view text(std::string_view key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? std::string_view() : found->second;
    }

    /// 0 when it is missing or no number.
    double number(std::string_view key) const { return textToNumber(text(key)).value_or(0); }

    int integer(std::string_view key) const {
        // Casting a double beyond the range of int is undefined, hence the clamp before it.
        constexpr double kLargest = std::numeric_limits<int>::max();
        return static_cast<int>(std::clamp(number(key), -kLargest, kLargest));
    }

private:
    std::string_view tag_;
    std::map<std::string_view, std::string_view> values_;
};

BitmapFont::BitmapFont(std::string_view file, Directory directory) {
    const auto bytes = files().read(file, directory).bytes;
    if (!bytes) fail(concat("Cannot read the bitmap font ", file));
    // Without a slash, npos + 1 wraps to 0 and the folder is empty.
    const std::string_view folder = file.substr(0, file.rfind('/') + 1);

    std::string_view rest = *bytes;
    // Left in place, the mark would stick to the first tag, which would then match none below.
    if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());
    while (!rest.empty()) {
        const Line line(takeUntil(rest, "\n"));
        if (line.tag() == "info") {
            // A negative size stands for the height of the letters and not of their cell.
            baseSize_ = std::abs(line.number("size"));
        } else if (line.tag() == "common") {
            lineHeight_ = line.number("lineHeight");
            base_ = line.number("base");
            const Size size = {line.number("scaleW"), line.number("scaleH")};
            if (size.width > 0 && size.height > 0) pageSize_ = size;
        } else if (line.tag() == "page") {
            pages_[line.integer("id")] =
                textures().open(concat(folder, line.text("file")), directory);
        } else if (line.tag() == "char") {
            readCharacter(line);
        } else if (line.tag() == "kerning") {
            kerning_[{line.integer("first"), line.integer("second")}] = line.number("amount");
        }
    }

    if (baseSize_ == 0) baseSize_ = lineHeight_;
    const auto hasPage = [this](const Character& character) {
        // For an unknown page `[]` inserts a null entry, which fails the check. This is why `draw`
        // can use `at` and dereference the result.
        return pages_[character.page] != nullptr;
    };
    if (lineHeight_ <= 0 || characters_.empty() ||
        !std::all_of(characters_.begin(), characters_.end(), hasPage)) {
        fail(concat("The bitmap font ", file, " is incomplete"));
    }
}

void BitmapFont::readCharacter(const Line& line) {
    check(characters_.size() <= std::numeric_limits<std::uint16_t>::max(),
          "A bitmap font has too many characters");
    // The index is the place that the `push_back` below fills, so it must be taken first. A
    // repeated id leads to the later character.
    indexOfCode_[line.integer("id")] = static_cast<std::uint16_t>(characters_.size());
    const double x = line.number("x");
    const double y = line.number("y");
    characters_.push_back({.page = line.integer("page"),
                           .source = {x, y, x + line.number("width"), y + line.number("height")},
                           .offset = {line.number("xoffset"), line.number("yoffset")},
                           .advance = line.number("xadvance")});
}

std::vector<ShapedGlyph> BitmapFont::shape(std::string_view text) const {
    std::vector<ShapedGlyph> glyphs;
    char32_t previous = 0;
    for (std::size_t place = 0; place < text.size(); place = utf8::next(text, place)) {
        const auto bytes = text.substr(place, utf8::next(text, place) - place);
        const char32_t code = utf8::decode(bytes.substr(0, utf8::kLongestCharacter));
        const auto index = indexOfCode_.find(code);
        // A skipped character leaves `previous` alone, so its neighbours are kerned as if they
        // were adjacent.
        if (index == indexOfCode_.end()) continue;

        // `exchange` hands out the old code while storing the new one; braces evaluate from left
        // to right, so the pair is previous, then current.
        const auto pair = kerning_.find({std::exchange(previous, code), code});
        if (pair != kerning_.end() && !glyphs.empty()) {
            // Kerning moves the current glyph by changing the advance of the one before: an amount
            // of -2 at base size 32 adds -0.0625.
            glyphs.back().advance += pair->second / baseSize_;
        }
        glyphs.push_back({.glyph = {.index = index->second},
                          .textOffset = place,
                          .advance = characters_[index->second].advance / baseSize_});
    }
    return glyphs;
}

void BitmapFont::draw(Canvas& canvas, const TextLayout& text, Vec2 origin, Color tint) const {
    const double scale = text.fontSize / baseSize_;
    for (const PlacedGlyph& placed : text.glyphs) {
        const Character& character = characters_[placed.glyph.index];
        const Bounds& source = character.source;
        // A character without a picture, such as a space, only advances the pen.
        if (source.width() <= 0 || source.height() <= 0) continue;

        const Texture& page = *pages_.at(character.page);
        // The source box is in pixels of the description, so dividing by the described size gives
        // the right shares even if the picture has another resolution.
        const Size size = pageSize_.value_or(page.size());
        // Offsets count from the top of the line, but the pen is on the baseline, so `base_` is
        // subtracted: with base 26, offset 6 and scale 0.5 the picture starts 10 above the pen.
        const Vec2 from = origin + placed.pen + (character.offset - Vec2{0, base_}) * scale;
        const Vec2 to = from + Vec2{source.width(), source.height()} * scale;
        canvas.drawImage(page, {from.x, from.y, to.x, to.y},
                         {source.xMin / size.width, source.yMin / size.height,
                          source.xMax / size.width, source.yMax / size.height},
                         tint);
    }
}

}  // namespace kw
