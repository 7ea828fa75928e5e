/*
 * Builds lists, scroll views and parallaxes from their styles. For a list, listParams merges the
 * call with the style, and assembleList adds the offsets and the mask and picks the direction. A
 * scroll view starts from the style's options and takes its geometry from the call.
 */
#include "kwlibrary/ui/KWStyleViews.h"

#include "kwlibrary/ui/StyleResolution.h"

namespace kw::KWStyle {
namespace {

using namespace internal;

// Each border falls back to the style's by presence, not by value, so a leftBorder of 0 in the
// call beats 20 in the style. disableFocus is different: false in the call cannot undo true in the
// style.
ScrollListParams listParams(const TableViewParams& params, const TableViewStyle& style) {
    return {.numItems = params.numItems,
            .itemCallback = params.itemCallback,
            .centerX = params.x,
            .centerY = params.y,
            .initialFocus = params.initialFocus,
            .disableFocus = params.disableFocus || style.disableFocus,
            .disableLazy = params.disableLazy,
            .leftBorder = params.leftBorder ? params.leftBorder : style.leftBorder,
            .rightBorder = params.rightBorder ? params.rightBorder : style.rightBorder,
            .topBorder = params.topBorder ? params.topBorder : style.topBorder,
            .bottomBorder = params.bottomBorder ? params.bottomBorder : style.bottomBorder,
            .sectionHeaderCallback = params.sectionHeaderCallback,
            .sectionSizeCallback = params.sectionSizeCallback,
            .headerPreviousOffSet = style.headerPreviousOffSet,
            .headerNextOffSet = style.headerNextOffSet};
}

}  // namespace

Ref<ScrollList> internal::assembleList(const TableViewStyle& style, ScrollListParams params) {
    if (!style.orientation) {
        // A style without an orientation means no list, but one that still places a mask is
        // treated as a mistake and fails.
        check(!style.maskX && !style.maskY,
              "ERROR : KWStyle : newTableView - the style places a mask but has no orientation");
        return nullptr;
    }
    // These three always come from the style and replace what the caller put into params.
    params.xOffset = style.xOffset;
    params.yOffset = style.yOffset;
    params.scrollMaskFile = style.mask;
    auto list = *style.orientation == ListOrientation::Horizontal
                    ? KWScrollList::newHorizontalScrollList(std::move(params))
                    : KWScrollList::newVerticalScrollList(std::move(params));
    // Set after construction, so that a coordinate the style leaves out keeps the list's own
    // value. One can be given without the other.
    list->maskX = style.maskX.value_or(list->maskX);
    list->maskY = style.maskY.value_or(list->maskY);
    return list;
}

Ref<ScrollList> newTableView(const TableViewParams& params) {
    const auto style = styleOf(params, kTableView, "newTableView");
    return assembleList(*style, listParams(params, *style));
}

Ref<const CellStyle> getCellStyle(const StyleRef<CellStyle>& style,
                                  const StyleSheetRef& styleSheet) {
    return getStyle(style, styleSheet, kCell, "getCellStyle");
}

Ref<ScrollView> newScrollView(const ScrollViewParams& params) {
    // A copy, so the changes below do not touch the style that was looked up. The scroll sizes are
    // assigned even when the call leaves them empty, which drops those of the style.
    ScrollViewOptions options = *styleOf(params, kScrollView, "newScrollView");
    options.left = params.left;
    options.top = params.top;
    options.width = params.width;
    options.height = params.height;
    options.scrollWidth = params.scrollWidth;
    options.scrollHeight = params.scrollHeight;
    return widget::newScrollView(options);
}

Ref<KWParallax> newParallax(const StyledParallaxParams& params) {
    return make<KWParallax>(*styleOf(params, kParallax, "newParallax"));
}

}  // namespace kw::KWStyle
