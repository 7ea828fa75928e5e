/*
 * Checks the life cycle of a game object: which calls each state accepts, how notifications drive
 * it, and what becomes of its timers and transitions. An actor logs each hook that runs together
 * with the current arguments, and the log is emptied whenever it is read. Direct calls and posted
 * notifications lead to the same hooks, so both are judged by that one log.
 */
#include "kwlibrary/core/KWGameObject.h"
#include "kwlibrary/core/KWNotification.h"
#include "platform/scene/Group.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Actor : public Group, public KWGameObject {
public:
    using KWGameObject::KWGameObject;

    // Hands the log over and leaves it empty, so that each check sees only what happened since the
    // last one.
    std::vector<std::string> takeLog() { return std::exchange(log_, {}); }

    std::function<void()> duringStart;

private:
    void onStart() override {
        // Runs before the start is logged, so a stop carried out too early would show up ahead of
        // "start".
        if (duringStart) duringStart();
        note("start");
    }
    void onStop() override { note("stop"); }
    void onPause() override { note("pause"); }
    void onResume() override { note("resume"); }

    void note(std::string what) {
        // Arguments are read when the hook runs, which shows which call's arguments are in force
        // at that moment.
        for (const Value& argument : gameObject_arguments()) {
            what += " " + argument.toString();
        }
        log_.push_back(what);
    }

    std::vector<std::string> log_;
};

class KWGameObjectTest : public LibraryTest {
protected:
    static void post(std::string_view name) { KWNotification::shared().notify(name); }

    Actor actor{GameObjectNotifications{.pause = "pause", .resume = "resume", .teardown = "stop"}};
};

TEST_F(KWGameObjectTest, IgnoresWhatItsStateDoesNotAcceptAndResumesBeforeAStop) {
    // Neither call counts before the start. Later the second start, the resume without a pause and
    // the start during the pause are ignored too.
    actor.gameObject_stop();
    actor.gameObject_pause();
    actor.gameObject_start({1});
    actor.gameObject_start();
    actor.gameObject_resume();
    actor.gameObject_pause();
    actor.gameObject_start();
    // A paused object is resumed before it stops, and both hooks see the argument of the stop.
    KWNotification::shared().notify("stop", {"now"});
    EXPECT_THAT(actor.takeLog(), ElementsAre("start 1", "pause", "resume now", "stop now"));
}

TEST_F(KWGameObjectTest, ListensOnlyWhileStartedAndAgainAfterARestart) {
    actor.gameObject_start();
    actor.gameObject_stop();
    actor.takeLog();
    // After a stop the object no longer listens, so none of these may reach it.
    for (const char* name : {"pause", "resume", "stop"})
        post(name);
    EXPECT_THAT(actor.takeLog(), IsEmpty());

    actor.gameObject_start();
    // The second pause finds the object already paused and leaves no entry.
    for (const char* name : {"pause", "pause", "resume", "pause", "resume", "stop"})
        post(name);
    EXPECT_THAT(actor.takeLog(),
                ElementsAre("start", "pause", "resume", "pause", "resume", "stop"));
}

TEST_F(KWGameObjectTest, UsesTheCentreThatItIsGiven) {
    NotificationCenter own;
    Actor loner{GameObjectNotifications{.stop = "stop", .notificationsObserver = &own}};
    loner.gameObject_start();
    // Goes to the shared centre, which this actor does not listen to, so it stays alive until its
    // own centre posts the same name.
    post("stop");
    EXPECT_EQ(loner.gameObject_state(), GameObjectState::kStateAlive);
    own.notify("stop");
    EXPECT_EQ(loner.gameObject_state(), GameObjectState::kStateDead);
}

TEST_F(KWGameObjectTest, AStopFromInsideTheStartWaitsForIt) {
    // The stop arrives in the middle of the start and is put off until the start is done. Each
    // hook still sees its own arguments, 1 and then 2.
    actor.duringStart = [&] { actor.gameObject_stop({2}); };
    actor.gameObject_start({1});
    EXPECT_THAT(actor.takeLog(), ElementsAre("start 1", "stop 2"));
}

TEST_F(KWGameObjectTest, TimersAndTransitionsFollowItsState) {
    int fired = 0;
    actor.gameObject_start();
    actor.startTimer(1000, [&] { ++fired; }, {.repeats = kForever});
    // Moves 2000 units in 2000 ms, so x equals the milliseconds spent running. The tolerance of 20
    // is a little more than one frame at 60 per second.
    actor.transitionTo(actor, {.time = 2000, .x = 2000});
    host.advance(400);
    post("pause");
    host.advance(5000);
    EXPECT_NEAR(actor.x, 400, 20);

    post("resume");
    // The pause of 5000 ms does not count: 400 + 599 is 999, one short of the timer's 1000.
    host.advance(599);
    EXPECT_EQ(fired, 0);
    host.advance(1);
    EXPECT_EQ(fired, 1);

    post("stop");
    // A restart does not bring back what the stop ended: the repeating timer stays silent and x
    // stays near 1000.
    actor.gameObject_start();
    host.advance(5000);
    EXPECT_EQ(fired, 1);
    EXPECT_NEAR(actor.x, 1000, 20);
}

TEST_F(KWGameObjectTest, ANamedSlotReplacesItsTransitionAndUnnamedOnesRunSideBySide) {
    int cancels = 0;
    EXPECT_EQ(actor.transitionTo(actor, {.x = 10}), SlotId(1));
    EXPECT_EQ(actor.transitionTo(actor, {.y = 20}), SlotId(2));
    actor.transitionTo(actor, {.rotation = 90, .onCancel = [&] { ++cancels; }}, "turn");
    // Takes over the slot "turn", which cancels the rotation, and sets alpha to 0 at once so that
    // it can run back up to 1.
    actor.transitionFrom(actor, {.alpha = 0}, "turn");
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(actor.alpha, 0);

    host.advance(600);
    EXPECT_EQ(actor.position(), (Vec2{10, 20}));
    // The rotation was cancelled before any time had passed, while the two unnamed transitions
    // both reach their ends.
    EXPECT_EQ(actor.rotation, 0);
    EXPECT_EQ(actor.alpha, 1);
}

TEST_F(KWGameObjectTest, ATransitionOfAnotherNodeDoesNotCallBackIntoAGoneOwner) {
    auto owner = make<TransitionControls>();
    owner->transitionTo(actor, {.x = 10, .onComplete = [] { ADD_FAILURE(); }});
    // The actor's transition outlives the object that began it, so x still reaches 10, but the
    // completion callback must not run any more.
    owner.reset();
    host.advance(600);
    EXPECT_EQ(actor.x, 10);
}

}  // namespace
}  // namespace kw::test
