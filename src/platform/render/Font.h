#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/Facilities.h"
#include "platform/base/Geometry.h"
#include "platform/render/Pixels.h"

namespace kw {

enum class Typeface : std::uint8_t { Round, RoundBold, Plain, PlainBold, Fallback, FallbackBold };
inline constexpr std::size_t kTypefaceCount = static_cast<std::size_t>(Typeface::FallbackBold) + 1;

/// The typeface for a font's name. The round one is the game's own and serves any unknown name.
Typeface typefaceNamed(std::string_view name);

struct Glyph {
    Typeface typeface = Typeface::Round;
    std::uint16_t index = 0;
};

/// A glyph within a run of text. Lengths are shares of the font size.
struct ShapedGlyph {
    Glyph glyph;
    std::size_t textOffset = 0;  ///< Of the first byte that it stands for.
    double advance = 0;          ///< Kerning included.
    Vec2 offset;
};

/// Shares of the font size.
struct LineMetrics {
    double ascent = 0;
    double height = 0;
};

/// White at the glyph's coverage, premultiplied.
struct GlyphBitmap {
    Pixels pixels;
    /// Pixels from the pen on the baseline to the top-left corner.
    int left = 0;
    int top = 0;
};

/// The installed fonts, each opened on first use. Metrics are not hinted, so a text measures the
/// same at every scale.
class Fonts : public virtual Object {
public:
    Fonts();
    ~Fonts() override;

    LineMetrics lineMetrics(Typeface typeface);
    /// The glyphs for one line of UTF-8. What the typeface lacks comes from the fall-back.
    std::vector<ShapedGlyph> shape(std::string_view text, Typeface typeface);
    /// Draws a glyph at a font size in pixels, moved right by `shift` of a pixel.
    GlyphBitmap rasterise(Glyph glyph, double pixelSize, double shift);

private:
    class Face;
    Face& face(Typeface typeface);

    std::array<std::unique_ptr<Face>, kTypefaceCount> faces_;
};

inline Fonts& fonts() {
    return facility<Fonts>();
}

}  // namespace kw
