/*
 * Drives the bars, the level indicator and the animated label through simulated time. A test
 * creates a widget, gives it a value, advances the host's clock and then reads the positions of
 * its images, its events, or the pixels of a screenshot. The durations follow from distance
 * divided by speed, so the expected states can be worked out by hand. Callbacks are counted,
 * because most of these widgets promise to call back once on arrival and not at all when stopped
 * or overtaken.
 */
#include "kwlibrary/kits/bars/KWAnimatedLabel.h"
#include "kwlibrary/kits/bars/KWLevelIndicator.h"
#include "kwlibrary/kits/bars/KWLifeBar.h"
#include "kwlibrary/kits/bars/KWLoadingBar.h"
#include "kwlibrary/kits/bars/KWPowerBar.h"
#include "support/kwlibrary/EventLog.h"
#include "support/kwlibrary/StyleTest.h"
#include "support/platform/Screenshot.h"

namespace kw::test {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pointwise;

constexpr Color kRed = {1, 0, 0}, kGreen = {0, 1, 0}, kBlue = {0, 0, 1}, kBlack = {0, 0, 0};
/// Milliseconds by which a tween may end late: a frame.
constexpr double kSlack = 20;

// The size and colour are captured by value because the builder runs later, when a widget makes
// its image. Each run gives a new node, so one spec can serve several bars.
ImageSpec plate(double width, double height, Color color = {}) {
    return {
        .builder = [=] { return make<Rect>({.width = width, .height = height, .fill = color}); }};
}

// Shared ground of the widget tests: it puts a node on the stage and counts finished animations.
// Widgets that are only set without animation or asked for their geometry need not be shown.
class BarTest : public LibraryTest {
protected:
    template <class T>
    static Ref<T> show(Ref<T> node) {
        return stage().root().insert(std::move(node));
    }
    // The function refers to this fixture and adds up over the whole test, so the expected counts
    // are running totals.
    std::function<void()> countCall() {
        return [this] { ++calls; };
    }

    int calls = 0;
};

class LifeBarTest : public BarTest {
protected:
    // Reads the filled share of each segment from its offset. A fill moves from -120, empty, to 0,
    // full, so -30 means 1 - 30 / 120 = 0.75. This holds for fills 120 wide that move from left to
    // right, as in the parameters below.
    static std::vector<double> sharesOf(const KWLifeBar& bar) {
        std::vector<double> shares;
        for (const auto& fill : bar.fillImages()) {
            shares.push_back(1 + fill->x / 120);
        }
        return shares;
    }

    /// As wide as the stock mask. A whole segment takes a second.
    LifeBarParams params = {
        .fillImages = {plate(120, 30, kRed), plate(120, 30, kGreen), plate(120, 30, kBlue)},
        .initialValue = 50,
        .barValue = 100,
        .x = 200,
        .y = 100,
        .speed = 0.12};
};

TEST_F(LifeBarTest, AValueIsSpreadOverTheSegments) {
    const auto bar = KWLifeBar::create(params);
    // Each segment stands for 100, so 150 fills one and a half. Beyond either end the picture
    // stops at full or empty, but the bar still reports the value as it was given.
    const std::pair<double, std::vector<double>> cases[] = {
        {100, {1, 0, 0}}, {450, {1, 1, 1}}, {150, {1, 0.5, 0}}, {-20, {0, 0, 0}}};
    for (const auto& [value, shares] : cases) {
        bar->setValue(value, false, countCall());
        EXPECT_EQ(sharesOf(*bar), shares);
        EXPECT_EQ(bar->value(), value);
    }
    // Setting a value without animation calls back as well.
    EXPECT_EQ(calls, 4);
}

TEST_F(LifeBarTest, SegmentsFillAndDrainInTurnWithinTheMask) {
    const auto bar = show(KWLifeBar::create(params));
    const auto expectAfter = [&](double time, const std::vector<double>& shares) {
        host.advance(time);
        EXPECT_THAT(sharesOf(*bar), Pointwise(DoubleNear(0.05), shares));
    };
    // From 50 to 250 takes 500 ms for the rest of the first segment, 1000 for the second and 500
    // for half of the third. The checks fall at 250, 1000 and 1750 ms, and the last one 150 ms
    // after the end, since each tween may finish a frame late.
    bar->setValue(250, true, countCall());
    expectAfter(250, {0.75, 0, 0});
    expectAfter(750, {1, 0.5, 0});
    expectAfter(750, {1, 1, 0.25});
    EXPECT_EQ(calls, 0);
    expectAfter(400, {1, 1, 0.5});
    EXPECT_EQ(calls, 1);

    const Screenshot shot = takeScreenshot();
    // The mask reaches from 140 to 260. The third fill is half in and covers it up to 200, so 190
    // is blue and 210 still shows the green one beneath.
    EXPECT_THAT(shot.colorAt({190, 100}), looksLike(kBlue));
    EXPECT_THAT(shot.colorAt({210, 100}), looksLike(kGreen));
    // The blue fill itself reaches out to 80 on the left, and the plates are 30 high. Both points
    // would be coloured if the mask did not cut them off.
    EXPECT_THAT(shot.colorAt({130, 100}), looksLike(kBlack));
    EXPECT_THAT(shot.colorAt({190, 112}), looksLike(kBlack));

    // Draining runs in the opposite order, last segment first, and takes 2000 ms again. The 5000
    // ms of the pause must not count: after the resume, 250 ms empty the third segment and the
    // other 500 take half of the second.
    bar->setValue(50, true, countCall());
    expectAfter(250, {1, 1, 0.25});
    bar->pause();
    expectAfter(5000, {1, 1, 0.25});
    bar->resume();
    expectAfter(750, {1, 0.5, 0});
    expectAfter(1100, {0.5, 0, 0});
    EXPECT_EQ(calls, 2);
}

TEST_F(LifeBarTest, EveryKindShowsTheSameShareInPixels) {
    params.fillImages.resize(1);
    params.initialValue = 0;
    params.speed = 0;
    // A quarter of 120 is 30 units. The moving kinds show them at the left edge, 140 to 170, while
    // the scaling kinds grow from the centre at 200, hence 185 to 215.
    const std::pair<LifeBarAnimation, Bounds> cases[] = {
        {kLifeBarAnimationMove, {140, 92, 170, 108}},
        {kLifeBarAnimationMoveMask, {140, 92, 170, 108}},
        {kLifeBarAnimationScaleFill, {185, 92, 215, 108}},
        {kLifeBarAnimationScaleMask, {185, 92, 215, 108}}};
    HiddenWindow window;
    for (const auto& [kind, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        params.animation = kind;
        const auto bar = show(KWLifeBar::create(params));
        EXPECT_EQ(window.screenshot().inkBounds({0, 0, 400, 200}), std::nullopt);
        // A speed of 0 does not keep the bar from arriving; it has to be there within 200 ms.
        bar->setValue(25, true);
        host.advance(200 + kSlack);
        const Bounds ink = window.screenshot().inkBounds({0, 0, 400, 200}).value();
        EXPECT_THAT((std::vector{ink.xMin, ink.yMin, ink.xMax, ink.yMax}),
                    Pointwise(DoubleNear(1.5),
                              {expected.xMin, expected.yMin, expected.xMax, expected.yMax}));
        // The next kind is measured over the same area, so this bar must be off the stage by then.
        bar->removeSelf();
    }
}

TEST_F(LifeBarTest, InsetsShortenTheWayOfAScaledFill) {
    params.orientation = {0, -1};
    params.fillScale = {1, 2};
    params.fillInset = {.left = 5, .top = 1, .right = 5, .bottom = 2};
    const Travel travel = KWLifeBar::create(params)->travel();
    // The scale doubles the plate's height of 30 to 60. With a fill that goes upwards the start is
    // 60 + 1 = 61, with the top inset, and the end is -2, from the bottom one. Across, the left
    // inset applies at the start and the right one, negated, at the end.
    EXPECT_EQ(travel.initial, (Vec2{5, 61}));
    EXPECT_EQ(travel.final, (Vec2{-5, -2}));
}

TEST_F(LifeBarTest, ANewValueDropsTheChainUnderWayEvenOfAGamesOwnAnimation) {
    std::vector<std::string> steps;
    std::vector<std::function<void()>> pending;
    // An animation supplied by the game must call done when its segment has arrived, because that
    // starts the next segment. Values set without animation finish at once and are not recorded.
    params.animation = [&](KWLifeBar&, int segment, double percent, bool animated, auto done) {
        if (!animated) return done();
        steps.push_back(concat(segment, ":", percent));
        pending.push_back(done);
    };
    const auto bar = KWLifeBar::create(params);
    bar->setValue(250, true, countCall());
    bar->setValue(150, true);
    // Calling done may append to the list while it is being walked. The index and the copy stay
    // valid when the vector reallocates; an iterator or a reference would not.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const auto done = pending[i];
        done();
    }
    // The second call counts from 250, the value already set, so it empties segment 3 and then
    // halves segment 2. The done of the first chain comes too late and must start nothing,
    // otherwise "2:1" would appear.
    EXPECT_THAT(steps, ElementsAre("1:1", "3:0", "2:0.5"));
    EXPECT_EQ(calls, 0);
}

TEST_F(LifeBarTest, TheLabelCountsAheadOfTheFillsAndStopsWithThem) {
    params.totalValue = 300;
    const auto bar = show(KWLifeBar::newLabeled({.bar = params, .labelStyle = TextStyle{}}));
    EXPECT_EQ(bar->label().text(), "50/300");
    bar->setValue(200, true);
    // The fills need 1500 ms from 50 to 200, and after 1000 the second one is only half full, yet
    // the label already shows the final number.
    host.advance(1000);
    EXPECT_EQ(bar->label().text(), "200/300");
    EXPECT_LT(sharesOf(*bar)[1], 0.6);

    bar->setValue(0, true);
    host.advance(300);
    bar->stop();
    // Taken in the middle of the way down. Both the text and the fills must still be the same long
    // after the stop.
    const auto frozen = std::pair(bar->label().text(), sharesOf(*bar));
    host.advance(5000);
    EXPECT_EQ(std::pair(bar->label().text(), sharesOf(*bar)), frozen);
}

using LoadingBarTest = BarTest;

TEST_F(LoadingBarTest, TurnsAValueIntoAFractionOfItsRange) {
    const auto bar = KWLoadingBar::create({.fillImages = {{.image = plate(200, 20)}}});
    // The fraction is (value - min) / (max - min), which also works for a range that runs
    // backwards: (25 - 100) / (0 - 100) = 0.75. It is held at 0 from below but not at 1 from
    // above. The row before the last gives 0 too, so the empty range stands out only by the
    // missing callback.
    const struct {
        double minValue, maxValue, value, percent;
    } cases[] = {{0, 100, 25, 0.25}, {0, 100, -20, 0}, {0, 100, 150, 1.5},
                 {100, 0, 25, 0.75}, {100, 0, 120, 0}, {7, 7, 7, 0}};
    for (const auto& [minValue, maxValue, value, percent] : cases) {
        bar->minValue = minValue;
        bar->maxValue = maxValue;
        bar->setValue(value, false, countCall());
        EXPECT_EQ(bar->percent(), percent);
        // At 0.25 the fill lies at -150, and at 1.5 it has gone 100 past its full position.
        EXPECT_EQ(bar->fillImages()[0].image->x, 200 * (percent - 1));
    }
    EXPECT_EQ(calls, 5) << "A range without length never calls back";
}

TEST_F(LoadingBarTest, CallsBackOnceWhenTheSlowestFillHasArrived) {
    // A fill's speed multiplies the bar's. The first needs 200 / 0.2 = 1000 ms, the second half of
    // that, and the third, which has no speed of its own, does not move.
    const auto bar =
        show(KWLoadingBar::create({.fillImages = {{.image = plate(200, 20), .speed = 1},
                                                  {.image = plate(200, 20),
                                                   .speed = 2,
                                                   .animation = kLoadingBarAnimationScale},
                                                  {.image = plate(200, 20)}},
                                   .speed = 0.2}));
    const auto& fills = bar->fillImages();
    bar->setPercent(1, true, countCall());
    host.advance(500 + kSlack);
    EXPECT_NEAR(fills[0].image->x, -100, 5);
    EXPECT_EQ(fills[1].image->xScale, 1);
    // The second fill has arrived, but the bar waits for the slower one before it calls back.
    EXPECT_EQ(calls, 0);
    host.advance(500);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(fills[2].image->x, -200);

    // Stopping discards the callback instead of calling it early.
    bar->setPercent(0, true, countCall());
    bar->stop();
    host.advance(5000);
    EXPECT_EQ(calls, 1);
}

TEST_F(LoadingBarTest, AFillsOwnInsetsAndScalesWinAndABackwardOneShrinks) {
    const auto bar = KWLoadingBar::create(
        {.fillInsetLeft = 3,
         .fillInsetRight = 4,
         .fillImages = {{.image = plate(200, 20), .fillInsetRight = 9, .maxXScale = 2}},
         .orientation = {-1, 0}});
    // The fill's own right inset of 9 replaces the bar's 4, and the left one is inherited. Running
    // backwards, the fill starts at 200 - 3 = 197 and ends at 9. Its scale goes from 2 down to
    // 0.001, so it gets very thin without reaching zero.
    const LoadingBarFill& fill = bar->fillImages()[0];
    EXPECT_EQ(fill.position.initial, (Vec2{197, 0}));
    EXPECT_EQ(fill.position.final, (Vec2{9, 0}));
    EXPECT_EQ(fill.scale.initial, (Vec2{2, 1}));
    EXPECT_EQ(fill.scale.final, (Vec2{0.001, 1}));
}

// Sets up a bar whose marker travels along a plate 200 high, with a log of its events. The order
// of the members matters: the bar is built from the parameters, so they have to be declared before
// it.
class PowerBarTest : public BarTest {
protected:
    using Phase = PowerBarEvent::Phase;

    EventLog<PowerBarEvent> log;
    PowerBarParams params = {.backgroundImage = plate(20, 200), .markerImage = plate(30, 4)};
    Ref<KWPowerBar> bar = show(make<KWPowerBar>(params));
};

TEST_F(PowerBarTest, AFullRunGoesToAndFroAndStopsByItself) {
    EXPECT_EQ(bar->marker().y, -100);
    bar->start();
    // One leg from end to end takes 800 ms, so after 1000 the marker has turned round and come
    // back by 200 / 800, a quarter: 75.
    host.advance(1000);
    bar->pause();
    host.advance(5000);
    bar->resume();
    EXPECT_NEAR(log.events.back().value, 75, 3);
    // This makes 7900 ms without the pause. A full run has ten legs, 8000 ms, and so has not ended
    // yet. The next step allows one late frame for each leg.
    host.advance(6900);
    EXPECT_THAT(log.take(&PowerBarEvent::phase),
                ElementsAre(Phase::Start, Phase::Pause, Phase::Resume));
    host.advance(100 + 10 * kSlack);
    EXPECT_THAT(log.take(&PowerBarEvent::value), ElementsAre(0));
}

TEST_F(PowerBarTest, SettlesOnAValueAfterItsLegs) {
    // Three legs end at 100, and from there the marker goes back to 70. The check 100 ms later
    // finds it still on that way, above 80.
    bar->startWithValue(70, 3);
    host.advance(3 * 800 + 100);
    EXPECT_GT(bar->getValue(), 80);
    host.advance(5000);
    EXPECT_THAT(log.take(&PowerBarEvent::value), ElementsAre(0, DoubleNear(70, 1e-9)));

    // The second start replaces the run of the first. Both are announced, but there is a single
    // stop.
    bar->start();
    bar->start();
    host.advance(20000);
    EXPECT_THAT(log.take(&PowerBarEvent::phase),
                ElementsAre(Phase::Start, Phase::Start, Phase::Stop));
}

TEST_F(PowerBarTest, InsetsMoveTheEndsAndASpeedIsNeeded) {
    params.markerInsetTop = 10;
    params.markerInsetBottom = 20;
    // The plate reaches from -100 to 100, and the insets shorten it at its ends: -100 + 10 = -90
    // for value 0 and 100 - 20 = 80 for value 100.
    EXPECT_EQ(KWPowerBar(params).getMarkerPositionForValue(0), (Vec2{0, -90}));
    EXPECT_EQ(KWPowerBar(params).getMarkerPositionForValue(100), (Vec2{0, 80}));
    params.speed = 0;
    EXPECT_THAT(failureOf([&] { make<KWPowerBar>(params); }), HasSubstr("speed"));
}

TEST_F(BarTest, AnIndicatorSpreadsItsMarkersAndFillsTheFirstOnes) {
    const auto indicator = KWLevelIndicator::newDiscreteIndicator(
        {.levels = std::vector(5, LevelMarkerParams{plate(8, 8), plate(8, 8)}),
         .offset = {.x = 1, .y = 2, .width = 100}});
    EXPECT_EQ(indicator->markers()[3]->position(), (Vec2{75, 6}));

    // Writes one character for each visible image. A marker that showed both of its images, or
    // neither, would change the length of the text, so the comparisons also prove that the two
    // exclude each other.
    const auto shown = [&] {
        std::string marks;
        for (const auto& marker : indicator->markers()) {
            if (marker->fullImage().isVisible) marks += 'x';
            if (marker->emptyImage().isVisible) marks += '.';
        }
        return marks;
    };
    EXPECT_EQ(shown(), "x....");
    // Levels beyond the ends are accepted and show all the markers or none.
    for (const auto& [level, marks] : {std::pair(9, "xxxxx"), {3, "xxx.."}, {-3, "....."}}) {
        indicator->setLevel(level);
        EXPECT_EQ(shown(), marks);
    }
}

// Provides a label with a shadow that starts at y = 100. A whole play lasts 500 ms and ends at y =
// 60.
class AnimatedLabelTest : public BarTest {
protected:
    Ref<KWAnimatedLabel> label = show(make<KWAnimatedLabel>(
        {.label = "+10", .defaultStyle = TextStyle{}, .shadowStyle = TextStyle{}, .y = 100}));
};

TEST_F(AnimatedLabelTest, AStopLeavesItPartWayAndCallsBackOnce) {
    EXPECT_EQ(label->childAt(1)->position(), (Vec2{-1, 1}));
    // Stopping calls back as well, and this callback stops the label once more. The count shows
    // that the nested call does not bring the callback round again.
    label->play([&] {
        ++calls;
        label->stop();
    });
    host.advance(250);
    label->stop();
    host.advance(1000);
    EXPECT_EQ(calls, 1);
    // After half of the time it has risen 5 of its 40 units and lost a quarter of its opacity, so
    // both changes start slowly.
    EXPECT_NEAR(label->y, 95, 1);
    EXPECT_NEAR(label->alpha, 0.75, 0.05);
}

TEST_F(AnimatedLabelTest, ItsCallbackMayPlayItAgainOrRemoveIt) {
    // The second play starts inside the callback of the first, and the removal inside that of the
    // second, so the label must be done with its own state before it calls back.
    label->play([&] { label->play([&] { label->removeSelf(); }); });
    host.advance(2 * (500 + kSlack));
    EXPECT_TRUE(label->isRemoved());
    // A second play that went on from where the first one ended would leave the label at 20. It
    // starts again from 100, and the scale does not add up either.
    EXPECT_EQ(label->y, 60);
    EXPECT_EQ(label->xScale, 1.2);
    EXPECT_THAT(host.consoleLines, IsEmpty());
}

}  // namespace
}  // namespace kw::test
