/*
 * Answers what the puzzle asks about piles: which discs lift together, where they may drop and how
 * far the piles are from solved. The answers rest on isCardOrderAllowed: topRunSize applies it
 * from the top down to measure a run, and calculateCardGroupEntropy from the floor up to count
 * misplaced discs, where zero means finished. A pile is stored bottom first and a run top first,
 * so back() is the top of a pile but the deepest disc of a run.
 */
#include "game/Rules/GameHelper.h"

#include <algorithm>

namespace kw::game::GameHelper {
namespace {

/// Counts from the top disc down, for as long as each lies on the next as `quality` demands.
int topRunSize(const Pile& pile, bool Drop::*quality) {
    if (pile.empty()) return 0;
    int size = 1;
    for (std::size_t upper = pile.size() - 1; upper > 0; --upper, ++size) {
        // `quality` picks which flag of the Drop must hold. For 5, 4, 2 of one suit, floor first,
        // `best` stops at once with size 1, because 2 is not 4 - 1, while `allowed` counts all 3.
        if (!(isCardOrderAllowed(pile[upper], pile[upper - 1]).*quality)) break;
    }
    return size;
}

}  // namespace

Drop isCardOrderAllowed(Disc upper, Disc lower) {
    const bool allowed = upper.suit == lower.suit && upper.number < lower.number;
    return {.allowed = allowed, .best = allowed && upper.number == lower.number - 1};
}

Drop canMoveCardsToCardGroup(const DiscRun& run, const Pile& destination) {
    if (run.empty()) return {};
    if (destination.empty()) return {.allowed = true};
    return isCardOrderAllowed(run.back(), destination.back());
}

DiscRun getSubsequenceOfSize(const Pile& pile, int size) {
    // Clamping keeps the end iterator inside the pile, and a negative size gives an empty run.
    return DiscRun(pile.rbegin(),
                   pile.rbegin() + std::clamp(size, 0, static_cast<int>(pile.size())));
}

int getBiggestOrderedSubsequenceSize(const Pile& pile) {
    return topRunSize(pile, &Drop::best);
}

DiscRun getBiggestOrderedSubsequence(const Pile& pile) {
    return getSubsequenceOfSize(pile, getBiggestOrderedSubsequenceSize(pile));
}

int getBiggestDecreasingSubsequenceSize(const Pile& pile) {
    return topRunSize(pile, &Drop::allowed);
}

DiscRun getBiggestDecreasingSubsequence(const Pile& pile) {
    return getSubsequenceOfSize(pile, getBiggestDecreasingSubsequenceSize(pile));
}

int calculateCardGroupEntropy(const Pile& pile, int numberCount) {
    if (pile.empty()) return 0;
    // The floor disc has none below it, so its number alone decides. With numberCount 5, the pile
    // 5, 4, 2 of one suit scores 0 + 0 + 1 = 1.
    int entropy = pile.front().number == numberCount ? 0 : 1;
    for (std::size_t upper = 1; upper < pile.size(); ++upper) {
        if (!isCardOrderAllowed(pile[upper], pile[upper - 1]).best) ++entropy;
    }
    return entropy;
}

int calculateGameEntropy(const std::vector<Pile>& piles, int numberCount) {
    int entropy = 0;
    for (const Pile& pile : piles) {
        entropy += calculateCardGroupEntropy(pile, numberCount);
    }
    return entropy;
}

bool isCardGroupFinished(const Pile& pile, int numberCount) {
    return calculateCardGroupEntropy(pile, numberCount) == 0;
}

bool isCardGroupComplete(const Pile& pile, int numberCount) {
    return std::ssize(pile) == numberCount && isCardGroupFinished(pile, numberCount);
}

bool isGameFinished(const std::vector<Pile>& piles, int numberCount) {
    // No pile scores below zero, so the sum is zero only if each pile is finished.
    return calculateGameEntropy(piles, numberCount) == 0;
}

std::vector<ColumnSize> getColumnsOrderedBySize(const std::vector<Pile>& piles) {
    std::vector<ColumnSize> sizes;
    sizes.reserve(piles.size());
    for (const Pile& pile : piles) {
        sizes.push_back({.index = static_cast<int>(sizes.size()) + 1,
                         .columnSize = static_cast<int>(pile.size())});
    }
    // Needs a stable sort to keep equal piles in pole order: heights 3, 0, 3 give poles 2, 1, 3.
    std::stable_sort(sizes.begin(), sizes.end(),
                     [](ColumnSize a, ColumnSize b) { return a.columnSize < b.columnSize; });
    return sizes;
}

}  // namespace kw::game::GameHelper
