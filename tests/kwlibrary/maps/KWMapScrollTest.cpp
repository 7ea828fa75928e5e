/*
 * Checks the map view with sliders: dragging against borders, glides, pinches and zoom limits,
 * fading bars, focus glides, touch bookkeeping, the mask and the clean-up. The map measures 1000 x
 * 800 and the view 200 x 200 around `kCenter`, so most expected numbers follow from the
 * proportions 0.2 and 0.25. In contrast to the big map view, each view here has its own glide. A
 * focus glide takes the controls away, runs frame by frame, hands them back and then calls its
 * callback, which may start the next one. Fingers are counted by the view and, on request, by an
 * overlay that also sees touches held by other objects.
 */
#include "MapTest.h"
#include "kwlibrary/kits/maps/KWMapScroll.h"
#include "platform/time/EventLoop.h"
#include "support/platform/Screenshot.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;

class KWMapScrollTest : public MapTest {
protected:
    Ref<KWMapScroll> scroll(MapScrollParams params = {}) {
        params.borders = kView;
        // A view needs zoom parameters, so tests that don't care about them get an upper limit of
        // 3.
        if (!params.zoomParams) params.zoomParams = 3.0;
        return KWMapScroll::addMapScrolling(*map, params);
    }

    /// Something in the middle of the map that keeps its touches to itself.
    void addButton() {
        // Taking the focus and returning true keeps the touch from reaching the map, so the view's
        // own finger count stays at 0.
        map->add<Rect>({.width = 10, .height = 10})->touch.listen([](const TouchEvent& event) {
            stage().setFocus(*event.target, event.id);
            return true;
        });
    }
};

TEST_F(KWMapScrollTest, ADragStopsAtTheBorderAndTheSlidersFollow) {
    const auto view = scroll();
    const MapBars& bars = view->barGroup();
    EXPECT_THAT(bars.bottomSlider->position(), IsAt(200, 255));
    // A slider's length is the view's length times its share of the map: 200 * 200 / 1000 = 40,
    // and 200 * 200 / 800 = 50 for the side.
    EXPECT_DOUBLE_EQ(bars.bottomSlider->width(), 40);
    EXPECT_DOUBLE_EQ(bars.sideSlider->height(), 50);

    host.touchDown(kCenter);
    host.touchMove(kCenter + Vec2{900, -40});
    EXPECT_DOUBLE_EQ(map->contentBounds().xMin, kView.xMin);
    // The left edge starts at -300 and stops at the border at 100, which allows 400 of the 900.
    // The sliders move the other way by their proportion: 200 - 400 * 0.2 = 120 and 150 + 40 *
    // 0.25 = 160.
    EXPECT_THAT((Vec2{view->xOffset, view->yOffset}), IsAt(400, -40));
    EXPECT_THAT(bars.bottomSlider->position(), IsAt(120, 255));
    EXPECT_THAT(bars.sideSlider->position(), IsAt(305, 160));

    host.touchMove(kCenter + Vec2{890, -40});
    // Moves count from the finger's last point, so going back by 10 moves the map at once,
    // although the finger is still far beyond the stop.
    EXPECT_DOUBLE_EQ(view->xOffset, 390);
}

TEST_F(KWMapScrollTest, AMapThatShowsAGapSnapsToTheBorderUnlessItIsNarrowerThanTheView) {
    const struct {
        double width, drag, leftAfter;
    } cases[] = {{1000, 10, 100}, {1000, -10, 140}, {100, 10, 150}, {100, -10, 150}};
    for (const auto& [width, drag, leftAfter] : cases) {
        map->removeSelf();
        map = newMap({150 + width / 2, kCenter.y}, {width, 800});
        scroll();
        host.touchDown(kCenter);
        host.touchMove(kCenter + Vec2{drag, 0});
        EXPECT_DOUBLE_EQ(map->contentBounds().xMin, leftAfter) << width << " by " << drag;
        // Ends the touch before the next round replaces the map.
        host.touchCancel(kCenter);
    }
}

TEST_F(KWMapScrollTest, OnlyAQuickFlickGlides) {
    scroll();
    for (const auto& [distance, time, frames] :
         {std::tuple{100, 200, 7}, {-100, 100, 14}, {100, 250, 0}, {100, 0, 0}}) {
        flick(kCenter, {static_cast<double>(distance), 0}, time);
        EXPECT_EQ(framesThatMove(*map), frames) << distance << " in " << time;
    }
    EXPECT_TRUE(eventLoop().enterFrame.isEmpty());
}

TEST_F(KWMapScrollTest, EachViewGlidesByItself) {
    scroll();
    const auto other = newMap({400, 150}, {100, 800});
    KWMapScroll::addMapScrolling(*other, {.borders = {350, 50, 450, 250}, .zoomParams = 2.0});
    flick(kCenter, {100, 0}, 100);
    flick({400, 150}, {50, 50}, 10);
    EXPECT_GT(framesThatMove(*map), 10);
    // This map is exactly as wide as its view, so the diagonal flick can glide down but not
    // sideways.
    EXPECT_EQ(other->x, 400);
    EXPECT_GT(other->y, 150);
}

TEST_F(KWMapScrollTest, APinchKeepsThePointInTheCentre) {
    const auto view = scroll();
    // Moves the map off centre, so that a zoom around the map's own origin would shift the point
    // and fail.
    map->translate(120, -70);
    const Vec2 point = map->contentToLocal(kCenter);
    view->hideBars();

    pinchTo(30);
    EXPECT_DOUBLE_EQ(map->xScale, 1.05);
    EXPECT_THAT(map->localToContent(point), IsAt(kCenter.x, kCenter.y));
    EXPECT_DOUBLE_EQ(view->xProportion(), 200 / 1050.0);
    EXPECT_DOUBLE_EQ(view->barGroup().bottomSlider->width(), 40 / 1.05);
    EXPECT_FALSE(view->barGroup().bottomSlider->isVisible);

    // The last distance is remembered, so this pinch begins with a step out.
    pinchTo(20.5);
    // A step out multiplies by 0.95, so it does not undo a step in: 1.05 * 0.95 = 0.9975.
    EXPECT_DOUBLE_EQ(map->xScale, 1.05 * 0.95);
    view->canZoom(false);
    pinchTo(60);
    EXPECT_DOUBLE_EQ(map->xScale, 1.05 * 0.95);
}

TEST_F(KWMapScrollTest, AZoomKeepsToItsLimitsAndLeavesNoGap) {
    const auto view = scroll();
    const struct {
        ZoomLimits limits;
        // Without a minimum, the smaller side must still fill the view: 200 / 800 = 0.25. By the
        // larger side it is 200 / 1000 = 0.2. If the minimum exceeds the maximum, the maximum
        // wins, even for a factor of 1.
        double factor, scale;
    } cases[] = {{{.max = 3}, 10, 3},
                 {{}, 0.01, 0.25},
                 {{.min = 0.5}, 0.01, 0.5},
                 {{.max = 2, .min = 4}, 1, 2},
                 {{.limitByLargerSide = true}, 0.01, 0.2}};
    for (const auto& [limits, factor, scale] : cases) {
        map->setScale(1);
        // The left edge now lies on the border. Shrinking around the centre to 0.25 would move it
        // to 200 - 100 * 0.25 = 175, so the view has to shift the map to close the gap.
        map->setPosition(kCenter + Vec2{400, 0});
        view->zoomLimits = limits;
        view->zoom(factor);
        EXPECT_NEAR(map->yScale, scale, 1e-9);
        EXPECT_LE(map->contentBounds().xMin, kView.xMin + 1e-9) << scale;
    }
}

TEST_F(KWMapScrollTest, TheBarsFadeWhileTheMapIsStill) {
    const auto view = scroll();
    // The bars don't fade before the map has moved for the first time.
    host.advance(2000);
    EXPECT_EQ(view->barGroup().alpha, 1);
    // The second round starts with invisible bars and shows that a drag brings them back.
    for (int round = 0; round < 2; ++round) {
        host.drag(kCenter, kCenter + Vec2{20, 0}, 300);
        EXPECT_EQ(view->barGroup().alpha, 1);
        host.advance(750);
        EXPECT_NEAR(view->barGroup().alpha, 0.5, 0.1);
        host.advance(400);
        EXPECT_EQ(view->barGroup().alpha, 0);
    }
}

TEST_F(KWMapScrollTest, ASliderFollowsTheFingerOnceBarControlIsOn) {
    const auto view = scroll();
    host.drag({305, 150}, {305, 170}, 300);
    EXPECT_EQ(view->yOffset, 0);

    view->enableBarControl();
    view->zoom(2);
    host.drag({305, 150}, {340, 170}, 300);
    EXPECT_THAT(view->barGroup().sideSlider->position(), IsAt(305, 170));
    // At scale 2 the map is 1600 high, so the slider's 20 stand for 20 / 0.125 = 160, and y goes
    // from 150 to -10. The finger's sideways drift has no effect.
    EXPECT_THAT(map->position(), IsAt(200, -10));
    EXPECT_EQ(stage().focus(0), nullptr);
}

TEST_F(KWMapScrollTest, AFocusGlideTakes25FramesAndGivesTheControlsBack) {
    const auto view = scroll();
    std::vector<std::string> calls;
    const auto named = [&](std::string name) {
        return [&calls, name](FocusResult result) {
            calls.push_back(name + (result.cancelled ? " cancelled" : ""));
        };
    };
    view->focusOnPoint(-300, 0, named("first"));
    host.advanceFrames(5);
    view->focusOnPoint(100, 50, [&](FocusResult) {
        EXPECT_THAT(map->localToContent({100, 50}), IsAt(kCenter.x, kCenter.y));
        // Starting a glide from within the callback of the one that just ended must work.
        view->focusOnPoint(5000, 0, named("chained"));
    });
    // The second focus reports the first as cancelled at once, not at a later frame.
    EXPECT_THAT(calls, ElementsAre("first cancelled"));

    // Two glides of 25 frames follow each other without a pause, so the 50th frame is the last
    // one.
    host.advanceFrames(49);
    EXPECT_FALSE(view->mapControl());
    host.advanceFrames();
    EXPECT_THAT(calls, ElementsAre("first cancelled", "chained"));
    // The target lies beyond the map, so the glide ends at the right border and still counts as
    // completed.
    EXPECT_DOUBLE_EQ(map->contentBounds().xMax, kView.xMax);
    EXPECT_TRUE(view->mapControl());
    EXPECT_FALSE(view->barControl());
}

TEST_F(KWMapScrollTest, AFingerHeldThroughAFocusGlidePinchesAfterIt) {
    const auto view = scroll();
    host.touchDown(kCenter);
    view->focusOnPoint(100, 50);
    // Bar control requested during the glide must hold once the glide gives the controls back.
    view->enableBarControl();
    host.advanceFrames(MapView::kFocusSteps);
    EXPECT_TRUE(view->mapControl() && view->barControl());
    EXPECT_EQ(view->fingers().numTouches(), 1);

    host.touchDown(kCenter + Vec2{20, 0});
    host.touchMove(kCenter + Vec2{20, 0});
    host.touchMove(kCenter + Vec2{60, 0});
    EXPECT_DOUBLE_EQ(map->xScale, 1.05);
}

TEST_F(KWMapScrollTest, ANewFocusEndsATourThatAlwaysMovesOn) {
    const auto view = scroll();
    // The callback captures itself by reference and ignores the result, so even its own
    // cancellation asks for a new focus. The later request from outside must win over that one,
    // without endless recursion.
    const FocusCallback tour = [&](FocusResult) { view->focusOnPoint(-300, 0, tour); };
    tour({});
    host.advanceFrames(5);

    view->focusOnPoint(100, 50);
    host.advanceFrames(MapView::kFocusSteps);
    EXPECT_THAT(map->localToContent({100, 50}), IsAt(kCenter.x, kCenter.y));
    EXPECT_FALSE(view->isFocusMoving());
    EXPECT_TRUE(view->mapControl());
}

TEST_F(KWMapScrollTest, NoWayOfLosingATouchLeavesItCounted) {
    const auto view = scroll({.useOverlay = true});
    // These are a cancel, a lift while map control is off, an explicit reset, and a suspend of the
    // application. After each, the view's count, the overlay's count and the focus must all be
    // cleared.
    const std::function<void()> losses[] = {
        [&] { host.touchCancel(kCenter); },
        [&] { view->disableMapControl(), host.touchUp(kCenter), view->enableMapControl(); },
        [&] { view->resetMapScrollTouches(); },
        [&] {
            host.send(SystemEventType::ApplicationSuspend);
            host.send(SystemEventType::ApplicationResume);
        },
    };
    for (const auto& lose : losses) {
        host.touchDown(kCenter);
        lose();
        EXPECT_EQ(view->fingers().numTouches(), 0);
        EXPECT_EQ(view->overlayTouches(), 0);
        EXPECT_EQ(stage().focus(0), nullptr);
    }

    // The end of a touch that the view never followed is not the end of the one that it does.
    const TouchId stranger = host.touchDown({10, 10});
    host.touchDown(kCenter);
    host.touchUp({10, 10}, stranger);
    EXPECT_EQ(view->fingers().numTouches(), 1);
}

TEST_F(KWMapScrollTest, TheOverlayMakesAPinchOfATouchThatAButtonHolds) {
    addButton();
    const auto view = scroll({.useOverlay = true});

    // A whole press, whose end only the button sees, is not the first half of a pinch.
    host.tap(kCenter);
    host.drag(kCenter + Vec2{30, 0}, kCenter + Vec2{50, 0}, 300);
    EXPECT_DOUBLE_EQ(view->xOffset, 20);

    // The drag has moved the map by 20, and the button moved with it.
    const Vec2 button = map->position();
    const TouchId first = host.touchDown(button);
    // The button holds this finger, so the view doesn't count it, and the overlay alone can supply
    // it to the pinch.
    EXPECT_EQ(view->fingers().numTouches(), 0);
    host.touchDown(button + Vec2{20, 0});
    host.touchMove(button + Vec2{20, 0});
    // The distance doubles from 20 to 40, which is one step in.
    host.touchMove(button - Vec2{20, 0}, first);
    EXPECT_DOUBLE_EQ(map->xScale, 1.05);

    host.touchUp(button, first);
    host.touchUp(button);
    EXPECT_EQ(view->overlayTouches(), 0);
    EXPECT_EQ(stage().focus(0), nullptr);
}

TEST_F(KWMapScrollTest, TheMaskClipsTheMapButNotTheBars) {
    const auto view =
        scroll({.customBarParams = BarParams{.customSliderRGB = {0, 0, 255}},
                .maskParams = MaskParams{"assets/General/mask_loading_bar", 200, 150}});
    const Screenshot shot = takeScreenshot();
    EXPECT_THAT(shot.colorAt(kCenter), looksLike(kRed));
    // This point lies inside the view and would show the map without the mask.
    EXPECT_THAT(shot.colorAt({200, 100}), looksLike(Color::gray(0)));
    EXPECT_THAT(shot.colorAt({200, 260}), looksLike({0, 0, 1}));
    // The slider spans 180 to 220, so this point lies beside it.
    EXPECT_THAT(shot.colorAt({110, 260}), looksLike(Color::gray(0)));
}

TEST_F(KWMapScrollTest, RemovingTheMapEndsTheView) {
    EXPECT_THROW(KWMapScroll::addMapScrolling(*map, {.borders = kView}), Error);
    const auto view = scroll({.useOverlay = true});
    flick(kCenter, {50, 0}, 50);
    // Removing the map must drop this callback silently, without even reporting it as cancelled.
    view->focusOnPoint(0, 0, [](FocusResult) { ADD_FAILURE(); });
    map->removeSelf();
    // The test still holds the view, so calls after the removal must do nothing.
    view->focusOnPoint(0, 0, [](FocusResult) { ADD_FAILURE(); });
    view->zoom(2);
    host.advance(2000);
    // Bars and overlay have to leave the stage together with the map.
    EXPECT_EQ(stage().root().numChildren(), 0);
    EXPECT_TRUE(eventLoop().enterFrame.isEmpty());
}

}  // namespace
}  // namespace kw::test
