/*
 * Checks the level packs that ship as resources, by reading each one and playing the solutions
 * stored with its levels. The reader compares a pack's entries with the level files they name, and
 * the tests then look at the levels as a whole: their number, order, size and goals. Solving
 * afresh is kept to the first pack.
 */
#include <set>

#include "game/Generator/ConfigurationGenerator.h"
#include "game/Generator/GeneratorActions.h"
#include "platform/base/Format.h"
#include "support/game/Discs.h"
#include "support/platform/EngineTest.h"

namespace kw::game {
namespace {

// The suits of each pack, with pack 1 at index 0. The length of this list also sets how many packs
// are read.
constexpr int kSuitsOfPacks[] = {3, 4, 5, 6, 5, 6, 7, 8};

class ShippedLevels : public test::EngineTest {
protected:
    /// The levels of a pack, whose entries are checked against them on the way.
    static std::vector<Level> readPack(int number) {
        const Value pack =
            readJsonFile(format("Packs/Pack%02d.json", number), Directory::Resource).table;
        EXPECT_EQ(pack["suits"].integer(), kSuitsOfPacks[number - 1]);
        std::vector<Level> levels;
        for (const Value& entry : pack["levels"].items()) {
            const LevelResult result = GameConfiguration::readFromFile(
                concat(pack["levelsPath"].toString(), "/", entry["filename"].toString()),
                Directory::Resource);
            EXPECT_EQ(result.error, "");
            // The category in the pack must agree with the goal in the level's own file: 39 is
            // easy, 40 medium and 60 hard.
            const int goal = levels.emplace_back(result.level.value()).minimumMovements;
            EXPECT_EQ(entry["category"].text(), goal < 40   ? "kCategoryEasy"
                                                : goal < 60 ? "kCategoryMedium"
                                                            : "kCategoryHard");
        }
        return levels;
    }
};

TEST_F(ShippedLevels, AreAllDifferentRiseInDifficultyAndAreWonInTheirGoal) {
    // A deal is kept as its piles without their order, so two levels that differ just in which
    // pole holds what count as the same. The set spans all the packs.
    std::set<std::multiset<Pile>> seen;
    for (int pack = 1; pack <= std::ssize(kSuitsOfPacks); ++pack) {
        const std::vector<Level> levels = readPack(pack);
        ASSERT_EQ(levels.size(), 64U);
        for (std::size_t index = 0; index < levels.size(); ++index) {
            SCOPED_TRACE(format("pack %d, level %d", pack, index + 1));
            const auto& [deal, goal, solution] = levels[index];
            EXPECT_TRUE(wins(deal, solution));
            EXPECT_EQ(std::ssize(solution), goal);
            // Goals may stay level but not fall within a pack; the first level is held against 0,
            // so each pack may start low again.
            EXPECT_GE(goal, index > 0 ? levels[index - 1].minimumMovements : 0);
            EXPECT_EQ(std::ssize(deal.suits), kSuitsOfPacks[pack - 1]);
            // The first eight levels of pack 1 may use fewer numbers than the full set.
            EXPECT_TRUE(deal.numberCount() == kMaxNumbers || (pack == 1 && index < 8));
            EXPECT_TRUE(seen.emplace(deal.configuration.begin(), deal.configuration.end()).second);
        }
    }
}

TEST_F(ShippedLevels, TheFirstPackOpensGentlyAndItsGoalsAreTheMinimum) {
    const std::vector<Level> levels = readPack(1);
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels[0].deal.numberCount(), 4);
    EXPECT_THAT(levels[0].minimumMovements, testing::AllOf(testing::Ge(5), testing::Le(8)));
    for (const Level& level : levels) {
        // The other test shows that a goal can be reached; solving the deal again shows here that
        // the solver finds nothing shorter.
        EXPECT_EQ(makeLevel(level.deal).value().minimumMovements, level.minimumMovements);
    }
}

}  // namespace
}  // namespace kw::game
