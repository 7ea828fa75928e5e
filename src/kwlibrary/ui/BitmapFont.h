#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "kwlibrary/core/KWRequire.h"
#include "platform/scene/Group.h"

namespace kw {

/// A text that a bitmap-font package draws.
class BitmapText : public Group {
public:
    virtual void setText(const std::string& text) = 0;
    virtual void setTextScale(double scale) = 0;
};

struct GlyphonParams {
    std::string fontName;
    double x = 0, y = 0;
    std::string text;
};

/// What is absent is left to the package.
struct GlyphSpacing {
    std::optional<double> charSpacing, spaceWidth;
};

/// The library draws no bitmap fonts itself. A game that wants them defines one of these under
/// `kModulePath`.
class BitmapFontPackage : public Module {
public:
    static constexpr std::string_view kModulePath = "BitmapFontPackage";

    struct FontConfiguration {
        GlyphSpacing spacing;
        GlyphSpacing spacing2x;  ///< For a screen with more pixels than content units.
    };
    std::map<std::string, FontConfiguration> fonts;

    /// A text centred on its position, with centred lines and the glyphs' base line at the top.
    virtual Ref<BitmapText> createText(const GlyphonParams& params, GlyphSpacing spacing) = 0;
};

/// The scale at which a label made at double size is shown: a half on a screen with more pixels
/// than content units, else 1.
double highResolutionScale();

namespace KWUI {

/// Throws when the game has defined no bitmap-font package.
Ref<BitmapText> createGlyphon(const GlyphonParams& params);

}  // namespace KWUI

}  // namespace kw
