/*
 * Builds moving strips of tiles and checks how they fill the screen, how they go on covering it
 * while they move, and which parameters are refused. The tests in the middle keep one strip and
 * drive it with repeated moveBackground calls, reading slots through imageAt and live nodes
 * through childAt or children. The first and last need no movement, since the layout and the
 * refusals are settled when newMovingBackground runs.
 */
#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/kits/maps/KWMovingBackground.h"
#include "platform/scene/Shapes.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

using KWMovingBackgroundTest = LibraryTest;

StripImage tile(double size, StripOffset offsetX = {}, StripOffset offsetY = {}) {
    // The size is captured by value because the strip calls newImage after tile has returned.
    return {.newImage =
                [size](const StripImage&) { return make<Rect>({.width = size, .height = size}); },
            .offsetX = offsetX,
            .offsetY = offsetY};
}

TEST_F(KWMovingBackgroundTest, FillsFromTheFarEdgeAndEndsTheListOnAWholeCycle) {
    // The screen is 320 high, and the fill ends with the first tile that is wholly above it.
    const struct {
        // With three records of 110, three tiles reach 330 but the third starts at 220, inside the
        // screen, so a fourth is laid from 330 on. Slots come in whole cycles of the records, here
        // 9.
        int records;
        double size;
        int images, slots;
    } cases[] = {{1, 80, 5, 7}, {3, 320, 2, 6}, {3, 160, 3, 9}, {3, 110, 4, 9}};
    for (const auto& [records, size, images, slots] : cases) {
        // The sense {0, 5} is reduced to unit length, as the next check shows.
        const auto strip = newMovingBackground({std::vector(records, tile(size)), {0, 5}, 1});
        EXPECT_EQ(strip->sense(), (Vec2{0, 1}));
        EXPECT_EQ(strip->numChildren(), images);
        EXPECT_EQ(strip->numSlots(), slots);
        EXPECT_EQ(strip->imageAt(records + 2)->position(),
                  (Vec2{centerX(), screenBottom() - 1.5 * size}));
    }
}

TEST_F(KWMovingBackgroundTest, CoversTheScreenWithoutEndInBothDirections) {
    const StripImage file = {.file = "assets/ContentHome/bg.png", .width = 130, .height = 50};
    const auto strip = newMovingBackground({{tile(80), file}, {-2, 0}, 4});
    for (const double velocity : {4, 0, -4, 4}) {
        const Ref<Node> watched = strip->childAt(2);
        const double x = watched->x;
        strip->moveBackground(velocity);
        // The sense {-2, 0} points left, so a step of 4 lowers x by 4 and a step of -4 raises it.
        EXPECT_EQ(watched->x, x - velocity);
        for (int step = 0; step < 1000; ++step) {
            strip->moveBackground();
        }
        EXPECT_LE(strip->contentBounds().xMin, screenLeft() + 8) << velocity;
        EXPECT_GE(strip->contentBounds().xMax, screenRight() - 8) << velocity;
        EXPECT_LE(strip->numChildren(), 8);
    }
}

TEST_F(KWMovingBackgroundTest, DrawsEachGapAnewAndShiftsLaterImagesAcross) {
    const auto strip = newMovingBackground({{tile(50, {10, 20}, 30)}, {1, 0}, 5});
    const auto gapAfter = [&](int slot) {
        // Slots run from right to left here, so the higher slot has the smaller x. Taking off the
        // tile's width of 50 leaves the space between the two edges, which must lie between 10 and
        // 20.
        return strip->imageAt(slot)->x - strip->imageAt(slot + 1)->x - 50;
    };
    for (const int slot : {2, 3, 4}) {
        EXPECT_NEAR(gapAfter(slot), 15, 5);
        EXPECT_NE(gapAfter(slot), gapAfter(slot + 1));
        EXPECT_EQ(strip->imageAt(slot)->y, centerY());
    }
    for (int step = 0; step < 50; ++step) {
        strip->moveBackground();
    }
    // The images of the first fill stay on the centre line; the offset of 30 shows on those that
    // join during the moves.
    EXPECT_EQ(strip->children().back()->y, centerY() + 30);
}

TEST_F(KWMovingBackgroundTest, RefusesWhatCannotMakeAStrip) {
    // The last row adds up to nothing: 10 - 15 and 10 - 5 give -5 and 5, so a whole cycle would
    // never advance.
    const std::pair<MovingBackgroundParams, const char*> cases[] = {
        {{{}, {1, 0}}, "list of images is empty"},
        {{{tile(10)}, {1, 1}}, "Sense must be either vertical or horizontal"},
        {{{tile(10)}, {0, 0}}, "Sense must be either vertical or horizontal"},
        {{{StripImage()}, {1, 0}}, "Images info not provided correctly"},
        {{{tile(10, -15), tile(10, -5)}, {1, 0}}, "no length"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { newMovingBackground(bad.first); },
                    ThrowsMessage<Error>(HasSubstr(bad.second)));
    }
}

}  // namespace
}  // namespace kw::test
