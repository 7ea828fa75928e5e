/*
 * Checks how a screen of a given size shows the content area: its scale, the part visible around
 * it, its centre and the image variants to try. Bounds hold the least x and y, then the greatest.
 */
#include <gtest/gtest.h>

#include "platform/base/Format.h"
#include "platform/system/Viewport.h"
#include "support/platform/HeadlessHost.h"

namespace kw::test {
namespace {

TEST(Viewport, CentresTheContentAreaAndRanksTheImageVariants) {
    const struct {
        int width, height;
        double scale;
        Bounds visible;
        Vec2 center;
        std::vector<std::string> suffixes;
    } cases[] = {
        {480, 320, 1, {0, 0, 480, 320}, {240, 160}, {""}},
        {720, 480, 1.5, {0, 0, 480, 320}, {240, 160}, {"-ipad", ""}},
        {1136, 640, 2, {-44, 0, 524, 320}, {240, 160}, {"-ipad", ""}},
        {1920, 1440, 4, {0, -20, 480, 340}, {240, 160}, {"-ipadhd", "-ipad", ""}},
        {640, 1136, 2, {0, -44, 320, 524}, {160, 240}, {"-ipad", ""}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.width);
        const Viewport view(standardDisplay(), expected.width, expected.height);
        EXPECT_EQ(view.contentScale(), expected.scale);
        EXPECT_EQ(view.visibleArea(), expected.visible);
        EXPECT_EQ(view.contentCenter(), expected.center);

        std::vector<std::string> suffixes;
        for (const ImageSuffix& variant : view.imageVariants()) {
            suffixes.push_back(variant.suffix);
        }
        EXPECT_EQ(suffixes, expected.suffixes);
    }
}

TEST(Viewport, ShowsNoMoreThanTheScreensAreLaidOutFor) {
    DisplayConfig config = standardDisplay();
    // The limit turns with the screen. At 1280 by 640 the scale of 2 would show 640 units, but
    // only 568 are allowed, so x again runs from -44 to 524.
    config.mostVisible = Size{360, 568};
    const struct {
        int width, height;
        Bounds visible;
    } cases[] = {
        {960, 640, {0, 0, 480, 320}},    {1136, 640, {-44, 0, 524, 320}},
        {1280, 640, {-44, 0, 524, 320}}, {2400, 1080, {-44, 0, 524, 320}},
        {960, 720, {0, -20, 480, 340}},  {960, 768, {0, -20, 480, 340}},
        {640, 1280, {0, -44, 320, 524}}, {768, 960, {-20, 0, 340, 480}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(concat(expected.width, " x ", expected.height));
        const Viewport view(config, expected.width, expected.height);
        EXPECT_EQ(view.visibleArea(), expected.visible);
    }
}

}  // namespace
}  // namespace kw::test
