/*
 * Turns a sheet reference into a style sheet and reports what cannot be found. The header's
 * getStyle goes through getStyleSheet to findSheet, which takes a sheet as it is, loads a path as
 * a module, or falls back to the default sheet kept in the shared Engine. The report functions
 * then decide between throwing, warning and staying silent, depending on whether the sheet was
 * named and the style optional.
 */
#include "kwlibrary/ui/StyleResolution.h"

#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWUtil.h"

namespace kw::KWStyle {
namespace {

constexpr std::string_view kModuleName = "KWStyle";

/// The sheet that a module holds, sharing the module's life; null when it holds none.
Ref<const StyleSheet> sheetIn(const Ref<Module>& module) {
    // A null module passes through the cast as null, so callers need not test for it.
    const auto* holder = dynamic_cast<const ValueModule<StyleSheet>*>(module.get());
    return holder ? Ref<const StyleSheet>(module, &holder->value) : nullptr;
}

}  // namespace

void Engine::load() {
    modules().require("widget");
    for (const char* sibling : {"KWParallax", "KWText", "KWStateButton", "KWScrollList"}) {
        modules().require(concat(configKW().libPath, sibling));
    }
}

void configureDefaultStyleSheet(const StyleSheetRef& pathOrSheet) {
    Engine::shared().defaultSheet = internal::sheetToConfigure(pathOrSheet);
}

Ref<const StyleSheet> defaultStyleSheet() {
    Ref<const StyleSheet>& sheet = Engine::shared().defaultSheet;
    // A null result is looked up again on the next call, so a game sheet defined later is still
    // found.
    if (!sheet) sheet = internal::gameSheet();
    return sheet;
}

namespace internal {

Ref<const StyleSheet> gameSheet() {
    if (!modules().isDefined(StyleSheet::kDefaultModulePath)) return nullptr;
    return sheetIn(modules().require(StyleSheet::kDefaultModulePath));
}

Ref<const StyleSheet> sheetToConfigure(const StyleSheetRef& pathOrSheet) {
    constexpr std::string_view kFunction = "configureDefaultStyleSheet";
    const bool isNamed = !std::holds_alternative<std::monostate>(pathOrSheet);
    // A reference that names nothing must not reach findSheet, which would answer with the current
    // default and let the empty argument pass.
    auto sheet = isNamed ? findSheet(pathOrSheet, kFunction) : nullptr;
    checkIn(sheet != nullptr, kModuleName, kFunction,
            "expected a table or a path, got nil instead");
    return sheet;
}

std::string identityOf(const StyleSheet* sheet) {
    return sheet ? format("table: 0x%x", reinterpret_cast<std::uintptr_t>(sheet)) : "nil";
}

Ref<const StyleSheet> findSheet(const StyleSheetRef& styleSheet, std::string_view functionName) {
    // A null sheet is handed back too; getStyleSheet then reports it under the name nil.
    if (const auto* sheet = std::get_if<Ref<const StyleSheet>>(&styleSheet)) return *sheet;
    const auto* path = std::get_if<std::string>(&styleSheet);
    if (!path) return defaultStyleSheet();

    const auto module = modules().require(*path);
    if (auto sheet = sheetIn(module)) return sheet;
    failIn(kModuleName, functionName,
           format("module path %s returned %s instead of a table", injectiveToString(*path),
                  module ? "another kind of module" : "nil"));
}

void reportMissingKind(const StyleSheetRef& styleSheet, std::string_view kind) {
    std::string sheetName;
    if (const auto* path = std::get_if<std::string>(&styleSheet)) {
        sheetName = concat("loaded from module ", injectiveToString(*path));
    } else if (const auto* sheet = std::get_if<Ref<const StyleSheet>>(&styleSheet)) {
        sheetName = identityOf(sheet->get());
    } else {
        // No error for the default sheet: getStyle can still use a style given as a record, and
        // reports an id that it cannot look up.
        return;
    }
    failIn(kModuleName, "getStyleSheet",
           format("style sheet %s has no field %s", sheetName, injectiveToString(kind)));
}

void reportMissingStyle(const Value& id, std::string_view functionName, bool allowNilStyle) {
    if (id.isNothing()) {
        checkIn(allowNilStyle, kModuleName, functionName, "Trying to apply a style with ID nil");
    } else if (allowNilStyle) {
        // An id that was named but not found is worth a warning even for an optional style,
        // whereas an absent id passes silently.
        warnIn(kModuleName, functionName,
               format("Style Id %s gave rise to non-table style nil", injectiveToString(id)));
    } else {
        failIn(kModuleName, functionName,
               format("Style ID %s gave rise to non-table style nil", injectiveToString(id)));
    }
}

Ref<Node> explained(std::string_view message, const std::function<Ref<Node>()>& build) {
    try {
        return build();
    } catch (const Error& error) {
        fail(concat(message, "\n", error.what()));
    }
}

}  // namespace internal

}  // namespace kw::KWStyle
