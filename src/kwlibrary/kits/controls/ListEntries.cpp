/*
 * Groups the items by category in one pass, then stacks the groups downwards, giving each header
 * and item its `y`.
 */
#include "kwlibrary/kits/controls/ListEntries.h"

#include <map>

namespace kw {

std::vector<ListEntry> listEntries(const std::vector<Value>& data, double rowSize,
                                   const std::optional<std::string>& cat,
                                   const std::vector<Value>& order) {
    std::vector<Value> categories;
    std::map<Value, std::vector<Value>> itemsByCategory;
    const auto itemsOf = [&](const Value& category) -> std::vector<Value>& {
        if (!itemsByCategory.contains(category)) categories.push_back(category);
        return itemsByCategory[category];
    };
    // The group without a category is registered first, so it leads the list. Without `cat` it
    // takes all items, and no header appears.
    itemsOf({});
    for (const Value& category : cat ? order : std::vector<Value>()) {
        itemsOf(category);
    }
    for (const Value& item : data) {
        itemsOf(cat ? item[*cat] : Value()).push_back(item);
    }

    std::vector<ListEntry> entries;
    double y = 0;
    for (const Value& category : categories) {
        if (!category.isNothing()) {
            // A category from `order` gets its header even with no items. With rows of 60, two
            // uncategorised items stand at 0 and 60, this header at 120 and its first item at 144.
            entries.push_back({category, ListEntry::Kind::Header, y});
            y += kListHeaderHeight;
        }
        for (const Value& item : itemsByCategory[category]) {
            entries.push_back({item, ListEntry::Kind::Data, y});
            y += rowSize;
        }
    }
    return entries;
}

}  // namespace kw
