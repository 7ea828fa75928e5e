/*
 * Checks that a scroll view clips, drags, glides and shares touches with a button inside it. The
 * window is 200 by 100 with its corner at (50, 60), and sideways scrolling is off. Offsets are
 * zero at the top and negative further down.
 */
#include "kwlibrary/widgetLibrary/Button.h"
#include "kwlibrary/widgetLibrary/ScrollView.h"
#include "support/kwlibrary/StyleTest.h"
#include "support/platform/Screenshot.h"

namespace kw::test {
namespace {

class ScrollViewTest : public StyleTest {
protected:
    ScrollViewTest() {
        // Centred on y = 500 and 1000 high, it runs from 0 to 1000, which puts the lowest offset
        // at 100 - 1000 = -900.
        view->content().add<Rect>({.x = 100, .y = 500, .width = 400, .height = 1000});
    }

    double offset() const { return view->getContentPosition().y; }

    const Ref<ScrollView> view = show(widget::newScrollView({.left = 50,
                                                             .top = 60,
                                                             .width = 200,
                                                             .height = 100,
                                                             .hideBackground = true,
                                                             .horizontalScrollDisabled = true}));
};

TEST_F(ScrollViewTest, ClipsItsContentToItsWindow) {
    view->scrollToPosition({0, -300});
    const Screenshot shot = takeScreenshot();
    EXPECT_EQ(shot.inkBounds({0, 0, 480, 320}), (Bounds{50, 60, 250, 160}));
    EXPECT_THAT(shot.colorAt({50.25, 60.25}), looksLike(Color::gray(1)));

    // The content is wide enough to reach x = 300, but the window ends at 250, so this drag must
    // miss.
    host.drag({300, 150}, {300, 100});
    EXPECT_EQ(offset(), -300);
}

TEST_F(ScrollViewTest, FollowsTheFingerWithinItsLimitsAndGlidesOnlyWhenFlung) {
    host.drag({100, 70}, {100, 150});
    host.advance(3000);
    EXPECT_EQ(offset(), 0);

    host.touchDown({100, 150});
    host.advance(50);
    host.touchMove({60, 100});
    // Resting before the lift takes the speed out of the drag, so the offset stays at -50; the
    // sideways 40 is ignored.
    host.advance(200);
    host.touchUp({60, 100});
    host.advance(3000);
    EXPECT_EQ(view->getContentPosition(), (Vec2{0, -50}));

    host.drag({100, 150}, {100, 100});
    host.advance(3000);
    EXPECT_LT(offset(), -200);
    EXPECT_GT(offset(), -400);

    view->scrollToPosition({0, -5000}, 100);
    host.advance(200);
    EXPECT_EQ(offset(), -900);
}

TEST_F(ScrollViewTest, TakesADragOverFromAButtonButLeavesItATap) {
    int releases = 0;
    const auto button = view->content().insert(widget::newButton(
        {.width = 100, .height = 90, .shape = ButtonShape{}, .onRelease = [&] { ++releases; }}));
    // A move of 8 is still a tap, while one of 40 belongs to the scroll view and costs the button
    // its release.
    host.drag({100, 120}, {100, 112});
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(offset(), 0);

    host.drag({100, 120}, {100, 80});
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(button->state(), ButtonState::Default);
    EXPECT_LT(offset(), -20);
}

}  // namespace
}  // namespace kw::test
