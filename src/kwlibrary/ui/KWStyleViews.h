#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "kwlibrary/ui/KWScrollList.h"
#include "kwlibrary/ui/KWStyle.h"
#include "kwlibrary/widgetLibrary/ScrollView.h"
#include "kwlibrary/world/KWParallax.h"

namespace kw {

/// `ScrollListParams` explains the fields.
struct TableViewStyle {
    std::optional<ListOrientation> orientation;
    double xOffset = 0, yOffset = 0;
    bool disableFocus = false;
    std::optional<double> leftBorder, rightBorder, topBorder, bottomBorder;
    double headerPreviousOffSet = 0, headerNextOffSet = 0;
    /// The file that clips the list, and where it lies if not at the focus centre.
    std::optional<std::string> mask;
    std::optional<double> maskX, maskY;
};

/// Whatever a list's cells are made from, under names of their own choosing.
struct CellStyle {
    std::map<std::string, ImageSpec> images;
    std::map<std::string, TextStyle> texts;
    std::map<std::string, ButtonStyle> buttons;
    Value data;
};

using ScrollViewStyle = ScrollViewOptions;
using ParallaxStyle = ParallaxParams;

namespace KWStyle {

struct TableViewParams {
    StyleRef<TableViewStyle> style;
    /// The focus centre.
    double x = centerX(), y = centerY();
    int numItems = 0;
    KWScrollList::ItemCallback itemCallback;
    int initialFocus = 1;
    /// The list scrolls freely if either this or the style says so.
    bool disableFocus = false;
    bool disableLazy = false;
    /// These win over the style's.
    std::optional<double> leftBorder, rightBorder, topBorder, bottomBorder;
    std::function<Ref<Node>(int section)> sectionHeaderCallback;
    std::function<int(int section)> sectionSizeCallback;
    StyleSheetRef styleSheet;
};
/// Null for a style without an orientation.
Ref<ScrollList> newTableView(const TableViewParams& params);

/// The style must be named.
Ref<const CellStyle> getCellStyle(const StyleRef<CellStyle>& style,
                                  const StyleSheetRef& styleSheet = {});

/// The place and the sizes are always the call's, never the style's.
struct ScrollViewParams {
    StyleRef<ScrollViewStyle> style;
    double left = screenLeft(), top = screenTop();
    double width = screenWidth(), height = screenHeight();
    std::optional<double> scrollWidth, scrollHeight;
    StyleSheetRef styleSheet;
};
Ref<ScrollView> newScrollView(const ScrollViewParams& params = {});

struct StyledParallaxParams {
    StyleRef<ParallaxStyle> style;
    StyleSheetRef styleSheet;
};
Ref<KWParallax> newParallax(const StyledParallaxParams& params = {});

}  // namespace KWStyle

}  // namespace kw
