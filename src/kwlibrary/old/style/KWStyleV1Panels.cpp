/*
 * Builds the composite elements: headers, holders, borders, boxes, level bars and page markers.
 * Each builder gets its style through the first-version lookup, strips the pictures in it, and
 * replaces the texts, backgrounds and borders it names with resolved ones. The result goes to the
 * current engine's builder or to a shared assembling function, after which a few builders adjust
 * how the group is anchored or add a child.
 */
#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/old/style/FirstVersionKeys.h"
#include "kwlibrary/old/style/KWStyleV1.h"

namespace kw::old {

using namespace KWStyle::internal;

namespace {

/// The text that a header's or a holder's style asks for.
TextParams captionOf(const auto& style) {
    // `styleSheet` stays unset, which is what sends the lookup of the text and its shadow to the
    // default sheet, even if the call named another sheet for the header or holder.
    return {
        .style = style.text, .shadowStyle = style.shadowText, .shadowOffset = style.shadowOffset};
}

// Handed to `assembleBorder` as the way to size a piece. A side that the piece does not give is
// left as it is, so a piece with only a width of 40 keeps its height.
void resize(Node& image, const BorderPiece& piece) {
    if (piece.width) image.setWidth(*piece.width);
    if (piece.height) image.setHeight(*piece.height);
}

}  // namespace

Ref<Header> KWStyleV1::newHeader(const KWStyle::HeaderParams& params) {
    // Without a style this uses an empty header style, where the other builders here fall back on
    // style 1.
    const auto style = getStyle(params.style ? params.style : HeaderStyle{}, params.styleSheet,
                                kHeader, "newHeader");
    // The style is rebuilt field by field, so that whatever is not listed, such as a box for the
    // text, keeps its default and has no effect. A field that should count must be added here.
    return KWStyle::newHeader(
        {.label = params.label,
         .style = HeaderStyle{.image = firstVersionOf(style->image),
                              .tiled = style->tiled,
                              .tiling = firstVersionOf(style->tiling),
                              .width = style->width,
                              .height = style->height,
                              .text = resolveText(captionOf(*style), "newText"),
                              .xOffset = style->xOffset,
                              .yOffset = style->yOffset},
         .x = params.x,
         .y = params.y,
         .width = params.width,
         .height = params.height});
}

Ref<Holder> KWStyleV1::newHolder(const KWStyle::HolderParams& params) {
    const HolderStyle style = styleOf(params, kHolder, "newHolder");
    auto holder =
        KWStyle::newHolder({.label = params.label,
                            .style = HolderStyle{.image = firstVersionOf(style.image),
                                                 .text = resolveText(captionOf(style), "newText"),
                                                 .xOffset = style.xOffset,
                                                 .yOffset = style.yOffset,
                                                 .referencePoint = style.referencePoint,
                                                 .textWidth = style.textWidth,
                                                 .textHeight = style.textHeight},
                            .x = params.x,
                            .y = params.y});
    // Keeps the bounds of the group, which a long text can widen, from shifting the holder away
    // from the centre of its background.
    holder->anchorChildren = false;
    return holder;
}

Ref<Group> KWStyleV1::newBorder(const KWStyle::BorderParams& params) {
    auto border = assembleBorder(firstVersionOf(styleOf(params, kBorder, "newBorder")),
                                 {params.width, params.height}, resize);
    // Makes x and y refer to the bounding box of the pieces instead of the group's own origin.
    border->anchorChildren = true;
    border->setPosition(params.x, params.y);
    return border;
}

Ref<Box> KWStyleV1::newBox(const KWStyle::BoxParams& params) {
    BoxStyle style = styleOf(params, kBox, "newBox");
    // Goes back in as a full record, so that the current engine has no background id to look up.
    if (style.background) style.background = resolveBackground({.style = style.background});
    // Takes the border out of the style, so that the current engine draws none. The first-version
    // border is inserted below, once the box exists.
    const auto borderStyle = std::exchange(style.border, {});

    auto box = KWStyle::newBox({style, params.x, params.y, params.width, params.height});
    checkIn(box->background != nullptr, "KWStyle", "newBox", "a box needs a background or a color");
    if (borderStyle) {
        // The border becomes a child of the box, so its position of (0, 0) is relative to the box,
        // and `params.x` and `params.y` must not be applied a second time.
        box->border = box->insert(newBorder({borderStyle, 0, 0, params.width, params.height}));
    }
    return box;
}

Ref<LevelBar> KWStyleV1::newLevelBar(const KWStyle::LevelBarParams& params) {
    const LevelBarStyle style = styleOf(params, kLevelBar, "newLevelBar");
    // Only the style of the text is passed, so a shadow can come from that text style alone.
    auto bar = assembleLevelBar({.text = resolveText({.style = style.text}, "newText"),
                                 .background = firstVersionOf(style.background),
                                 .fill = firstVersionOf(style.fill),
                                 .mask = style.mask},
                                params);
    bar->setPercentComplete(params.initialPercent);
    return bar;
}

Ref<PageMarker> KWStyleV1::newPageMarker(const KWStyle::PageMarkerParams& params) {
    const PageMarkerStyle style = styleOf(params, kPageMarker, "newPageMarker");
    // Copies the whole call and replaces only the style, so the other parameters reach the current
    // engine unchanged.
    KWStyle::PageMarkerParams resolved = params;
    resolved.style =
        PageMarkerStyle{firstVersionOf(style.defaultImage), firstVersionOf(style.overImage)};
    return KWStyle::newPageMarker(resolved);
}

}  // namespace kw::old
