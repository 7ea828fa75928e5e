/*
 * Checks the easing curves by their numbers. The first test sweeps each index below kEaseCount for
 * exact end values, small steps and agreement with its mirror. The others look up curves by name
 * and call the four-argument form made by easingFunction.
 */
#include <gtest/gtest.h>

#include "platform/time/Easing.h"

namespace kw {
namespace {

TEST(Easing, EveryCurveJoinsItsEndsWithoutAJump) {
    constexpr int kSteps = 1000;
    ASSERT_EQ(kEaseCount, 31);
    for (int index = 0; index < kEaseCount; ++index) {
        const auto easing = static_cast<Ease>(index);
        EXPECT_EQ(ease(easing, 0), 0);
        EXPECT_EQ(ease(easing, 1), 1);
        for (double step = 0; step < kSteps; ++step) {
            ASSERT_NEAR(ease(easing, step / kSteps), ease(easing, (step + 1) / kSteps), 0.05)
                << index;
        }
        // A mirrored curve is the original turned about its centre: InQuad gives 0.49 at 0.7, so
        // its mirror must give 0.51 at 0.3.
        EXPECT_NEAR(ease(mirrorOf(easing), 0.3), 1 - ease(easing, 0.7), 1e-9) << index;
    }
}

TEST(Easing, NamesLeadToTheWellKnownValues) {
    const std::pair<const char*, double> atOneQuarter[] = {
        {"linear", 0.25},        {"inQuad", 0.0625},       {"outCubic", 0.578125},
        {"inOutQuart", 0.03125}, {"outQuint", 0.762695},   {"outExpo", 0.823223},
        {"inSine", 0.076120},    {"outCirc", 0.661438},    {"outElastic", 0.911612},
        {"inBack", -0.064137},   {"inOutBack", -0.099682}, {"outBounce", 0.472656}};
    for (const auto& [name, value] : atOneQuarter) {
        EXPECT_NEAR(ease(easeNamed(name).value(), 0.25), value, 1e-6) << name;
    }
    EXPECT_EQ(easeNamed("Quad"), std::nullopt);
}

TEST(Easing, AsAFunctionScalesAndTakesNoTimeAsTheEnd) {
    // Half the time gives 0.25 for InQuad, so the result is 10 + 0.25 * -8 = 8.
    EXPECT_EQ(easingFunction(Ease::InQuad)(50, 100, 10, -8), 8);
    // A duration of zero must not lead to 0 / 0: the result is the end value, 10 - 8.
    EXPECT_EQ(easingFunction(Ease::InQuad)(0, 0, 10, -8), 2);
}

}  // namespace
}  // namespace kw
