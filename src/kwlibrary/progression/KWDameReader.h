#pragma once

#include <string_view>
#include <vector>

#include "platform/base/Object.h"
#include "platform/base/Value.h"

namespace kw {

/// A map from a level editor. Each `fields` is the editor's own record, untouched. The items point
/// at each other, so a map cannot be copied.
struct DameMap {
    struct Item {
        Value fields;
        /// In the order of the map's links, an item once for each link.
        std::vector<const Item*> linksTo;
        std::vector<const Item*> linksFrom;
    };
    struct Layer {
        Value fields;
        std::vector<Item> items;
    };

    DameMap() = default;
    DameMap(const DameMap&) = delete;
    DameMap& operator=(const DameMap&) = delete;

    Value fields;
    std::vector<Layer> layers;
};

namespace KWDameReader {

inline constexpr std::string_view kModulePath = "kwlibrary.KWDameReader";

/// Reads the module at `path`, whose value is a `Value` of this shape, and joins its items:
///
///     {"layers": [{"items": [{"linkId": 1}, {"linkId": 2}]}], "links": [{"from": 1, "to": 2}]}
///
/// Of two items with one `linkId` the later counts. A link to an item that is not there is left
/// out, with a warning. Throws when there is no such map.
Ref<const DameMap> readFile(std::string_view path);

}  // namespace KWDameReader

}  // namespace kw
