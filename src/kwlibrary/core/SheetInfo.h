#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "kwlibrary/core/KWRequire.h"
#include "platform/scene/Image.h"

namespace kw {

/// An atlas descriptor: where each named picture lies in the atlas image.
///
/// Descriptors are data. The module "assets.General.General-sheet" is the resource
/// "assets/General/General-sheet.json", which holds `sheetContentWidth`, `sheetContentHeight` and
/// `frames`, a list of records with a `name` and the fields of a `SheetFrame`.
struct SheetInfo {
    const SheetLayout& getSheet() const { return sheet; }
    /// The frame's number, from 1; absent for a name that the atlas lacks.
    std::optional<int> getFrameIndex(std::string_view name) const;

    SheetLayout sheet;
    std::map<std::string, int, std::less<>> frameIndex;
};

/// The registry's finder of descriptors. Null when there is no such file; throws on a damaged one.
Ref<Module> findSheetInfoModule(std::string_view path);

}  // namespace kw
