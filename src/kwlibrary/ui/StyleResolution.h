#pragma once

#include <string_view>

#include "kwlibrary/ui/StyleSheet.h"

/// How the factories of the style engine find their styles, and the steps that they share with its
/// first version. Not for use by screens.
namespace kw::KWStyle::internal {

/// One of a sheet's tables, with the name that messages give it.
template <class Style>
struct Kind {
    StyleTable<Style> StyleSheet::*table;
    std::string_view name;
};

inline constexpr Kind<TextStyle> kText = {&StyleSheet::text, "text"};
inline constexpr Kind<GradientStyle> kGradient = {&StyleSheet::gradient, "gradient"};
inline constexpr Kind<BackgroundStyle> kBackground = {&StyleSheet::background, "background"};
inline constexpr Kind<BorderStyle> kBorder = {&StyleSheet::border, "border"};
inline constexpr Kind<BoxStyle> kBox = {&StyleSheet::box, "box"};
inline constexpr Kind<ButtonStyle> kButtons = {&StyleSheet::buttons, "buttons"};
inline constexpr Kind<HeaderStyle> kHeader = {&StyleSheet::header, "header"};
inline constexpr Kind<HolderStyle> kHolder = {&StyleSheet::holder, "holder"};
inline constexpr Kind<LevelBarStyle> kLevelBar = {&StyleSheet::levelBar, "levelBar"};
inline constexpr Kind<PageMarkerStyle> kPageMarker = {&StyleSheet::pageMarker, "pageMarker"};
inline constexpr Kind<CellStyle> kCell = {&StyleSheet::cell, "cell"};
inline constexpr Kind<ScrollViewStyle> kScrollView = {&StyleSheet::scrollView, "scrollView"};
inline constexpr Kind<TableViewStyle> kTableView = {&StyleSheet::tableView, "tableView"};
inline constexpr Kind<ParallaxStyle> kParallax = {&StyleSheet::parallax, "parallax"};

/// What a factory takes when its call names no style.
template <class Style>
StyleRef<Style> orFirst(const StyleRef<Style>& style) {
    return style ? style : StyleRef<Style>(1);
}

/// The sheet that the game has defined as its default one, or null.
Ref<const StyleSheet> gameSheet();
/// The sheet that `configureDefaultStyleSheet` was handed. Throws when that is none.
Ref<const StyleSheet> sheetToConfigure(const StyleSheetRef& pathOrSheet);
/// How messages name a sheet that has no path.
std::string identityOf(const StyleSheet* sheet);

/// The chosen sheet; null when that is the default one and there is none yet.
Ref<const StyleSheet> findSheet(const StyleSheetRef& styleSheet, std::string_view functionName);
/// Throws, unless the sheet is the default one: that need not have a kind until an id is looked up.
void reportMissingKind(const StyleSheetRef& styleSheet, std::string_view kind);
/// Throws; for an optional style it only warns, and not even that when none was named.
void reportMissingStyle(const Value& id, std::string_view functionName, bool allowNilStyle);

/// The chosen sheet's table of one kind, or null.
template <class Style>
Ref<const std::map<Value, Style>> getStyleSheet(const StyleSheetRef& styleSheet, Kind<Style> kind) {
    const auto sheet = findSheet(styleSheet, "getStyleSheet");
    if (sheet && *sheet.*kind.table) return {sheet, &*(*sheet.*kind.table)};
    reportMissingKind(styleSheet, kind.name);
    return nullptr;
}

/// Never null, unless `allowNilStyle` is set.
template <class Style>
Ref<const Style> getStyle(const StyleRef<Style>& style, const StyleSheetRef& styleSheet,
                          Kind<Style> kind, std::string_view functionName,
                          bool allowNilStyle = false) {
    const auto table = getStyleSheet(styleSheet, kind);
    if (auto record = style.record()) return record;
    if (table && table->contains(style.id())) return {table, &table->at(style.id())};
    reportMissingStyle(style.id(), functionName, allowNilStyle);
    return nullptr;
}

/// The style that a factory's parameters name, style 1 if they name none.
template <class Style>
Ref<const Style> styleOf(const auto& params, Kind<Style> kind, std::string_view functionName) {
    return getStyle(orFirst(params.style), params.styleSheet, kind, functionName);
}

/// False for a source that was left empty.
template <class Loaded>
bool isGiven(const std::variant<std::string, Loaded>& source) {
    const auto* path = std::get_if<std::string>(&source);
    return path ? !path->empty() : std::get<Loaded>(source) != nullptr;
}

/// Runs `build`. A failure is thrown again with `message` on a line above it.
Ref<Node> explained(std::string_view message, const std::function<Ref<Node>()>& build);

/// Gives a scaled border piece the lengths that it names.
using PieceStretcher = void (*)(Node& image, const BorderPiece& piece);
/// A border of that size around the origin.
Ref<Group> assembleBorder(const BorderStyle& style, Size size, PieceStretcher stretch);
/// A level bar that is placed and named, but has not been given a percentage yet.
Ref<LevelBar> assembleLevelBar(const LevelBarStyle& style, const LevelBarParams& params);
/// A list with the style's orientation, gaps and mask; null for a style without an orientation.
Ref<ScrollList> assembleList(const TableViewStyle& style, ScrollListParams params);

}  // namespace kw::KWStyle::internal
