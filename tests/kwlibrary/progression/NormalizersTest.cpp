#include "kwlibrary/progression/KWNormalizer.h"
#include "kwlibrary/progression/KWScoreNormalizer.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

using NormalizersTest = LibraryTest;

TEST_F(NormalizersTest, RoundOntoTheLadder) {
    const struct {
        double value, scale, floor, ceil;
    } cases[] = {{0.5, 1, 0, 1},        {7.5, 1, 7, 8},        {25, 1, 25, 25},
                 {1000, 1, 1000, 1000}, {5000, 1, 1000, 1000}, {205, 10, 200, 250}};
    for (const auto& [value, scale, floor, ceil] : cases) {
        EXPECT_EQ(KWNormalizer::normalizeFloor(value, scale), floor);
        EXPECT_EQ(KWNormalizer::normalizeCeil(value, scale), ceil);
    }
}

TEST_F(NormalizersTest, PlayCountsBecomeTextsFromTwenty) {
    const std::pair<double, Value> cases[] = {
        {0, 0}, {19, 19}, {20, "20+"}, {99, "50+"}, {150, "100+"}};
    for (const auto& [count, expected] : cases) {
        EXPECT_EQ(KWScoreNormalizer::normalizePlayCount(count), expected) << count;
    }
}

TEST_F(NormalizersTest, ScoresTakeTheGamesScaleIfItHasOne) {
    EXPECT_EQ(KWScoreNormalizer::normalize(205), 300);
    EXPECT_THAT(host.consoleLines, ::testing::IsEmpty());
    setConfig(ConfigKWScore{.scale = 10});
    EXPECT_EQ(KWScoreNormalizer::normalize(205), 250);
}

}  // namespace
}  // namespace kw::test
