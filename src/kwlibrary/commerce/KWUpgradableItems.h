#pragma once

#include <optional>

#include "platform/base/Value.h"

/// Items whose every level is a product of its own. An item info is a record whose "levels" lists
/// a record for each level, which names its "product". Each function gives nothing for no info.
namespace kw::KWUpgradableItems {

struct ItemLevel {
    int currentLevel = 1;
    int maxLevel = 1;
};

/// The highest level whose product has been bought; 1 when none has.
std::optional<ItemLevel> getCurrentLevelForItem(const Value& itemInfo);

/// A deep copy of the level's record, with "currentLevel", "maxLevel" and the info's "name".
Value getItemLevel(const Value& itemInfo, int level);
/// The same, for the current level.
Value getItem(const Value& itemInfo);

}  // namespace kw::KWUpgradableItems
