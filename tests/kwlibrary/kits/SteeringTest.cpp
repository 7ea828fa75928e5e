/*
 * Checks two controls that turn input into a position: one follows the tilt of the device, the
 * other a finger. Both must be activated before they react, which the fixtures do in their
 * constructors. Each test feeds in readings or touches, then compares the control's current
 * position and the logged events. The two can differ, since some changes of position send no
 * event.
 */
#include "kwlibrary/kits/input/KWAccelerometerControl.h"
#include "kwlibrary/kits/input/KWTouchControl.h"
#include "support/kwlibrary/EventLog.h"
#include "support/kwlibrary/StyleTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Both coordinates must hold a value, so a touch control needs a touch before this is called.
Vec2 positionOf(const SteeringControl& control) {
    return {control.x().value(), control.y().value()};
}

class TiltTest : public LibraryTest {
protected:
    TiltTest() { control.activate(); }

    Vec2 tilt(double x, double y) {
        // Gravity along z is fixed at -1, outside the range to which x is clamped, so a test can
        // tell whether z is left alone.
        input().accelerometer.emit({.xGravity = x, .yGravity = y, .zGravity = -1, .xInstant = x});
        return positionOf(control);
    }

    EventLog<AccelerometerControlEvent> log;
    KWAccelerometerControl control{
        {.xMin = 0,
         .xMax = 400,
         .yMin = 100,
         .yMax = 300,
         .suportedOrientations = {Orientation::Portrait, Orientation::PortraitUpsideDown,
                                  Orientation::LandscapeLeft, Orientation::LandscapeRight}}};
};

TEST_F(TiltTest, FollowsTheSupportedOrientations) {
    // The range has its middle at (200, 200), and a tilt of 0.5 reaches its edge. In portrait,
    // 0.25 gives x = 200 + 0.5 * 200 = 300 and 0.125 gives y = 200 - 0.25 * 100 = 175. Landscape
    // swaps the axes. Face up is not supported and keeps the orientation before it, so it has to
    // come last.
    const std::pair<Orientation, Vec2> cases[] = {{Orientation::Portrait, {300, 175}},
                                                  {Orientation::PortraitUpsideDown, {100, 225}},
                                                  {Orientation::LandscapeLeft, {250, 150}},
                                                  {Orientation::LandscapeRight, {150, 250}},
                                                  {Orientation::FaceUp, {150, 250}}};
    for (const auto& [orientation, expected] : cases) {
        input().deliverOrientation(orientation);
        EXPECT_EQ(tilt(0.25, 0.125), expected) << static_cast<int>(orientation);
    }
}

TEST_F(TiltTest, ClampsTheTiltButNotItsSumsAndCalibrates) {
    control.setOrientation(Orientation::Portrait);
    control.params.yAcceleration = 2;
    // 0.75 is clamped to 0.5 and gives the edge, 400. The doubled acceleration moves y by 0.125 *
    // 2 * 2 * 100 = 50.
    EXPECT_EQ(tilt(0.75, 0.125), (Vec2{400, 150}));
    tilt(0.75, 0.125);
    EXPECT_EQ(log.events.back().xGravity, 0.5);
    EXPECT_EQ(log.events.back().zGravity, -1);
    // The totals add the raw readings, 0.75 + 0.75 = 1.5, and not the clamped 0.5.
    EXPECT_THAT(log.take(&AccelerometerControlEvent::xGravityTotal), ElementsAre(0.75, 1.5));

    control.calibrate();
    // Calibration makes the current tilt the rest position, so the same reading now lands in the
    // middle.
    EXPECT_EQ(tilt(0.75, 0.125), (Vec2{200, 200}));
    control.deactivate();
    // If the control still listened, a level device would now move it away from the middle.
    EXPECT_EQ(tilt(0, 0), (Vec2{200, 200}));
}

TEST_F(TiltTest, StartsInTheFirstSupportedOrientationAndNeedsOne) {
    input().deliverOrientation(Orientation::LandscapeLeft);
    const KWAccelerometerControl other(
        {.frequency = 50, .suportedOrientations = {Orientation::PortraitUpsideDown}});
    EXPECT_EQ(other.axes().xOrientation, -1);
    // Without limits or a reading, the control rests in the centre of the screen.
    EXPECT_EQ(positionOf(other), (Vec2{centerX(), centerY()}));
    EXPECT_EQ(input().accelerometerRate, 50);
    EXPECT_THAT(failureOf([] { make<KWAccelerometerControl>({.suportedOrientations = {}}); }),
                HasSubstr("Suported orientations is empty!"));
}

class TouchPointerTest : public LibraryTest {
protected:
    TouchPointerTest() { pointer.activate(); }

    EventLog<TouchControlEvent> log;
    // Declared before the pointer, whose initialiser uses it.
    Ref<Rect> area = stage().root().add<Rect>({.x = 100, .y = 200, .width = 50, .height = 50});
    KWTouchControl pointer{{.group = area}};
};

TEST_F(TouchPointerTest, TheNewestFingerLeads) {
    const TouchId first = host.touchDown({100, 200});
    // This point lies outside the area, but the finger joins because the first one is already
    // followed. It moves the position without an event.
    const TouchId second = host.touchDown({50, 60});
    EXPECT_EQ(positionOf(pointer), (Vec2{50, 60}));
    host.touchMove({110, 200}, first);
    host.touchMove({55, 60}, second);
    host.touchUp({55, 60}, second);
    // The lead returns to the first finger at its last followed point, 100. Its move to 110 was
    // ignored while the second one led.
    EXPECT_EQ(positionOf(pointer), (Vec2{100, 200}));
    host.touchMove({300, 200}, first);
    host.touchUp({310, 200}, first);
    EXPECT_EQ(log.events.back().phase, TouchPhase::Ended);
    EXPECT_THAT(log.take(&TouchControlEvent::x), ElementsAre(100, 55, 300, 310));

    // With no finger down, a touch that starts outside the area is ignored.
    host.tap({50, 60});
    EXPECT_THAT(log.events, IsEmpty());
}

TEST_F(TouchPointerTest, ACancelLeavesThePointerWhereItWas) {
    host.touchDown({100, 200});
    stage().cancelTouches();
    EXPECT_EQ(positionOf(pointer), (Vec2{100, 200}));
    EXPECT_EQ(log.events.back().phase, TouchPhase::Cancelled);
    EXPECT_THAT(log.take(&TouchControlEvent::x), ElementsAre(100, 100));
}

TEST_F(TouchPointerTest, DeactivatingEndsTheTouchAndFreesTheFocus) {
    pointer.deactivate();
    // Deactivating sends an event even without a finger, and that event has no position.
    EXPECT_THAT(log.take(&TouchControlEvent::x), ElementsAre(std::nullopt));

    pointer.activate();
    const TouchId finger = host.touchDown({100, 200});
    pointer.deactivate();
    EXPECT_EQ(stage().focus(finger), nullptr);
    pointer.activate();
    // The touch already ended with the deactivation, so this lift must not send a second end.
    host.touchUp({100, 200});
    EXPECT_THAT(log.take(&TouchControlEvent::phase),
                ElementsAre(TouchPhase::Began, TouchPhase::Ended));
}

}  // namespace
}  // namespace kw::test
