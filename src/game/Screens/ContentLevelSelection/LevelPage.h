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

/// The grid of a page, from the page's origin.
struct LevelPageLayout {
    int columns = 5;
    int rows = 3;
    double itemWidth = 30;
    double itemHeight = 30;
    /// The centre of the first button.
    double xInitial = 0;
    double yInitial = 0;
    /// Gaps between the columns, and between the rows.
    double xOffset = 0;
    double yOffset = 0;

    int capacity() const { return columns * rows; }
};

struct LevelPageDef {
    LevelPageLayout layout;
    /// They fill the page row by row.
    std::vector<LevelItem> items;
    std::function<void(int level)> onSelect;
};

/// One page of the level selection: a grid of buttons, each with its level's number and stars.
class LevelPage : public Group {
public:
    using Def = LevelPageDef;
    explicit LevelPage(const Def& def);
};

}  // namespace kw::game
