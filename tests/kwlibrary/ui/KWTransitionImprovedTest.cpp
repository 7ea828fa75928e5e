/*
 * Checks the tween engine: timing, easing, loops, callbacks, cancelling, and the slots that tie
 * tweens to an owner. The engine is one shared instance that advances its tweens on the host's
 * frames and leaves the frame event when none is running. Unless a test says otherwise a tween
 * lasts 500 ms and moves evenly, so 250 ms is halfway. Callbacks write words into the fixture's
 * log, where a finished tween leaves "stop" and "complete" and a cancelled one "stop" and
 * "cancel".
 */
#include "kwlibrary/core/KWGameObject.h"
#include "kwlibrary/ui/KWTransitionImproved.h"
#include "platform/scene/Motion.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"
#include "platform/time/EventLoop.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double kClose = 1e-6;
constexpr const char* kMissing = "Transition Warning: Object Missing. Cancelling transition.";

class TweenTest : public LibraryTest {
protected:
    static KWTransitionImproved& engine() { return KWTransitionImproved::shared(); }
    static bool isAsleep() { return eventLoop().enterFrame.isEmpty(); }

    std::function<void()> note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    // Replaces all three callbacks, so a test that wants its own version of one must set it
    // afterwards.
    TweenParams noting(TweenParams params) {
        params.onStop = note("stop");
        params.onComplete = note("complete");
        params.onCancel = note("cancel");
        return params;
    }

    Ref<Rect> box = stage().root().add<Rect>({.x = 20, .width = 10, .height = 10});
    std::vector<std::string> log;
};

TEST_F(TweenTest, MovesFromTheValuesItWasMadeWithAfterItsDelay) {
    engine().to(*box, noting({.delay = 100, .x = 120, .width = 30, .onStart = note("start")}));
    // The start value of 20 was taken when the tween was made, so this change lasts just until the
    // delay is over.
    box->x = -5;
    host.advance(100);
    EXPECT_EQ(box->x, -5);
    EXPECT_THAT(log, IsEmpty());

    host.advance(250);
    // Halfway from 20 to 120; starting from -5 it would be 57.5.
    EXPECT_NEAR(box->x, 70, kClose);
    EXPECT_NEAR(box->width(), 20, kClose);
    host.advance(250);
    EXPECT_EQ(box->x, 120);
    EXPECT_THAT(log, ElementsAre("start", "stop", "complete"));
    EXPECT_TRUE(isAsleep());
}

TEST_F(TweenTest, OneOfNoTimeCompletesAtTheNextFrame) {
    const Tween tween = engine().to(*box, noting({.time = 0, .x = 1}));
    // Even with no time to fill, nothing moves within the call itself.
    EXPECT_EQ(box->x, 20);
    host.advanceFrames();
    // The tween is already finished, so this logs no "cancel".
    tween.cancel();
    EXPECT_EQ(box->x, 1);
    EXPECT_THAT(log, ElementsAre("stop", "complete"));
}

TEST_F(TweenTest, FromJumpsAndComesBack) {
    engine().from(*box, {.x = 100});
    engine().from(*box, {.delta = true, .rotation = 90, .maskX = 8});
    // The jump happens within the call, without waiting for a frame; the old value becomes the
    // target.
    EXPECT_EQ(box->x, 100);
    EXPECT_EQ(box->maskX, 8);
    host.advance(250);
    EXPECT_NEAR(box->rotation, 45, kClose);
    host.advance(250);
    EXPECT_EQ(box->x, 20);
    EXPECT_EQ(box->maskX, 0);
}

TEST_F(TweenTest, ABounceReturnsByTheMirroredEasingWithMirroredFractions) {
    std::vector<double> fractions;
    const auto record = [&](double fraction) { fractions.push_back(fraction); };
    engine().to(*box, noting({.time = 1000,
                              .delay = 300,
                              .transition = Ease::InQuad,
                              .loopCount = 2,
                              .loopDirection = LoopDirection::Bounce,
                              .x = 120,
                              .onLoop = note("loop"),
                              .onFrac = {{0.25, record}, {1.5, record}}}));
    // 500 ms into the first leg InQuad gives 0.25, which is 25 of the 100 units.
    host.advance(800);
    EXPECT_NEAR(box->x, 45, kClose);
    host.advance(1000);
    // The way back eases by the mirrored curve: halfway it has covered 0.75 of the distance, so
    // the box is where it was halfway out.
    EXPECT_NEAR(box->x, 120 - 75, kClose);
    // The return leg has its mark at 1 - 0.25 = 0.75, not yet reached. The mark at 1.5 lies beyond
    // every leg.
    EXPECT_THAT(fractions, ElementsAre(0.25));
    host.advance(1000);
    EXPECT_NEAR(box->x, 45, kClose);
    EXPECT_THAT(fractions, ElementsAre(0.25, 0.75, 0.25));
    host.advance(500);
    // Two loops follow the first leg, so there are three legs in all: 300 + 3 x 1000 = 3300 ms,
    // just what has been advanced.
    EXPECT_THAT(log, ElementsAre("loop", "loop", "stop", "complete"));
}

TEST_F(TweenTest, ANegativeLoopCountNeverEnds) {
    const Tween tween = engine().to(*box, {.time = 100, .loopCount = -1, .x = 120});
    host.advance(5050);
    EXPECT_TRUE(tween.isActive());
    // Fifty rounds of 100 ms are over and the next is halfway, each starting again from 20.
    EXPECT_NEAR(box->x, 70, kClose);
}

TEST_F(TweenTest, PausedTimeNeitherCountsNorCostsFrames) {
    const Tween tween = engine().to(*box, {.time = 1000, .x = 120});
    host.advance(500);
    engine().pauseAll();
    EXPECT_TRUE(tween.isPaused());
    EXPECT_TRUE(isAsleep());
    host.advance(2000);
    engine().resumeAll();
    tween.setTimeScale(2);
    host.advance(200);
    // 500 ms before the pause and 200 ms at double speed make 900 of 1000; the 2000 ms between do
    // not count.
    EXPECT_NEAR(box->x, 110, kClose);
}

TEST_F(TweenTest, ARemovedTargetWarnsOnceAndCancels) {
    engine().to(*box, noting({.x = 120}));
    host.advance(100);
    removeNode(box);
    host.advance(1000);
    // One warning, although many frames pass after the removal: the tween is dropped at the first
    // one that finds its target gone.
    EXPECT_EQ(host.timesPrinted(kMissing), 1);
    EXPECT_THAT(log, ElementsAre("stop", "cancel"));
    EXPECT_EQ(engine().activeCount(), 0);
}

TEST_F(TweenTest, CancelledFromItsOwnCallbackItStopsThere) {
    Tween tween;
    // Takes any arguments, since it serves both as a start callback and as a fraction callback. It
    // refers to the variable, which is filled before the first frame can call it.
    const auto cancel = [&](auto...) { tween.cancel(); };
    // A cancel at the start or at fraction 0 comes before the box is moved. At fraction 1 the
    // final value is already set, yet the tween still counts as cancelled.
    const struct {
        TweenParams params;
        double x;
    } cases[] = {
        {{.time = 0, .x = 120, .onStart = cancel}, 20},
        {{.x = 120, .onFrac = {{0, cancel}}}, 20},
        {{.x = 120, .onFrac = {{1, cancel}}}, 120},
    };
    for (const auto& [params, x] : cases) {
        log.clear();
        box->x = 20;
        TweenParams reentrant = noting(params);
        // Cancelling again from within the stop callback must not report a second time.
        reentrant.onStop = [&] { log.push_back("stop"), tween.cancel(); };
        tween = engine().to(*box, reentrant);
        host.advance(1000);
        EXPECT_EQ(box->x, x);
        EXPECT_THAT(log, ElementsAre("stop", "cancel"));
    }
}

TEST_F(TweenTest, CancelAllGoesNewestFirstAndSparesWhatItsCallbacksStart) {
    engine().to(*box, {.y = 5, .onCancel = note("old")});
    // This starts a tween while cancelAll is still at work; it must be neither cancelled nor lost.
    engine().to(*box, {.onStop = note("new"), .onCancel = [&] { engine().to(*box, {.x = 7}); }});
    engine().cancelAll();
    EXPECT_THAT(log, ElementsAre("new", "old"));
    EXPECT_EQ(engine().activeCount(), 1);
    host.advance(500);
    EXPECT_EQ(box->position(), (Vec2{7, 0}));
}

TEST_F(TweenTest, AFailingCallbackDoesNotHoldUpOtherTweens) {
    engine().to(*box, {.time = 0, .onComplete = [] { fail("oops"); }});
    engine().to(*box, {.time = 0, .x = 3});
    // Both tweens end in this frame. The first one's error is kept for takeErrors and does not cut
    // the frame short.
    host.advanceFrames();
    EXPECT_EQ(box->x, 3);
    EXPECT_THAT(takeErrors(), ElementsAre("oops"));
}

TEST_F(TweenTest, ACurveGetsRawTimeAndOverridesThePosition) {
    // Runs from 1000 upward in milliseconds, and the curve's point replaces the x that the tween
    // asks for.
    const ParametrizedCurve path = {1000, [](double t) { return Vec2{t, -t}; }};
    engine().to(*box, {.transition = Ease::InQuad, .x = 0, .parametrizedCurve = path});
    host.advance(250);
    // 1000 + 250, untouched by InQuad, which would have given 1125.
    EXPECT_NEAR(box->x, 1250, kClose);
    host.advance(300);
    // The time stops at the tween's 500 ms, though 550 have passed.
    EXPECT_EQ(box->position(), (Vec2{1500, -1500}));
}

TEST_F(TweenTest, ReachesTheVelocityOfAComponentAndTheTargetOfAJoint) {
    struct Body : Component, HasVelocity {
        Vec2 linearVelocity() const override { return velocity; }
        void setLinearVelocity(Vec2 value) override { velocity = value; }
        Vec2 velocity = {1, 2};
    };
    struct Joint : HasTargetPoint {
        Vec2 targetPoint() const override { return point; }
        void setTargetPoint(Vec2 value) override { point = value; }
        Vec2 point = {3, 4};
    } joint;
    Object inert;

    const Body& body = box->addComponent(make<Body>());
    // A property that the target cannot take, here targetX on a box without a joint, is skipped
    // without a warning.
    engine().to(*box, {.vx = 50, .targetX = 9});
    engine().to(joint, {.delta = true, .x = 9, .targetY = 10});
    engine().to(inert, {.x = 9});
    host.advance(500);
    EXPECT_EQ(body.velocity, (Vec2{50, 2}));
    // As a delta, 10 is added to 4. The plain x means nothing to a joint and leaves its target
    // alone.
    EXPECT_EQ(joint.point, (Vec2{3, 14}));
    // The one warning is for the inert object, which has nothing to move.
    EXPECT_EQ(host.timesPrinted(kMissing), 1);
}

TEST_F(TweenTest, SlotsReplaceTheirTweenAndFollowTheLifeCycle) {
    struct Actor : KWGameObject, TweenControls {
    } actor;
    actor.gameObject_start();
    actor.startTransition("move", engine().to(*box, noting({.x = -100})));
    // The same slot name cancels the tween before it, which has not moved the box yet.
    actor.startTransition("move", engine().to(*box, {.x = 120}));
    EXPECT_THAT(log, ElementsAre("stop", "cancel"));
    // A tween without a name gets a number as its slot, beginning with 1.
    EXPECT_EQ(actor.startTransition(engine().to(*box, {.y = 100})), SlotId(1));

    host.advance(100);
    actor.gameObject_pause();
    host.advance(1000);
    actor.gameObject_resume();
    host.advance(100);
    // A name without a tween just empties the slot.
    actor.startTransition("move");
    host.advance(100);
    actor.gameObject_stop();
    host.advance(1000);
    // "move" ran for 200 ms, 20 to 60. The other slot ran for 300 ms, 0 to 60; neither counts the
    // pause or the time after the stop.
    EXPECT_NEAR(box->x, 60, kClose);
    EXPECT_NEAR(box->y, 60, kClose);
}

TEST_F(TweenTest, ASlotsTweenCallsNothingOnceItsOwnerIsGone) {
    // The controls are a temporary and are gone by the end of this statement, so not even "stop"
    // or "cancel" is reported.
    make<TweenControls>()->startTransition(engine().to(*box, noting({.x = 120})));
    host.advance(500);
    EXPECT_THAT(log, IsEmpty());
}

}  // namespace
}  // namespace kw::test
