/*
 * Checks two ways of reading finger movements. The gesture recognizer watches an area, follows
 * several fingers and reports one common gesture with its number of fingers. The swipe listener
 * belongs to a single node and judges a touch by its speed, or by a distance limit. The tests send
 * touches at chosen offsets from a common starting point and compare what has been reported since
 * the last look.
 */
#include "kwlibrary/kits/input/KWGestureRecognizer.h"
#include "kwlibrary/kits/input/KWSwipe.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Vec2 kStart = {200, 150};

// The squares are centred on the starting point, so a touch there hits them, and one more than
// half a side away misses.
Ref<Rect> showSquare(double side) {
    return stage().root().add<Rect>({.x = kStart.x, .y = kStart.y, .width = side, .height = side});
}

// Records gestures as text, such as "kTap2" for a tap with two fingers. The larger square lies
// behind the area, which leaves room for touches that hit the parent and not the area.
class GestureTest : public LibraryTest {
protected:
    // Starts only in the body, when the members that the callback uses have all been built.
    GestureTest() { recognizer.start(); }

    /// Each gesture since the last call, followed by its number of fingers.
    std::string take() { return std::exchange(seen_, {}); }

    Ref<Rect> parent = showSquare(200);
    Ref<Rect> area = showSquare(40);
    KWGestureRecognizer recognizer{
        {area, parent, [this](Gesture gesture, int count, const GestureTouches&) {
             seen_ += concat(gesture, count);
         }}};

private:
    std::string seen_;
};

TEST_F(GestureTest, ASwipeIsReportedOnceWhileTheFingerMoves) {
    // An axis counts from 30 units on, so 29 is nothing. A straight swipe tolerates 20 sideways,
    // and two axes of 30 make a diagonal. With 35 and 25 the movement is too slanted for a
    // straight swipe and too flat for a diagonal one, so nothing is reported.
    const std::pair<Vec2, const char*> cases[] = {{{30, 20}, "kSwipeRight1"},
                                                  {{-150, 5}, "kSwipeLeft1"},
                                                  {{-20, 30}, "kSwipeDown1"},
                                                  {{5, -30}, "kSwipeUp1"},
                                                  {{30, 30}, "kSwipeBottomRight1"},
                                                  {{40, -30}, "kSwipeUpperRight1"},
                                                  {{-30, 40}, "kSwipeBottomLeft1"},
                                                  {{-30, -30}, "kSwipeUpperLeft1"},
                                                  {{35, 25}, ""},
                                                  {{29, 0}, ""}};
    for (const auto& [shift, expected] : cases) {
        host.touchDown(kStart);
        host.touchMove(kStart + shift);
        EXPECT_EQ(take(), expected);
        // The swipe has already been reported, so neither more movement nor lifting the finger may
        // add a second gesture or a tap.
        host.touchMove(kStart + shift);
        host.touchUp(kStart + shift);
        EXPECT_EQ(take(), "");
        EXPECT_FALSE(recognizer.startRecognizing());
    }
}

TEST_F(GestureTest, SeveralFingersMustAgreeAndBeginInTheArea) {
    TouchId first = host.touchDown(kStart);
    // A second finger touches and leaves while the first is still down. Nothing is decided until
    // the last one lifts, and a shift of 10 still passes for a tap.
    host.tap(kStart);
    EXPECT_EQ(take(), "");
    host.touchUp(kStart + Vec2{10, -10}, first);
    EXPECT_EQ(take(), "kTap2");

    first = host.touchDown(kStart);
    // One finger goes left and the other right, so there is no common gesture.
    host.drag(kStart, kStart + Vec2{-50, 0});
    host.touchMove(kStart + Vec2{50, 0}, first);
    host.touchUp(kStart + Vec2{50, 0}, first);
    // 60 to the side is outside the area, which ends at 20, but still on the parent. A touch has
    // to begin in the area to count.
    host.tap(kStart + Vec2{60, 0});
    EXPECT_EQ(take(), "");
    EXPECT_THAT(recognizer.touchIDs(), IsEmpty());
}

TEST_F(GestureTest, StoppingLetsGoOfTheFingersAndOfMultitouch) {
    int touchesSeen = 0;
    // Counts the touches that get through to the stage, which shows who holds the finger.
    stage().touch.listen(*area, [&] { return ++touchesSeen > 0; });
    const TouchId held = host.touchDown(kStart);
    recognizer.stop();
    // Stopping has switched multitouch off, so a second finger is not delivered while the first is
    // held.
    host.tap(kStart);
    EXPECT_EQ(touchesSeen, 0);
    host.touchUp(kStart, held);
    // The held finger now reaches the stage, as the recognizer no longer keeps it to itself.
    EXPECT_EQ(touchesSeen, 1);
    EXPECT_EQ(take(), "");

    recognizer.start();
    recognizer.stop(/*keepMultiTouchEnabled=*/true);
    EXPECT_TRUE(stage().isMultitouchOn);
}

// Collects the directions sent for one node. The subscription alone reports nothing; each test
// still has to attach the swipe listener to the node.
class SwipeTest : public LibraryTest {
protected:
    using Directions = std::vector<SwipeDirection>;

    SwipeTest() {
        KWSwipe::swipeEvents(*node).listen(
            [this](const SwipeEvent& event) { seen_.push_back(event.direction); });
    }
    Directions take() { return std::exchange(seen_, {}); }

    Ref<Rect> node = showSquare(40);

private:
    Directions seen_;
};

TEST_F(SwipeTest, ATouchThatEndsSwipesAlongEachAxisOnWhichItWasFast) {
    KWSwipe::addSwipeEventListener(*node);
    // Each axis is judged by its own speed. 50 units in 1000 ms are too slow, while 100 in the
    // same time are enough, and on both axes they give two swipes. A movement that takes no time
    // counts as fast however short it is, but no movement gives nothing, although it would divide
    // zero by zero.
    const std::tuple<Vec2, double, Directions> cases[] = {
        {{-50, 10}, 200, {SwipeDirection::Left}},
        {{-50, 0}, 1000, {}},
        {{100, -100}, 1000, {SwipeDirection::Right, SwipeDirection::Up}},
        {{0, 1}, 0, {SwipeDirection::Down}},
        {{0, 0}, 0, {}}};
    for (const auto& [shift, time, expected] : cases) {
        host.touchDown(kStart);
        host.advance(time);
        host.touchUp(kStart + shift);
        EXPECT_EQ(take(), expected) << shift.x << ", " << shift.y << " in " << time;
    }

    // A cancelled touch does not swipe, and neither does one that begins elsewhere and merely ends
    // on the node.
    host.touchDown(kStart);
    host.touchCancel(kStart + Vec2{100, 0});
    host.touchDown({0, 0});
    host.touchUp(kStart);
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(SwipeTest, PassingALimitSwipesAtOnceAndSpendsTheTouch) {
    KWSwipe::addSwipeEventListener(*node, {.xLimit = 80});
    // The node already has a listener, so this call changes nothing. With a limit of 10 the move
    // to 80 would have swiped.
    KWSwipe::addSwipeEventListener(*node, {.xLimit = 10});
    host.touchDown(kStart);
    host.touchMove(kStart + Vec2{80, 0});
    EXPECT_THAT(take(), IsEmpty());
    // The limit has to be exceeded, not just reached. The swipe comes during the move, and lifting
    // the finger afterwards adds no other.
    host.touchMove(kStart + Vec2{81, 0});
    host.touchUp(kStart + Vec2{5, 5});
    EXPECT_THAT(take(), ElementsAre(SwipeDirection::Right));

    // One removal is enough after two additions. The drag that follows covers 15 units in 20 ms
    // and would have been fast enough.
    KWSwipe::removeSwipeEventListener(*node);
    host.drag(kStart, kStart + Vec2{15, 0}, 20);
    EXPECT_THAT(take(), IsEmpty());
}

}  // namespace
}  // namespace kw::test
