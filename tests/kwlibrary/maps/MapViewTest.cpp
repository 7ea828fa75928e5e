/*
 * Checks who owns the touches when a map view is switched off and on again while a finger is down.
 * Each test sends touches through the host and reads the result from the view's offset, from a
 * neighbouring listener or from the stage's focus. The first test runs the same steps on both
 * kinds of scrolling view; the second sets two views of one kind against each other.
 */
#include "MapTest.h"
#include "kwlibrary/kits/maps/KWBigMapScroll.h"
#include "kwlibrary/kits/maps/KWMapScroll.h"

namespace kw::test {
namespace {

using MapViewTest = MapTest;

TEST_F(MapViewTest, AViewSwitchedOffWithAFingerDownLeavesTheStageItsTouches) {
    constexpr Vec2 kBeside = {450, 300};
    int heard = 0;
    stage()
        .root()
        .add<Rect>({.x = kBeside.x, .y = kBeside.y, .width = 40, .height = 40})
        ->touch.listen([&](const TouchEvent& event) {
            // Only the start of a touch is counted, so one tap adds one.
            heard += event.phase == TouchPhase::Began;
            return true;
        });
    // The views are built on demand because each turn of the loop replaces the map first; the
    // captured reference then finds the new one.
    const std::function<Ref<MapView>()> views[] = {
        [&] { return KWMapScroll::addMapScrolling(*map, {.borders = kView, .zoomParams = 3.0}); },
        [&] { return KWBigMapScroll::addMapScrolling(*map, {.borders = kView}); },
    };
    for (const auto& scroll : views) {
        map->removeSelf();
        map = newMap();
        const auto view = scroll();
        heard = 0;
        host.touchDown(kCenter);
        view->disableMapControl();
        host.touchUp(kCenter);
        host.tap(kBeside);
        host.tap(kBeside);
        // Had the view kept the focus after being switched off, these taps beside it would have
        // gone to the view and the count would stay at 0.
        EXPECT_EQ(heard, 2);
        EXPECT_EQ(stage().focus(0), nullptr);

        // A finger that stays down while the view is off is followed again once it is back on,
        // wherever it goes then.
        view->enableMapControl();
        host.touchDown(kCenter);
        view->disableMapControl();
        view->enableMapControl();
        host.touchMove(kBeside);
        // The finger goes from x 200 to x 450, so the offset is 250 although 450 lies outside the
        // view's borders.
        EXPECT_EQ(view->xOffset, kBeside.x - kCenter.x);
        host.touchUp(kBeside);
    }
}

TEST_F(MapViewTest, AViewSwitchedBackOnLeavesAnotherViewTheTouchesThatItTook) {
    const auto first = KWMapScroll::addMapScrolling(*map, {.borders = kView, .zoomParams = 3.0});
    const auto other = newMap({500, 150});
    const auto second =
        KWMapScroll::addMapScrolling(*other, {.borders = {400, 50, 600, 250}, .zoomParams = 3.0});
    host.touchDown(kCenter);
    first->disableMapControl();
    // Meanwhile the other view follows a finger of its own, and all touches with it.
    const TouchId finger = host.touchDown({500, 150});
    // The first view's finger is still down at this point, yet switching the view on must not pull
    // the focus away from the second.
    first->enableMapControl();
    host.touchMove({520, 150}, finger);
    EXPECT_EQ(second->xOffset, 20);
    // It still counts its own finger and has not picked up the other view's.
    EXPECT_EQ(first->fingers().numTouches(), 1);
}

}  // namespace
}  // namespace kw::test
