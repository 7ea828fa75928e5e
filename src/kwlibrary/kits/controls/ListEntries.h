#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Value.h"

namespace kw {

inline constexpr double kListHeaderHeight = 24;

/// One line of a `PooledList`.
struct ListEntry {
    enum class Kind { Data, Header };

    Value item;  ///< For a header, its category.
    Kind kind = Kind::Data;
    double y = 0;
};

/// One entry for each item, from the top. With `cat`, the field that holds an item's category, the
/// items stand under headers: those of `order` first, then the others as they are met. Items
/// without a category come before all headers.
std::vector<ListEntry> listEntries(const std::vector<Value>& data, double rowSize,
                                   const std::optional<std::string>& cat,
                                   const std::vector<Value>& order);

}  // namespace kw
