/*
 * Builds scroll views, lists and parallax scenes from their styles, and looks up cell styles. The
 * scroll view and the list start from a copy of the caller's options, which named parameters and
 * then style fields overwrite, so the order of the assignments decides which value wins.
 */
#include "kwlibrary/old/style/KWStyleV1.h"

namespace kw::old {

using namespace KWStyle::internal;

Ref<ScrollView> KWStyleV1::newScrollView(const ScrollViewParams& params) {
    const ScrollViewStyle style = styleOf(params, kScrollView, "newScrollView");
    ScrollViewOptions options = params.options;
    options.left = params.left;
    options.top = params.top;
    options.width = params.width;
    options.height = params.height;
    options.backgroundColor = style.backgroundColor;
    options.hideBackground = style.hideBackground;
    options.maskFile = style.maskFile;
    return widget::newScrollView(options);
}

Ref<ScrollList> KWStyleV1::newTableView(const TableViewParams& params) {
    const TableViewStyle style = styleOf(params, kTableView, "newTableView");
    ScrollListParams list = params.options;
    list.numItems = params.numItems;
    list.itemCallback = params.itemCallback;
    list.centerX = params.x;
    list.centerY = params.y;
    list.initialFocus = params.initialFocus;
    list.disableFocus = params.disableFocus;
    list.leftBorder = style.leftBorder;
    list.rightBorder = style.rightBorder;
    list.topBorder = style.topBorder;
    list.bottomBorder = style.bottomBorder;
    // The gaps and the mask are not set above, because `assembleList` takes them from the style.
    // It also gives the null for a style without an orientation.
    return assembleList(style, std::move(list));
}

Ref<const CellStyle> KWStyleV1::getCellStyle(const StyleRef<CellStyle>& styleOrIndex,
                                             const StyleSheetRef& styleSheet) {
    // Without `orFirst`, an omitted style does not become style 1 here.
    return getStyle(styleOrIndex, styleSheet, kCell, "getCellStyle");
}

Ref<KWParallax> KWStyleV1::newParallax(const KWStyle::StyledParallaxParams& params) {
    return make<KWParallax>(styleOf(params, kParallax, "newParallax"));
}

}  // namespace kw::old
