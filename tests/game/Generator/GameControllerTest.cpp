/*
 * Plays moves on small hand-made deals and checks the piles, the move count and what counts as
 * finished. Poles are numbered from 1, and the last disc of a pile is its top.
 */
#include <gtest/gtest.h>

#include "game/Generator/GameController.h"
#include "platform/base/Console.h"
#include "support/game/Discs.h"

namespace kw::game {
namespace {

TEST(GameController, OnlyLegalAndForcedMovesHappen) {
    std::vector<std::string> lines;
    const Console console([&](std::string_view line) { lines.emplace_back(line); });
    GameController game(dealOf({{23, 12, 11}, {13}, {22, 21}}));
    const ModelState start = game.getState();

    EXPECT_FALSE(game.move(1, 3));
    EXPECT_FALSE(game.move(1, 1));
    EXPECT_FALSE(game.move(1, 4, {}, true));
    // The three refused calls above print one line between them.
    EXPECT_EQ(lines.size(), 1U);
    EXPECT_EQ(game.configuration(), start.configuration);

    EXPECT_TRUE(game.move(1, 2));
    // The forced move returns false, yet it is carried out and counted: 12 and 11 land on 21,
    // where the rules would not let them go.
    EXPECT_FALSE(game.move(2, 3, discs({11, 12}), true));
    EXPECT_EQ(game.configuration(), dealOf({{23}, {13}, {22, 21, 12, 11}}).configuration);
    EXPECT_EQ(game.movements(), 2);

    game.setState(start);
    EXPECT_EQ(game.configuration(), start.configuration);
    EXPECT_EQ(game.movements(), 0);
}

TEST(GameController, AnEmptiedColumnIsFinished) {
    GameController game(dealOf({{11}, {12}}));
    EXPECT_FALSE(game.isColumnFinished(1));
    // 11 goes onto 12, which empties pole 1 and completes the suit on pole 2.
    game.move(1, 2);
    EXPECT_TRUE(game.isColumnFinished(1));
    EXPECT_TRUE(game.isFinished());
}

// The tops are 11 and 13. With 12 missing between them they do not join, and a move to the empty
// pole does not count either.
TEST(GameController, GapsAndEmptyPolesMakeNoBestMove) {
    EXPECT_EQ(GameController(dealOf({{12, 21, 11}, {22, 13}, {}})).checkForBestMove(),
              std::nullopt);
}

}  // namespace
}  // namespace kw::game
