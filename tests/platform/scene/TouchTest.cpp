/*
 * Checks which nodes of the scene are offered a touch or a tap, in what order, and who gets the
 * later events of a finger. Listeners attached through logged() add a node's name to one shared
 * log. offeredAt() empties that log, puts a finger down and returns the names in the order in
 * which they were offered it. A listener's result says whether it handled the event, and a handled
 * event goes no further down the scene.
 */
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"
#include "support/platform/EngineTest.h"
#include "support/platform/Pictures.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Squares are centred here and reach from 80 to 120 on both axes, so kElsewhere misses them.
constexpr Vec2 kMiddle = {100, 100};
constexpr Vec2 kElsewhere = {300, 300};

class TouchTest : public EngineTest {
protected:
    static Group& root() { return stage().root(); }

    template <class T>
    Ref<T> logged(Ref<T> node, const std::string& name, bool handles = false) {
        // The comma operator logs first and then returns handles, so an offer that the node
        // declines is recorded too.
        node->touch.listen([=, this](const TouchEvent&) { return log_.push_back(name), handles; });
        return node;
    }

    static Ref<Rect> addSquare(Group& group = root()) {
        return group.add<Rect>({.x = kMiddle.x, .y = kMiddle.y, .width = 40, .height = 40});
    }

    std::vector<std::string> takeLog() { return std::exchange(log_, {}); }
    std::vector<std::string> offeredAt(Vec2 point) {
        takeLog();
        host.touchDown(point);
        return takeLog();
    }
    // Counts an offer as a hit even if nobody handles it, but sees only nodes that went through
    // logged().
    bool isHitAt(Vec2 point) { return !offeredAt(point).empty(); }

private:
    std::vector<std::string> log_;
};

TEST_F(TouchTest, ATouchGoesFrontToBackThroughGroupsUntilHandled) {
    const auto bottom = logged(addSquare(), "bottom", true);
    const auto group = logged(root().add<Group>(), "group");
    logged(addSquare(*group), "back");
    logged(addSquare(*group), "front");
    logged(addSquare(stage().overlay()), "overlay");
    int unhandled = 0;
    stage().touch.listen([&](const TouchEvent&) { return ++unhandled; });

    // The group comes between its children: the front child passes the touch up to it before the
    // back child is tried, and the back child does not offer it a second time. "bottom" handles
    // the touch, so the stage's own listener hears only the next one, which hits nothing.
    EXPECT_THAT(offeredAt(kMiddle), ElementsAre("overlay", "front", "group", "back", "bottom"));
    EXPECT_EQ(unhandled, 0);
    EXPECT_THAT(offeredAt(kElsewhere), IsEmpty());
    EXPECT_EQ(unhandled, 1);
}

TEST_F(TouchTest, HiddenNodesTakeTouchesOnlyWhenHitTestableInAShownGroup) {
    const auto group = root().add<Group>();
    const auto square = logged(addSquare(*group), "square");
    // A transparent fill still takes touches; the node's own alpha is what counts.
    square->setFillColor(Color::gray(0, 0));
    EXPECT_TRUE(isHitAt(kMiddle));
    square->alpha = 0;
    EXPECT_FALSE(isHitAt(kMiddle));
    square->isVisible = false;
    // This flag outweighs the square's own alpha and visibility, but not the hidden group around
    // it.
    square->isHitTestable = true;
    EXPECT_TRUE(isHitAt(kMiddle));
    group->isVisible = false;
    EXPECT_FALSE(isHitAt(kMiddle));
}

TEST_F(TouchTest, OutlinesAndMasksDecideWhatIsHit) {
    const auto square = logged(addSquare(), "square");
    square->rotation = 45;
    // Turned by 45 degrees, the square reaches 20 * √2, about 28, along the axes but only 20 along
    // the diagonals. (118, 118) lies about 25 out on a diagonal, inside the unturned square only.
    EXPECT_TRUE(isHitAt({125, 100}));
    EXPECT_FALSE(isHitAt({118, 118}));

    writePicture("mask.png", {20, 20},
                 [](int x, int) { return x < 10 ? kWhitePixel : kBlackPixel; });
    square->rotation = 0;
    square->mask = newMask("mask.png", Directory::Temporary);
    // Moved by 5, the 20 wide mask covers x from 95 to 115 and is white up to 105. So 103 hits,
    // 108 falls on black, and 90 is in the square but outside the mask.
    square->maskX = 5;
    EXPECT_TRUE(isHitAt({103, 100}));
    EXPECT_FALSE(isHitAt({108, 100}));
    EXPECT_FALSE(isHitAt({90, 100}));

    logged(root().add<Circle>({.x = 200, .y = 200, .radius = 20}), "circle");
    EXPECT_TRUE(isHitAt({219, 200}));
    // About 22.6 from the centre: within the circle's bounding box but beyond its radius of 20.
    EXPECT_FALSE(isHitAt({216, 216}));
    logged(root().add<Polygon>({.x = 300, .y = 20, .vertices = {{0, 0}, {40, 0}, {0, 40}}}),
           "wedge");
    // The wedge's 40 by 40 box is centred on (300, 20), so this point is (10, 10) from its corner,
    // inside the slanted edge, and the next is (30, 30), beyond it.
    EXPECT_TRUE(isHitAt({290, 10}));
    EXPECT_FALSE(isHitAt({310, 30}));
}

TEST_F(TouchTest, FocusBindsOneFingerUntilItLiftsOrTheNodeGoes) {
    logged(addSquare(), "other", true);
    const auto holder = logged(addSquare(), "holder");
    holder->setPosition(kElsewhere);
    const TouchId first = host.touchDown(kElsewhere);
    stage().setFocus(*holder, first);
    const TouchId second = host.touchDown(kMiddle);
    // The finger is now over "other", which would handle the move, yet the focus sends it to the
    // holder.
    host.touchMove(kMiddle, first);
    host.touchUp(kMiddle, first);
    EXPECT_THAT(takeLog(), ElementsAre("holder", "other", "holder", "holder"));
    EXPECT_EQ(stage().focus(first), nullptr);

    stage().setFocus(*holder, second);
    holder->removeSelf();
    // With its holder gone, the finger is offered to whatever lies under it again.
    host.touchMove(kMiddle, second);
    EXPECT_THAT(takeLog(), ElementsAre("other"));
}

TEST_F(TouchTest, OnlyTheOverlayComesBeforeAFocusOnEveryTouch) {
    const auto holder = logged(addSquare(), "holder");
    logged(addSquare(stage().overlay()), "dialog", true);
    // Without a touch id the focus takes all fingers, even one that lands where the holder is not.
    stage().setFocus(*holder);
    EXPECT_THAT(offeredAt(kElsewhere), ElementsAre("holder"));
    EXPECT_THAT(offeredAt(kMiddle), ElementsAre("dialog"));
    stage().releaseFocus(*holder);
    EXPECT_THAT(offeredAt(kElsewhere), IsEmpty());
}

TEST_F(TouchTest, ASuspendCancelsTouchesOffTheScreenAndTheirRestIsDropped) {
    std::vector<TouchEvent> events;
    const auto square = addSquare();
    square->touch.listen([&](const TouchEvent& event) { return events.push_back(event), true; });
    stage().setFocus(*square, host.touchDown(kMiddle));
    host.send(SystemEventType::ApplicationSuspend);
    host.send(SystemEventType::ApplicationResume);
    // The finger lifts after its touch was cancelled, so this must not add a third event.
    host.touchUp(kMiddle);

    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].phase, TouchPhase::Cancelled);
    EXPECT_LT(events[1].x, -1000);
    EXPECT_EQ(events[1].xStart, kMiddle.x);
    EXPECT_EQ(events[1].target, square.get());
}

TEST_F(TouchTest, TapsAreCountedAndGoOnlyToWhatLayUnderTheFinger) {
    std::vector<int> taps;
    const auto square = addSquare();
    square->tap.listen([&](const TapEvent& event) { return taps.push_back(event.numTaps), true; });
    host.tap(kMiddle);
    host.tap(kMiddle);
    host.advance(1000);
    // The drag stays inside the square but is no tap. The pause before it ends the run, so the
    // next tap counts as 1 again.
    host.drag({85, 100}, {115, 100});
    host.tap(kMiddle);
    EXPECT_THAT(std::exchange(taps, {}), ElementsAre(1, 2, 1));

    const auto dialog = logged(addSquare(stage().overlay()), "dialog", true);
    host.tap(kMiddle);
    EXPECT_THAT(taps, IsEmpty());
    dialog->removeSelf();

    square->touch.listen([&](const TouchEvent& event) {
        // Puts a square with a tap listener of its own on top while the touch is being delivered.
        // The tap must still go to the old square, which the finger came down on.
        if (event.isOver()) addSquare()->tap.listen([](const TapEvent&) { return true; });
        return true;
    });
    host.tap(kMiddle);
    EXPECT_EQ(taps.size(), 1u);
}

}  // namespace
}  // namespace kw::test
