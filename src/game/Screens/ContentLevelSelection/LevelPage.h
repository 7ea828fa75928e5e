#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Group.h"

namespace kw::game {

struct LevelItem {
    int level = 1;
    std::string category;
    int stars = 0;
};

struct LevelPageDef {
    /// They fill the page row by row.
    std::vector<LevelItem> items;
    std::function<void(int level)> onSelect;
};

/// One page of the level selection: a grid of buttons, each with its level's number and stars.
class LevelPage : public Group {
public:
    static constexpr int kColumns = 4;
    static constexpr int kRows = 2;
    static constexpr int kCapacity = kColumns * kRows;

    using Def = LevelPageDef;
    explicit LevelPage(const Def& def);
};

}  // namespace kw::game
