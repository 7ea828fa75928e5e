#include "kwlibrary/ui/KWStyleViews.h"

#include "kwlibrary/ui/StyleResolution.h"

namespace kw::KWStyle {
namespace {

using namespace internal;

ScrollListParams listParams(const TableViewParams& params, const TableViewStyle& style) {
    return {.numItems = params.numItems,
            .itemCallback = params.itemCallback,
            .centerX = params.x,
            .centerY = params.y,
            .initialFocus = params.initialFocus,
            .disableFocus = params.disableFocus || style.disableFocus,
            .disableLazy = params.disableLazy,
            .xOffset = style.xOffset,
            .yOffset = style.yOffset,
            .leftBorder = params.leftBorder ? params.leftBorder : style.leftBorder,
            .rightBorder = params.rightBorder ? params.rightBorder : style.rightBorder,
            .topBorder = params.topBorder ? params.topBorder : style.topBorder,
            .bottomBorder = params.bottomBorder ? params.bottomBorder : style.bottomBorder,
            .scrollMaskFile = style.mask,
            .sectionHeaderCallback = params.sectionHeaderCallback,
            .sectionSizeCallback = params.sectionSizeCallback,
            .headerPreviousOffSet = style.headerPreviousOffSet,
            .headerNextOffSet = style.headerNextOffSet};
}

}  // namespace

Ref<ScrollList> newTableView(const TableViewParams& params) {
    const auto style = styleOf(params, kTableView, "newTableView");
    if (!style->orientation) {
        check(!style->maskX && !style->maskY,
              "ERROR : KWStyle : newTableView - the style places a mask but has no orientation");
        return nullptr;
    }
    auto list = *style->orientation == ListOrientation::Horizontal
                    ? KWScrollList::newHorizontalScrollList(listParams(params, *style))
                    : KWScrollList::newVerticalScrollList(listParams(params, *style));
    list->maskX = style->maskX.value_or(list->maskX);
    list->maskY = style->maskY.value_or(list->maskY);
    return list;
}

Ref<const CellStyle> getCellStyle(const StyleRef<CellStyle>& style,
                                  const StyleSheetRef& styleSheet) {
    return getStyle(style, styleSheet, kCell, "getCellStyle");
}

Ref<ScrollView> newScrollView(const ScrollViewParams& params) {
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
