#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Color.h"
#include "platform/render/Font.h"
#include "platform/storage/Files.h"

namespace kw {

class Canvas;
class Texture;
struct TextLayout;

/// A font whose glyphs are pictures, for `TextDef::bitmapFont`.
///
/// It is described by a ".fnt" file: lines of a tag ("info", "common", "page", "char" or "kerning")
/// followed by key=value pairs. The pages are picture files beside it.
class BitmapFont {
public:
    /// Throws when the file or one of its pages cannot be read, or makes no sense.
    explicit BitmapFont(std::string_view file, Directory directory = Directory::Resource);

    /// The font size at which a pixel of the description is a content unit.
    double baseSize() const { return baseSize_; }
    LineMetrics lineMetrics() const { return {base_ / baseSize_, lineHeight_ / baseSize_}; }
    /// The glyphs for one line of UTF-8. A character that the font lacks is left out.
    std::vector<ShapedGlyph> shape(std::string_view text) const;
    /// Draws a text that was laid out in this font, with its top-left corner at `origin`.
    void draw(Canvas& canvas, const TextLayout& text, Vec2 origin, Color tint) const;

private:
    class Line;

    /// In pixels of the description.
    struct Character {
        int page = 0;
        Bounds source;
        Vec2 offset;  ///< From the pen at the top of the line.
        double advance = 0;
    };

    void readCharacter(const Line& line);

    double baseSize_ = 0;
    double lineHeight_ = 0;
    double base_ = 0;
    /// Absent: each page's own.
    std::optional<Size> pageSize_;
    std::map<int, Ref<Texture>> pages_;
    std::vector<Character> characters_;
    std::map<char32_t, std::uint16_t> indexOfCode_;
    std::map<std::pair<char32_t, char32_t>, double> kerning_;
};

/// Once `find` is set, every new text asks it for the bitmap font that goes by its font's name.
/// Null leaves the text to the installed fonts.
struct BitmapFontSlot : virtual Object {
    std::function<Ref<const BitmapFont>(const std::string& name)> find;
};

inline BitmapFontSlot& bitmapFontSlot() {
    return facility<BitmapFontSlot>();
}

}  // namespace kw
