/*
 * Tables of small piles pin the rules for lifting a run, dropping it and judging whether a pile is
 * in place. Piles are written from bottom to top, while the runs taken from them come back top
 * disc first.
 */
#include <gtest/gtest.h>

#include "game/Rules/GameHelper.h"
#include "support/game/Discs.h"

namespace kw::game::GameHelper {
namespace {

// In {26, 17, 14, 13} the ordered run stops after 14 because 15 does not follow, while the
// decreasing run accepts the gap, goes on to 17 and stops at suit 2.
TEST(Rules, TopRunsStopAtAnotherSuitAndOrderedOnesAtAGap) {
    const struct {
        std::vector<int> pile, ordered, decreasing;
    } cases[] = {
        {{}, {}, {}},
        {{13}, {13}, {13}},
        {{11, 12}, {12}, {12}},
        {{26, 17, 14, 13}, {13, 14}, {13, 14, 17}},
        {{14, 23, 12, 11}, {11, 12}, {11, 12}},
        {{13, 12, 11}, {11, 12, 13}, {11, 12, 13}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(getBiggestOrderedSubsequence(discs(each.pile)), discs(each.ordered));
        EXPECT_EQ(getBiggestDecreasingSubsequence(discs(each.pile)), discs(each.decreasing));
    }
    // A size beyond the pile is cut to the whole pile, and a negative one gives an empty run.
    EXPECT_EQ(getSubsequenceOfSize(discs({11, 22}), 10), discs({22, 11}));
    EXPECT_EQ(getSubsequenceOfSize(discs({11, 22}), -1), discs({}));
}

// Runs are given top first, so {14, 15} is judged by its 15, which may not lie on another 15
// although the 14 could. A drop is best when the disc beneath is the next number up, as with 14 on
// 15; an empty pole is allowed without being best, and an empty run is refused.
TEST(Rules, TheDeepestDiscOfARunDecidesTheDrop) {
    const struct {
        std::vector<int> run, destination;
        Drop drop;
    } cases[] = {
        {{13, 14}, {21, 15}, {.allowed = true, .best = true}},
        {{12}, {15}, {.allowed = true}},
        {{17}, {}, {.allowed = true}},
        {{14, 15}, {15}, {}},
        {{16}, {15}, {}},
        {{14}, {15, 25}, {}},
        {{}, {}, {}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(canMoveCardsToCardGroup(discs(each.run), discs(each.destination)), each.drop)
            << testing::PrintToString(each.run) << testing::PrintToString(each.destination);
    }
}

// An ordered run counts once however many discs it has: above the settled 17 and 16, the runs
// 25-24 and 12 make 2. The bottom must be the largest number in play, so {17, 16, 15, 14} scores 1
// when numberCount is 4.
TEST(Rules, EntropyCountsTheDiscsThatMustMove) {
    const struct {
        std::vector<int> pile;
        int numberCount, entropy;
        bool complete;
    } cases[] = {
        {{}, 7, 0, false},
        {{17, 16, 15}, 7, 0, false},
        {{16, 15}, 7, 1, false},
        {{17, 16, 25, 24, 12}, 7, 2, false},
        {{17, 16, 15, 14}, 4, 1, false},
        {{14, 13, 12, 11}, 4, 0, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.pile));
        const Pile pile = discs(each.pile);
        EXPECT_EQ(calculateCardGroupEntropy(pile, each.numberCount), each.entropy);
        // Finished includes an empty pile and a partial one such as {17, 16, 15}; complete asks
        // for the suit down to 1.
        EXPECT_EQ(isCardGroupFinished(pile, each.numberCount), each.entropy == 0);
        EXPECT_EQ(isCardGroupComplete(pile, each.numberCount), each.complete);
    }
    EXPECT_TRUE(isGameFinished({discs({12, 11}), {}, discs({22, 21})}, 2));
    EXPECT_FALSE(isGameFinished({discs({12, 11}), discs({22}), discs({21})}, 2));
}

}  // namespace
}  // namespace kw::game::GameHelper
