/*
 * Checks easing combinators against tables of exact values, then colour transitions at a moment
 * partway through. An easing takes the elapsed time, the duration, the start value and the change,
 * and combinators wrap one easing in another of the same form, which lets one loop test them all.
 */
#include "kwlibrary/ui/KWColorTransition.h"
#include "kwlibrary/ui/KWEasing.h"
#include "platform/scene/Shapes.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

using namespace KWEasing;

TEST(KWEasingTest, CombinatorsGiveTheseValuesAtEachQuarterOfTheTime) {
    const auto linear = easingFunction(Ease::Linear);
    const auto quad = easingFunction(Ease::InQuad);
    // All run over 1000 ms from 10 by 160.
    const struct {
        const char* name;
        EasingFunction easing;
        // Values at 0, 250, 500, 750 and 1000 ms. A quarter of the way, linear gives 10 + 160 / 4
        // = 50 and quad 10 + 160 / 16 = 20. Phases wrap, so even a phase of 0 ends at 10. The chop
        // from 0.5 rescales its piece to the full range: halfway, (0.5625 - 0.25) / 0.75 of 160
        // plus 10 is 230 / 3. A piece that ends where it began has no range to rescale and comes
        // out linear.
        double values[5];
    } cases[] = {
        {"continuous loop", continuousLoop, {10, 90, 170, 90, 10}},
        {"loop", loopEasing(quad), {10, 50, 170, 50, 10}},
        {"zigzag", zigZagEasings(quad, linear), {10, 50, 170, 90, 10}},
        {"no phase", phaseEasing(linear, 0), {10, 50, 90, 130, 10}},
        {"negative phase", phaseEasing(linear, -250), {130, 10, 50, 90, 130}},
        {"phase as a share", phaseFracEasing(linear, 0.5), {90, 130, 10, 50, 90}},
        {"reverse", reverseEasing(quad), {170, 100, 50, 20, 10}},
        {"mirror", mirrorEasing(quad), {170, 160, 130, 80, 10}},
        {"whole chop", chopEasing(quad, 0, 1), {10, 20, 50, 100, 170}},
        {"chop", chopEasing(quad, 0.5, 1), {10, 40, 230.0 / 3, 120, 170}},
        {"fixed chop", chopEasing1D(quad, 0, 0.5, 1000, 0, 16), {0, 1, 4, 9, 16}},
        {"flat chop", chopEasing(continuousLoop, 0, 1), {10, 50, 90, 130, 170}},
        {"concat", concatEasingsFrac(quad, linear, 0.25), {10, 170, 190.0 / 3, 350.0 / 3, 170}},
    };
    for (const auto& [name, easing, values] : cases) {
        for (int quarter = 0; quarter <= 4; ++quarter) {
            EXPECT_NEAR(easing(250 * quarter, 1000, 10, 160), values[quarter], 1e-9)
                << name << " at quarter " << quarter;
        }
    }
}

using ColorTransitionTest = LibraryTest;

TEST_F(ColorTransitionTest, ChangesTheOpacityOnlyWhenBothColoursHaveOne) {
    const struct {
        ColorTransitionParams params;
        // With an opacity on one side only, that of the box's starting colour stays: 0.2 in the
        // third case, 1 in the fourth. In the last case 500 ms less the delay of 200 is half of
        // 600, which quad turns into a quarter of the way from 1 to 0, so 0.75.
        Color halfWay;
    } cases[] = {
        {{}, Color::gray(0.5)},
        {{.colorFrom = {1, 0, 0, 0}, .colorTo = {0, 0, 1, 1}}, {0.5, 0, 0.5, 0.5}},
        {{.colorFrom = {1, 0, 0, 0.2}, .colorTo = {0, 0, 1}}, {0.5, 0, 0.5, 0.2}},
        {{.colorFrom = {1, 0, 0}, .colorTo = {0, 0, 1, 0}}, {0.5, 0, 0.5, 1}},
        {{.time = 600, .delay = 200, .ease = Ease::InQuad}, Color::gray(0.75)},
    };
    for (const auto& [params, halfWay] : cases) {
        const auto box = make<Rect>({});
        KWColorTransition::shared().colorTransition(*box, params);
        host.advance(500);
        EXPECT_NEAR(box->fillColor().r, halfWay.r, 1e-6);
        EXPECT_NEAR(box->fillColor().b, halfWay.b, 1e-6);
        EXPECT_NEAR(box->fillColor().a, halfWay.a, 1e-6);
    }
}

}  // namespace
}  // namespace kw::test
