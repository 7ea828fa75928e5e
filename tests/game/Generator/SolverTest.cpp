/*
 * Holds the solver against an independent breadth-first search and against small deals that can be
 * worked out by hand. A disc is written as suit then number and a pile runs from bottom to top, so
 * in {12, 21} disc 1 of suit 2 lies on top. A Move is origin pole, then destination pole, counted
 * from 1.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/Generator/ConfigurationGenerator.h"
#include "game/Generator/Solver.h"
#include "support/game/Discs.h"

namespace kw::game {
namespace {

using GameConfiguration::firstDiscs;

std::optional<FinalState> solve(const Deal& deal, int maxMovements = 100) {
    return Solver({.gameConfiguration = deal, .maxMovements = maxMovements}).solve(true);
}

// Carries one of two answers: length when a solution was found, with positions left at 0, or
// positions when the search ran dry, with length empty.
struct PlainSearch {
    std::optional<int> length;
    std::size_t positions = 0;
};

/// Tries every move of the model, breadth first; it shares nothing with the solver but the rules.
PlainSearch searchBreadthFirst(const Deal& deal) {
    GameController game(deal);
    const int poles = static_cast<int>(deal.configuration.size());
    // A multiset forgets the order of the poles, so positions that differ only in which pole holds
    // which pile count once, as they must in the solver for the totals to agree.
    std::set<std::multiset<Pile>> seen{{deal.configuration.begin(), deal.configuration.end()}};
    std::vector<ModelState> states{game.getState()};
    // The vector is the queue and grows inside the loop, so it is walked by index; push_back would
    // invalidate iterators. States come out in order of movements, which makes the first one with
    // zero entropy a shortest solution.
    for (std::size_t next = 0; next < states.size(); ++next) {
        if (states[next].entropy == 0) return {.length = states[next].movements};
        game.setState(states[next]);
        // One number stands for two poles: with 3 poles, pair 5 is a move from pole 2 to pole 3.
        for (int pair = 0; pair < poles * poles; ++pair) {
            if (!game.move(pair / poles + 1, pair % poles + 1)) continue;
            const std::vector<Pile>& piles = game.configuration();
            if (seen.emplace(piles.begin(), piles.end()).second) states.push_back(game.getState());
            game.setState(states[next]);
        }
    }
    return {.positions = seen.size()};
}

TEST(Solver, AgreesWithABreadthFirstSearch) {
    Random random(1);
    int unsolvable = 0;
    for (const auto& [suits, numbers] : {std::pair{2, 7}, {3, 4}, {3, 7}, {4, 3}}) {
        for (int round = 0; round < 12; ++round) {
            const Deal deal = GameConfiguration::newRandom(firstDiscs(suits, numbers), random);
            SCOPED_TRACE(testing::PrintToString(deal.configuration));
            const PlainSearch expected = searchBreadthFirst(deal);
            Solver solver({.gameConfiguration = deal, .maxMovements = 100});
            const auto solved = solver.solve(true);
            ASSERT_EQ(solved.has_value(), expected.length.has_value());
            if (solved) {
                EXPECT_EQ(std::ssize(solved->solution), *expected.length);
                EXPECT_TRUE(wins(deal, solved->solution));
            } else {
                EXPECT_EQ(solver.visitedCount(), expected.positions);
                ++unsolvable;
            }
        }
    }
    // Makes sure that the comparison of visited positions above ran at least once.
    EXPECT_GT(unsolvable, 0);
}

TEST(Solver, TheTestDealTakes29Moves) {
    const Deal deal = GameConfiguration::newTest(firstDiscs(6));
    const auto solved = solve(deal);
    ASSERT_TRUE(solved);
    EXPECT_EQ(solved->movements, 29);
    EXPECT_TRUE(wins(deal, solved->solution));
}

TEST(Solver, ASolutionMayBeOneMoveLongerThanTheLimit) {
    // Needs 21 to the empty pole, 11 onto 12, then 21 onto 22: three moves, found with a limit of
    // 2 but not of 1.
    const Deal threeMoves = dealOf({{12, 21}, {22, 11}, {}});
    EXPECT_TRUE(solve(threeMoves, 2));
    EXPECT_FALSE(solve(threeMoves, 1));

    const auto alreadySolved = solve(dealOf({{12, 11}, {}}), 0);
    ASSERT_TRUE(alreadySolved);
    EXPECT_TRUE(alreadySolved->solution.empty());
}

TEST(Solver, TheShortcutTriesOnlyTheFirstBestMove) {
    const Deal deal = dealOf({{21}, {12}, {11}, {22}, {}});
    Solver solver({.gameConfiguration = deal, .maxMovements = 100});
    // Both moves are open from the start, so the expected order pins which is taken first. The
    // count of 3 is the start plus one position for each move; trying the other order as well
    // would add a fourth.
    EXPECT_EQ(solver.solve().value().solution, (std::vector<Move>{{3, 2}, {1, 4}}));
    EXPECT_EQ(solver.visitedCount(), 3U);
}

TEST(Solver, PositionsIgnorePoleOrderButNoDiscOfATallPile) {
    const std::vector<int> tall = {11, 27, 26, 25, 24, 23, 22, 21, 17, 16};
    std::vector<int> swapped = tall;
    swapped[0] = 12;
    // The two piles differ in their bottom disc yet share one code, so codes alone cannot tell
    // these positions apart.
    ASSERT_EQ(encodeColumn(discs(tall)), encodeColumn(discs(swapped)));

    const Solver solver({.gameConfiguration = dealOf({tall, {12}, {}}), .maxMovements = 100});
    const auto isNew = [&](const std::vector<std::vector<int>>& piles) {
        return solver.isNewState({.configuration = dealOf(piles).configuration});
    };
    // No search has run, so the starting deal must already be on record once the solver is
    // constructed.
    EXPECT_FALSE(isNew({{}, {12}, tall}));
    EXPECT_TRUE(isNew({swapped, {11}, {}}));
    EXPECT_THROW(solve(dealOf({{11}, {11}})), Error);
}

}  // namespace
}  // namespace kw::game
