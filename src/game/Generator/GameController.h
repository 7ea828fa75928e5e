#pragma once

#include <optional>
#include <vector>

#include "game/Rules/GameHelper.h"
#include "platform/base/Object.h"

namespace kw {
class Group;
}

namespace kw::game {

/// A position, and how many moves led to it.
struct ModelState {
    int movements = 0;
    int entropy = 0;
    std::vector<Pile> configuration;
};

/// The puzzle without a display: a position that can be asked about, changed and restored.
/// Columns are counted from 1; asking about one that does not exist throws.
class GameController {
public:
    explicit GameController(Deal deal = {});

    /// The suits, the numbers and the position as it is now.
    const Deal& deal() const { return deal_; }
    const std::vector<Pile>& configuration() const { return deal_.configuration; }
    int movements() const { return movements_; }

    ModelState getState() const;
    void setState(const ModelState& state);

    std::vector<GameHelper::ColumnSize> getColumnsOrderedBySize() const;
    DiscRun getBiggestOrderedSubsequenceForColumn(int column) const;
    DiscRun getBiggestDecreasingSubsequenceForColumn(int column) const;
    DiscRun getSubsequenceOfSizeForColumn(int column, int count) const;

    int calculateCardGroupEntropy(int column) const;
    int calculateEntropy() const;
    bool isFinished() const;
    /// No disc of the column has to move again, which is true of an empty one.
    bool isColumnFinished(int column) const;

    /// The first move, by origin and then by destination, that lays a run on the very next disc.
    std::optional<Move> checkForBestMove() const;

    /// Moves `cards`, by default the origin's top ordered run, if that is legal or `force` is set.
    /// Gives whether it was legal. A column that does not exist gives a warning and false.
    bool move(int origin, int destination, const std::optional<DiscRun>& cards = {},
              bool force = false);

    /// Removes the previous drawing and makes one of the position as it is now, for the caller to
    /// insert and place. It alone needs a running engine.
    Ref<Group> printConfiguration();

private:
    bool hasColumn(int column) const;
    const Pile& pile(int column) const;

    Deal deal_;
    int movements_ = 0;
    Ref<Group> grid_;
};

}  // namespace kw::game
