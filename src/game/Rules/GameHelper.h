#pragma once

#include <vector>

#include "game/Rules/Deal.h"

/// The rules of the puzzle, for the play screen and the generator alike. Nothing here keeps state
/// or has an effect. `numberCount` is always `Deal::numberCount()`.
namespace kw::game::GameHelper {

/// The answer of the drop test.
struct Drop {
    bool allowed = false;
    /// Allowed, and onto the disc that is exactly one larger. Never so on an empty pole.
    bool best = false;

    friend bool operator==(const Drop&, const Drop&) = default;
};

/// A disc may lie on a larger one of its own suit.
Drop isCardOrderAllowed(Disc upper, Disc lower);

/// Tests the run's deepest disc against the top of `destination`; an empty pole takes any run but
/// an empty one. Refusing a drop on the pole that the run came from is the caller's business.
Drop canMoveCardsToCardGroup(const DiscRun& run, const Pile& destination);

/// The top `size` discs, or as many as there are.
DiscRun getSubsequenceOfSize(const Pile& pile, int size);

/// The top ordered run, which is what a touch lifts: one suit, each disc one larger than the disc
/// above it.
int getBiggestOrderedSubsequenceSize(const Pile& pile);
DiscRun getBiggestOrderedSubsequence(const Pile& pile);

/// The top decreasing run: one suit, each disc larger than the disc above it by any amount.
int getBiggestDecreasingSubsequenceSize(const Pile& pile);
DiscRun getBiggestDecreasingSubsequence(const Pile& pile);

/// How many discs do not lie where they belong: the largest on the floor, any other on the next
/// larger of its suit. Each of them has to be moved at least once.
int calculateCardGroupEntropy(const Pile& pile, int numberCount);
int calculateGameEntropy(const std::vector<Pile>& piles, int numberCount);

/// No disc of the pile has to move again. True of an empty pile and of part of a suit, too.
bool isCardGroupFinished(const Pile& pile, int numberCount);
/// The pile is a whole suit in order, which the play screen announces with
/// `kFinishColumnNotification`.
bool isCardGroupComplete(const Pile& pile, int numberCount);
/// Every pile is finished: the level is solved.
bool isGameFinished(const std::vector<Pile>& piles, int numberCount);

struct ColumnSize {
    int index = 0;  ///< Counted from 1.
    int columnSize = 0;
};

/// One entry for each pile, the smallest first, and piles of one size from left to right.
std::vector<ColumnSize> getColumnsOrderedBySize(const std::vector<Pile>& piles);

}  // namespace kw::game::GameHelper
