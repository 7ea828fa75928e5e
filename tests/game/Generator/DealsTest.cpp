/*
 * Checks the deck and the makers of deals: the random one, the complete one and the two
 * scramblers. Piles are compared by height or sent through the level format, whose parser then
 * judges them. Discs are written as two digits, suit then number, so 27 is number 7 of suit 2.
 * Generators start from a fixed seed, which makes each run repeat the last.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "game/Generator/Deck.h"
#include "game/Generator/Scramblers.h"
#include "game/Rules/GameHelper.h"
#include "support/game/Discs.h"

namespace kw::game::GameConfiguration {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

std::vector<int> heights(const Deal& deal) {
    std::vector<int> result;
    for (const Pile& pile : deal.configuration) {
        result.push_back(static_cast<int>(pile.size()));
    }
    return result;
}

/// A deal that passes holds each of its discs once and is not solved.
std::string faultOf(const Deal& deal) {
    // The level is encoded and parsed straight back, so the parser's own checks do the judging. An
    // empty string means that it found no fault.
    return parseLevel(encodeLevel({.deal = deal})).error;
}

TEST(Deck, IsDrawnInOrderUntilItIsEmpty) {
    Deck deck({.suits = {2, 1}, .numbers = {7, 6}});
    EXPECT_EQ(deck.drawnCards(1), discs({27}));
    EXPECT_EQ(deck.drawnCards(10), discs({26, 17, 16}));
    EXPECT_EQ(deck.drawCard(), std::nullopt);
    // The size still counts the whole deck after the last disc is drawn: 2 suits of 2 numbers make
    // 4.
    EXPECT_EQ(deck.size(), 4);
}

TEST(Deals, ARandomDealGoesRoundThePolesFromTheLeft) {
    Random random(1);
    const Deal deal = newRandom(firstDiscs(6), random);
    // 6 suits of 7 numbers are 42 discs. Over 8 poles that is 5 each with 2 left over, which go to
    // the first two.
    EXPECT_THAT(heights(deal), ElementsAre(6, 6, 5, 5, 5, 5, 5, 5));
    EXPECT_THAT(deal.suits, ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(deal.numbers, ElementsAre(7, 6, 5, 4, 3, 2, 1));
    EXPECT_EQ(faultOf(deal), "");
    EXPECT_NE(newRandom(firstDiscs(6), random), deal);
    EXPECT_THAT(heights(newRandom(firstDiscs(1, 2), random)), ElementsAre(1, 1));
}

TEST(Deals, TheCompleteDealHasAWholeSuitOnEachPoleThatItFills) {
    Random random(1);
    CompleteParams params{.suits = {1, 2, 3}, .numbers = {1, 3, 2}};
    const Deal deal = newComplete(params, random);
    // Three suits get five poles, and which ones stay empty is left open. With two columns, below,
    // the third suit finds no pole and is left out.
    EXPECT_THAT(heights(deal), UnorderedElementsAre(3, 3, 3, 0, 0));
    EXPECT_TRUE(GameHelper::isGameFinished(deal.configuration, 3));
    params.columns = 2;
    EXPECT_THAT(heights(newComplete(params, random)), ElementsAre(3, 3));
}

// Runs each test once per scrambler. Both must keep the same signature, as the parameter is a
// plain function pointer.
class Scramblers : public testing::TestWithParam<decltype(&newSimpleShuffled)> {
protected:
    std::optional<Deal> scramble(const ScrambleParams& params) {
        return GetParam()(params, random_);
    }

private:
    Random random_{1};
};

TEST_P(Scramblers, KeepEveryDiscOnceOnEvenPiles) {
    for (const double chance : {0, 40, 100}) {
        int made = 0;
        for (int round = 0; round < 30; ++round) {
            // Goes round the suit counts from 2 up to `kMaxSuits`, then starts again at 2.
            const DealParams all = firstDiscs(2 + round % (kMaxSuits - 1));
            const auto deal = scramble(
                {.suits = all.suits, .numbers = all.numbers, .maxMoves = 300, .chance = chance});
            if (!deal) continue;  // The simple one can run out of runs to split.
            ++made;
            EXPECT_EQ(faultOf(*deal), "");
            const auto sizes = GameHelper::getColumnsOrderedBySize(deal->configuration);
            EXPECT_LE(sizes.back().columnSize, sizes.front().columnSize + 1);
        }
        // Rounds without a deal are skipped above, so without this a scrambler that never made one
        // would pass.
        EXPECT_GT(made, 0) << "chance " << chance;
    }
}

TEST_P(Scramblers, EndWhenThereIsNothingToDoOrNoPassLeft) {
    // Two discs need scrambling but no pass is allowed, so there is no deal. A lone disc, or none
    // at all, leaves nothing to scramble and does give one, on two poles more than there are
    // suits.
    EXPECT_FALSE(scramble({.suits = {1}, .numbers = {1, 2}, .minMoves = 0, .maxMoves = 0}));
    EXPECT_THAT(heights(scramble({.suits = {1}, .numbers = {1}, .minMoves = 0}).value()),
                UnorderedElementsAre(1, 0, 0));
    EXPECT_THAT(heights(scramble({}).value()), ElementsAre(0, 0));
}

// The names go by position, so they must follow the order of the values.
INSTANTIATE_TEST_SUITE_P(Both, Scramblers, testing::Values(newSimpleShuffled, newComplexShuffled),
                         [](const auto& test) { return test.index == 0 ? "Simple" : "Complex"; });

}  // namespace
}  // namespace kw::game::GameConfiguration
