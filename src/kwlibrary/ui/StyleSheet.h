#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "kwlibrary/core/KWRequire.h"
#include "kwlibrary/ui/KWStylePanels.h"
#include "kwlibrary/ui/KWStyleViews.h"

namespace kw {

/// The styles of one kind by id; absent in a sheet that lacks the kind.
template <class Style>
using StyleTable = std::optional<std::map<Value, Style>>;

struct StyleSheet {
    /// The module that holds the default sheet, unless another has been configured.
    static constexpr std::string_view kDefaultModulePath = "KWStyleConfig";

    StyleTable<TextStyle> text;
    StyleTable<GradientStyle> gradient;
    StyleTable<BackgroundStyle> background;
    StyleTable<BorderStyle> border;
    StyleTable<BoxStyle> box;
    StyleTable<ButtonStyle> buttons;
    StyleTable<HeaderStyle> header;
    StyleTable<HolderStyle> holder;
    StyleTable<LevelBarStyle> levelBar;
    StyleTable<PageMarkerStyle> pageMarker;
    StyleTable<CellStyle> cell;
    StyleTable<ScrollViewStyle> scrollView;
    StyleTable<TableViewStyle> tableView;
    StyleTable<ParallaxStyle> parallax;
};

namespace KWStyle {

/// Takes a sheet or its module path. When that is no sheet it throws, and the default stays.
void configureDefaultStyleSheet(const StyleSheetRef& pathOrSheet);
/// Null while none has been configured and the game has defined none.
Ref<const StyleSheet> defaultStyleSheet();

/// The engine's module, whose only state is the default sheet.
class Engine : public Service<Engine> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWStyle";

    Ref<const StyleSheet> defaultSheet;

private:
    void load() override;
};

}  // namespace KWStyle

}  // namespace kw
