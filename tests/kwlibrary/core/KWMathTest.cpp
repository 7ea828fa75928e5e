/*
 * Checks geometry, random draws and bit helpers against hand-computed results, chosen mostly where
 * a shape, a segment or a number range ends. The cases share no state.
 */
#include <cmath>

#include "kwlibrary/core/KWMath.h"
#include "support/platform/EngineTest.h"

namespace kw {
namespace {

using KWMathTest = test::EngineTest;

TEST_F(KWMathTest, BordersCountAsEachShapeSays) {
    const Vec2 a = {0, 0}, b = {10, 0}, c = {0, 10}, d = {10, 10};
    for (const Vec2 onBorder : {a, b, c, Vec2{5, 5}}) {
        EXPECT_TRUE(pPointInTriangle(onBorder, a, b, c));
    }
    EXPECT_FALSE(pPointInTriangle({5.1, 5}, a, b, c));
    // The three corners lie on one line, so the triangle has no area and does not contain even a
    // point between them.
    EXPECT_FALSE(pPointInTriangle({5, 0}, a, b, {20, 0}));
    for (const Vec2 inside : {Vec2{9, 5}, Vec2{1, 5}, Vec2{5, 9}, Vec2{5, 1}}) {
        EXPECT_TRUE(pPointInRect(inside, a, b, c, d));
        EXPECT_TRUE(pPointInRect(inside, a, b, d, c));
    }
    // The point is exactly 5 from the centre: a circle's border counts as outside, unlike a
    // triangle's.
    EXPECT_FALSE(pPointInCircle({3, 4}, a, 5));
    EXPECT_TRUE(rectIntersectsRect({0, 0, 10, 10}, {10, 0, 20, 10}));
}

TEST_F(KWMathTest, DistancesStopAtTheEndsOfSegments) {
    EXPECT_DOUBLE_EQ(distanceToLineSegment({13, 4}, {0, 0}, {10, 0}), 5);
    EXPECT_DOUBLE_EQ(distanceToLineSegment({3, 4}, {0, 0}, {0, 0}), 5);
    EXPECT_DOUBLE_EQ(distanceToRect({-5, 5}, {0, 0, 20, 10}), 5);
    // A point inside is measured to its nearest edge, here y = 10, and does not give 0.
    EXPECT_DOUBLE_EQ(distanceToRect({10, 8}, {0, 0, 20, 10}), 2);
}

TEST_F(KWMathTest, DrawsFollowTheirWeightsAndShapes) {
    const std::vector<Weighted<char>> distribution = {{'z', 0}, {'a', 1}, {'b', 3}};
    std::string drawn;
    for (int i = 0; i < 4000; ++i) {
        drawn += drawNumberFromDistribution(distribution).value();
    }
    // Weight 3 of 4 means 3000 of 4000; the standard deviation is about 27, so 120 allows more
    // than four of them.
    EXPECT_NEAR(std::count(drawn.begin(), drawn.end(), 'b'), 3000, 120);
    EXPECT_EQ(drawn.find('z'), std::string::npos);
    EXPECT_FALSE(drawNumberFromDistribution<char>({{'a', 0}}));

    const Vec2 point = drawPointOnElipsis(4, 2, 0, 6, toRadians(90));
    // After the turn by 90 degrees the radius 4 lies along y and the radius 2 along x.
    EXPECT_NEAR(std::hypot(point.x / 2, point.y / 4), 1, 1e-9);
}

TEST_F(KWMathTest, BitsCountFromOne) {
    EXPECT_EQ(bitMask({true, false, true}), 5u);
    EXPECT_EQ(setBit(13, 2, true), 15u);
    EXPECT_EQ(xorBit(5, 1, true), 4u);
    // Bit 2 of 5 (101) is 0, which equals the given false, so it becomes 1 and 111 is 7.
    EXPECT_EQ(xandBit(5, 2, false), 7u);
    EXPECT_EQ(bitRange(5, 3),
              (std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {3, true}}));
    EXPECT_THROW(bitRange(5, 3, 2), Error);
    EXPECT_EQ(nextPrime(13), 17);
    EXPECT_FALSE(nextPrime(113));
}

}  // namespace
}  // namespace kw
