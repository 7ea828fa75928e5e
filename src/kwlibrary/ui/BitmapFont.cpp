/*
 * Makes bitmap-font labels through the package that the game has defined. Where the content scale
 * is above 1 it takes the `spacing2x` values and shows the text at half scale.
 */
#include "kwlibrary/ui/BitmapFont.h"

#include "platform/system/Viewport.h"

namespace kw {
namespace {

bool isHighResolution() {
    return viewport().contentScale() > 1;
}

}  // namespace

double highResolutionScale() {
    return isHighResolution() ? 0.5 : 1;
}

Ref<BitmapText> KWUI::createGlyphon(const GlyphonParams& params) {
    auto* package = require<BitmapFontPackage>(BitmapFontPackage::kModulePath);
    check(package != nullptr, "There is no bitmap-font package");

    GlyphSpacing spacing;
    // A font that the package does not list leaves both spacings absent.
    if (const auto font = package->fonts.find(params.fontName); font != package->fonts.end()) {
        spacing = isHighResolution() ? font->second.spacing2x : font->second.spacing;
    }
    auto text = package->createText(params, spacing);
    text->setScale(highResolutionScale());
    return text;
}

}  // namespace kw
