/*
 * Disorders a complete deal by forced moves until its piles are nearly level. Both shufflers drive
 * one `Scrambler`, which owns the model and a list of pile sizes, smallest first. A pass picks
 * poles from that list, moves discs in the model and sorts the list again, so the next pass and
 * the test for evenness see the new sizes. The simple shuffler levels the piles as it goes; the
 * complex one does so in a second phase.
 */
#include "game/Generator/Scramblers.h"

#include "game/Generator/GameController.h"

namespace kw::game::GameConfiguration {
namespace {

using GameHelper::ColumnSize;

constexpr double kPercent = 100;

/// A deal being scrambled. Its choices go by the sizes that the piles had at the last `sort`.
class Scrambler {
public:
    // The sizes are read at once, because the first test and the first pass already depend on
    // them.
    Scrambler(const ScrambleParams& params, Random& random)
        : random_(random),
          chance_(params.chance),
          model_(newComplete(
              {.suits = params.suits, .numbers = params.numbers, .columns = params.columns},
              random)) {
        sort();
    }

    bool hasDiscs() const { return !sizes_.empty() && sizes_.back().columnSize > 0; }
    bool isEven() const { return !hasDiscs() || excess() <= 0; }
    std::optional<Deal> result() const {
        return isEven() ? std::optional(model_.deal()) : std::nullopt;
    }

    void simplePass() {
        const int destination = sizes_.front().index;
        const int split = pickFilledPole().index;
        movePartOf(simpleRunSize(split), split, destination);

        // The recorded size predates the move above, but the run is measured now. A pole that has
        // just been shortened therefore cannot match.
        const ColumnSize whole = pickFilledPole();
        if (simpleRunSize(whole.index) == whole.columnSize) {
            forceMove(whole.columnSize, whole.index, destination);
        }
        sort();
    }

    void complexPass() {
        const ColumnSize origin = pickFilledPole();
        const int destination = pickPole().index;
        const int runSize = takesAlternative() ? origin.columnSize : orderedRunSize(origin.index);
        movePartOf(runSize, origin.index, destination);
        sort();
    }

    void eveningPass() {
        // With piles of 9 and 2 this moves 9 - 2 - 1 = 6 discs and leaves 3 and 8, so the gap
        // shrinks from 7 to 5. A gap of 2 closes completely.
        forceMove(excess(), sizes_.back().index, sizes_.front().index);
        sort();
    }

private:
    void sort() { sizes_ = model_.getColumnsOrderedBySize(); }

    /// By how many discs more than one the tallest pile exceeds the smallest.
    int excess() const { return sizes_.back().columnSize - sizes_.front().columnSize - 1; }

    ColumnSize pickPole() {
        return sizes_[random_.between(0, static_cast<int>(sizes_.size()) - 1)];
    }

    // This loops until it meets a pole with discs, so callers must check `hasDiscs` before a pass.
    ColumnSize pickFilledPole() {
        while (true) {
            const ColumnSize pole = pickPole();
            if (pole.columnSize > 0) return pole;
        }
    }

    // A chance of 25 holds when the draw is at most 0.25. Zero is tested apart, as a draw of 0
    // would otherwise pass.
    bool takesAlternative() { return chance_ != 0 && chance_ >= kPercent * random_.unit(); }

    int orderedRunSize(int column) const {
        return static_cast<int>(model_.getBiggestOrderedSubsequenceForColumn(column).size());
    }

    int simpleRunSize(int column) {
        if (!takesAlternative()) return orderedRunSize(column);
        return static_cast<int>(model_.getBiggestDecreasingSubsequenceForColumn(column).size());
    }

    /// Moves some of the top `runSize` discs, but neither none nor all.
    void movePartOf(int runSize, int origin, int destination) {
        // A run of 5 gives up 1 to 4 discs. A run of one is left alone, as the range would be
        // empty.
        if (runSize > 1) forceMove(random_.between(1, runSize - 1), origin, destination);
    }

    void forceMove(int count, int origin, int destination) {
        model_.move(origin, destination, model_.getSubsequenceOfSizeForColumn(origin, count), true);
    }

    Random& random_;
    double chance_;
    GameController model_;
    std::vector<ColumnSize> sizes_;
};

}  // namespace

std::optional<Deal> newSimpleShuffled(const ScrambleParams& params, Random& random) {
    Scrambler scrambler(params, random);
    // At least `minMoves` passes run while there are discs, even if the piles are level sooner;
    // after that the first level position ends the loop.
    for (int pass = 0; pass < params.maxMoves && scrambler.hasDiscs(); ++pass) {
        if (pass >= params.minMoves && scrambler.isEven()) break;
        scrambler.simplePass();
    }
    return scrambler.result();
}

std::optional<Deal> newComplexShuffled(const ScrambleParams& params, Random& random) {
    Scrambler scrambler(params, random);
    for (int pass = 0; pass < params.minMoves && scrambler.hasDiscs(); ++pass) {
        scrambler.complexPass();
    }
    // The limit is counted afresh here, apart from the passes above.
    for (int pass = 0; pass < params.maxMoves && !scrambler.isEven(); ++pass) {
        scrambler.eveningPass();
    }
    return scrambler.result();
}

}  // namespace kw::game::GameConfiguration
