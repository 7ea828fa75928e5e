/*
 * Finds the level that an upgradable item has reached, judged by the products bought, and builds a
 * table that describes it. `getItem` joins the two steps, and an absent item gives an empty result
 * in each.
 */
#include "kwlibrary/commerce/KWUpgradableItems.h"

#include "kwlibrary/commerce/ProductCatalogue.h"
#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/core/KWTable.h"

namespace kw::KWUpgradableItems {

namespace {

bool isBought(const Value& level) {
    const auto name = level["product"].text();
    const auto product = name ? productCatalogue().getProduct(*name) : nullptr;
    return product && product->alreadyBoughtProduct();
}

}  // namespace

std::optional<ItemLevel> getCurrentLevelForItem(const Value& itemInfo) {
    if (itemInfo.isNothing()) return std::nullopt;
    const Value levels = itemInfo["levels"];
    int level = levels.length();
    // Searches from the top, so with only the product of level 3 bought out of 4, the answer is 3.
    // Level 1 needs no purchase and is not tested.
    while (level > 1 && !isBought(levels[level])) {
        --level;
    }
    return ItemLevel{.currentLevel = level > 0 ? level : 1, .maxLevel = levels.length()};
}

Value getItemLevel(const Value& itemInfo, int level) {
    if (itemInfo.isNothing()) return {};
    const Value levels = itemInfo["levels"];
    checkIn(levels[level].isTable(), "KWUpgradableItems", "getItemLevel",
            concat("there is no level ", level));

    // Works on a copy, so that the added fields do not end up in the item's own data.
    Value item = table::copy(levels[level]);
    item.set("currentLevel", level);
    item.set("maxLevel", levels.length());
    if (const auto name = itemInfo["name"].text()) item.set("name", name);
    return item;
}

Value getItem(const Value& itemInfo) {
    const auto level = getCurrentLevelForItem(itemInfo);
    return level ? getItemLevel(itemInfo, level->currentLevel) : Value();
}

}  // namespace kw::KWUpgradableItems
