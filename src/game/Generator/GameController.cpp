/*
 * Holds one deal as a playable position: it answers questions through GameHelper, applies moves
 * and counts them. Public columns start at 1, and pile turns them into positions in the list after
 * checking the range. The deal's number count goes with the position into the entropy and finish
 * tests.
 */
#include "game/Generator/GameController.h"

#include "game/Generator/DebugGrid.h"
#include "platform/base/Console.h"
#include "platform/base/Error.h"

namespace kw::game {

GameController::GameController(Deal deal) : deal_(std::move(deal)) {}

ModelState GameController::getState() const {
    return {
        .movements = movements_, .entropy = calculateEntropy(), .configuration = configuration()};
}

// The state's entropy is not read back, as calculateEntropy works it out from the position. The
// state should come from a deal with the same suits and numbers, since those are kept as they are.
void GameController::setState(const ModelState& state) {
    movements_ = state.movements;
    deal_.configuration = state.configuration;
}

std::vector<GameHelper::ColumnSize> GameController::getColumnsOrderedBySize() const {
    return GameHelper::getColumnsOrderedBySize(configuration());
}

DiscRun GameController::getBiggestOrderedSubsequenceForColumn(int column) const {
    return GameHelper::getBiggestOrderedSubsequence(pile(column));
}

DiscRun GameController::getBiggestDecreasingSubsequenceForColumn(int column) const {
    return GameHelper::getBiggestDecreasingSubsequence(pile(column));
}

DiscRun GameController::getSubsequenceOfSizeForColumn(int column, int count) const {
    return GameHelper::getSubsequenceOfSize(pile(column), count);
}

int GameController::calculateCardGroupEntropy(int column) const {
    return GameHelper::calculateCardGroupEntropy(pile(column), deal_.numberCount());
}

int GameController::calculateEntropy() const {
    return GameHelper::calculateGameEntropy(configuration(), deal_.numberCount());
}

bool GameController::isFinished() const {
    return GameHelper::isGameFinished(configuration(), deal_.numberCount());
}

bool GameController::isColumnFinished(int column) const {
    return GameHelper::isCardGroupFinished(pile(column), deal_.numberCount());
}

std::optional<Move> GameController::checkForBestMove() const {
    for (int origin = 1; hasColumn(origin); ++origin) {
        const DiscRun run = getBiggestOrderedSubsequenceForColumn(origin);
        for (int destination = 1; hasColumn(destination); ++destination) {
            // A run never fits on its own top disc, so the origin needs no exception.
            if (GameHelper::canMoveCardsToCardGroup(run, pile(destination)).best) {
                return Move{origin, destination};
            }
        }
    }
    // The search tests the best flag alone, so a position with other legal moves can still end
    // here.
    return std::nullopt;
}

bool GameController::move(int origin, int destination, const std::optional<DiscRun>& cards,
                          bool force) {
    if (!hasColumn(origin) || !hasColumn(destination)) {
        print("WARNING : GameController : move - Trying to move from or to a nil cardGroup");
        return false;
    }
    Pile& from = deal_.configuration[origin - 1];
    Pile& to = deal_.configuration[destination - 1];
    // The run is a copy, so cutting the origin below does not disturb it.
    const DiscRun run = cards ? *cards : GameHelper::getBiggestOrderedSubsequence(from);
    check(run.size() <= from.size(), "Cannot move more discs than the column holds");

    const bool legal = GameHelper::canMoveCardsToCardGroup(run, to).allowed;
    if (legal || force) {
        // Discs leave by count alone, so a caller's cards must be the top ones of the origin. A
        // run held as 1, 2, 3 is put down as 3, 2, 1, which leaves 1 on top.
        from.resize(from.size() - run.size());
        to.insert(to.end(), run.rbegin(), run.rend());
        ++movements_;
    }
    // A forced move against the rules is carried out and counted, yet gives false.
    return legal;
}

Ref<Group> GameController::printConfiguration() {
    // The old drawing has to go first, while grid_ still refers to it.
    removeNode(grid_);
    grid_ = newDebugGrid(configuration());
    return grid_;
}

bool GameController::hasColumn(int column) const {
    return column >= 1 && column <= std::ssize(configuration());
}

const Pile& GameController::pile(int column) const {
    check(hasColumn(column), "There is no such column");
    return configuration()[column - 1];
}

}  // namespace kw::game
