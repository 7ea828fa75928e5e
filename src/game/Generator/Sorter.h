#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/Generator/GeneratorFiles.h"

/// Sorts a numbered series of level files by difficulty. Levels are handled as the records that
/// their files hold, so that whatever is copied stays unchanged.
namespace kw::game::Sorter {

struct Category {
    std::string category;
    int minMoves = 0;
    std::optional<int> maxMoves;
    /// The levels that the category already has, among which duplicates are sought.
    std::vector<Value> currentConfigurations;
    /// How many levels it may take in one run.
    int amount = 0;

    bool covers(int moves) const { return moves >= minMoves && moves <= maxMoves.value_or(moves); }
};

/// Easy, Medium and Hard, with no levels and an amount of 0.
std::vector<Category> defaultCategories();

/// The levels taken, in file order, under their category. One that took none has no entry.
using TakenLevels = std::map<std::string, std::vector<Value>>;

struct Params {
    /// The base name of the series.
    std::string filename;
    int from = 0;
    int to = 0;
    std::string filenameformat{kNumberedFileFormat};
    std::vector<Category> categories = defaultCategories();
    /// Called before any input is deleted, to write the taken levels wherever else they go. A
    /// message in answer stops the run.
    std::function<std::optional<std::string>(const TakenLevels&)> store;
};

/// Copies each level that is taken to "LevelsUsed" and adds it to its category in `params`; copies
/// each duplicate to "LevelsDuplicate"; and deletes those inputs once every write has succeeded.
/// All other files stay, with a warning if they hold no valid level.
TakenLevels sortConfigurationsFromFiles(Params& params, GeneratorReport& report);

/// Whether one of `levels` has the same goal as `level` and the same piles in any order of poles.
bool isDuplicate(const Value& level, const std::vector<Value>& levels);

}  // namespace kw::game::Sorter
