/*
 * Adapts first-version style calls to the current engine: a style is looked up here, stripped of
 * what the first version does not read, and handed on as a record. A lookup without a sheet goes
 * to `defaultSheet_`, which is either configured or filled from the game's sheet on first need.
 * Shadows that a style names are resolved before the hand-over, because the current engine would
 * seek their ids in its own default sheet. The picture and tile calls take a spec instead of a
 * style, so they need no sheet and no state of the service.
 */
#include "kwlibrary/old/style/KWStyleV1.h"

#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWUtil.h"
#include "kwlibrary/old/style/FirstVersionKeys.h"

namespace kw::old {

using namespace KWStyle::internal;

namespace {

// Carries over neither the sheet nor the call's shadow arguments: where those count, `resolveText`
// has already merged them into `style`. `align` is left out too, and `newText` adds it when it
// applies.
KWStyle::TextParams currentParams(const TextParams& params, const TextStyle& style) {
    return {.label = params.label,
            .style = style,
            .value = params.value,
            .stringFormat = params.stringFormat,
            .x = params.x,
            .y = params.y,
            .referencePoint = params.referencePoint,
            .width = params.width,
            .height = params.height};
}

// Suits a rectangle that is placed by its centre: one of 200 by 100 moves to (100, 50), which
// brings its top-left corner to (0, 0).
void putCornerAtOrigin(Node& rect) {
    rect.setPosition(rect.width() / 2, rect.height() / 2);
}

// Half of a pair does not count: a sheet without its info, or a width without a height, describes
// no picture.
bool describesPicture(const ImageSpec& spec) {
    return (isGiven(spec.imageSheet) && isGiven(spec.sheetInfo)) || (spec.width && spec.height);
}

}  // namespace

void KWStyleV1::load() {
    modules().require("widget");
    modules().require(concat(configKW().libPath, "KWParallax"));
    modules().require("kwlibrary.KWText");
    modules().require("kwlibrary.KWStateButton");
}

void KWStyleV1::configureDefaultStyleSheet(const StyleSheetRef& pathOrTable) {
    defaultSheet_ = sheetToConfigure(pathOrTable);
}

// A null answer is not kept, so the game's sheet is asked for again on the next call. Once found
// it stays, and a later change of the game's sheet does not reach this service.
Ref<const StyleSheet> KWStyleV1::defaultStyleSheet() {
    if (!defaultSheet_) defaultSheet_ = gameSheet();
    return defaultSheet_;
}

// `getStyle` comes here both when there is no default sheet and when the sheet lacks the kind. The
// first check deals with the missing sheet, so that the second message can name the one there is.
void KWStyleV1::reportDefaultSheetWithout(std::string_view kind) const {
    checkIn(defaultSheet_ != nullptr, "KWStyle", "getStyleSheet",
            "there is no default style sheet");
    failIn("KWStyle", "getStyleSheet",
           format("default style sheet %s has the value nil in the field %s, expected a table "
                  "instead",
                  identityOf(defaultSheet_.get()), injectiveToString(kind)));
}

TextStyle KWStyleV1::resolveText(const TextParams& params, std::string_view functionName) {
    TextStyle style = styleOf(params, kText, functionName);
    // The call's shadow wins over the style's own, and is sought in the same sheet as the text.
    // The last argument lets a shadow be missing, whereas the text's own style must be found.
    const auto shadow = getStyle(params.shadowStyle ? params.shadowStyle : style.shadowStyle,
                                 params.styleSheet, kText, concat(functionName, " (shadow)"), true);
    // Puts the record in place of the id, or clears it when nothing was found, so that no id is
    // left for the current engine to look up.
    style.shadowStyle = shadow ? StyleRef(*shadow) : StyleRef<TextStyle>();
    if (params.shadowOffset) style.shadowOffset = params.shadowOffset;
    return style;
}

Ref<Label> KWStyleV1::newText(const TextParams& params) {
    const TextStyle style = resolveText(params, "newText");
    auto text = currentParams(params, style);
    // Tests the resolved style, so a shadow whose id was not found counts as none, and the
    // alignment still applies.
    if (!style.shadowStyle) text.align = params.align;
    return KWStyle::newText(text);
}

Ref<Label> KWStyleV1::newMultilineText(const TextParams& params) {
    return KWStyle::newMultilineText(
        currentParams(params, resolveText(params, "newMultilineText")));
}

Ref<Label> KWStyleV1::newAlignedText(const TextParams& params) {
    // Takes the style without `resolveText`, so the `shadowStyle` and `shadowOffset` of the call
    // are not read.
    return KWStyle::newAlignedText(currentParams(params, styleOf(params, kText, "newAlignedText")));
}

Ref<UpdatableText> KWStyleV1::newUpdatableText(const TextParams& params) {
    return KWStyle::newUpdatableText(
        currentParams(params, resolveText(params, "newUpdatableText")));
}

std::optional<Size> KWStyleV1::getImageSize(const ImageSpec& spec) {
    return KWStyle::getImageSize(spec);
}

Ref<Node> KWStyleV1::newImage(const ImageSpec& spec) {
    // A builder wins over the rest of the spec, and its node is returned as it comes, with nothing
    // stripped or checked.
    if (spec.builder) return spec.builder();
    return describesPicture(spec) ? KWStyle::newImage(firstVersionOf(spec)) : nullptr;
}

Ref<Node> KWStyleV1::newBackgroundImage(const ImageSpec& spec) {
    return KWStyle::newBackgroundImage(spec);
}

Ref<TiledImage> KWStyleV1::newTiledImage(const KWStyle::TiledImageParams& params) {
    return KWStyle::newTiledImage({.image = firstVersionOf(params.image),
                                   .width = params.width,
                                   .height = params.height,
                                   .tiling = firstVersionOf(params.tiling)});
}

Ref<TiledSprite> KWStyleV1::newTiledSprite(const KWStyle::TiledSpriteParams& params) {
    return KWStyle::newTiledSprite(params);
}

Ref<StateImage> KWStyleV1::newStateImage(const KWStyle::StateImageParams& params) {
    return KWStyle::newStateImage(params);
}

Ref<Rect> KWStyleV1::newGradient(const KWStyle::GradientParams& params) {
    auto rect = KWStyle::newGradient({.style = styleOf(params, kGradient, "newGradient"),
                                      .width = params.width,
                                      .height = params.height});
    putCornerAtOrigin(*rect);
    return rect;
}

BackgroundStyle KWStyleV1::resolveBackground(const KWStyle::BackgroundParams& params) {
    BackgroundStyle style = styleOf(params, kBackground, "newBackground");
    // The picture is optional, since a background may be a colour alone. `newBox` relies on this
    // method as well, for the background that its style names.
    if (style.image) style.image = firstVersionOf(*style.image);
    style.tiling = firstVersionOf(style.tiling);
    return style;
}

Ref<Node> KWStyleV1::newBackground(const KWStyle::BackgroundParams& params) {
    const BackgroundStyle style = resolveBackground(params);
    // A single picture that keeps its proportions is drawn from its spec alone, so the width and
    // height of the call play no part.
    if (!style.tiled && style.image && style.tiling.constrainScale) return newImage(*style.image);

    auto background =
        KWStyle::newBackground({.style = style, .width = params.width, .height = params.height});
    // Only a plain colour is moved. Pictures, tiled or not, stay where the current engine put
    // them, and the null test covers a style that gives nothing to draw.
    if (background && !style.tiled && !style.image) putCornerAtOrigin(*background);
    return background;
}

}  // namespace kw::old
