/*
 * Checks the two game clocks by advancing simulated time and comparing the events that they send.
 * The chronometer counts seconds in ticks towards a bound, and the reaction timer measures in
 * milliseconds how far from a goal the player stopped it. Both events go through a log that is
 * emptied whenever it is read, so each expectation covers what has happened since the last one.
 * Pauses must not count in either clock.
 */
#include "kwlibrary/kits/time/KWChronometer.h"
#include "kwlibrary/kits/time/KWReactionTimer.h"
#include "platform/time/EventLoop.h"
#include "support/kwlibrary/EventLog.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

using ::testing::DoubleEq;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Collects the chronometer's events. The log is in place before a test creates its clock, because
// creating one already sends an event with the initial time.
class ChronometerTest : public LibraryTest {
protected:
    using Phase = ChronometerEvent::Phase;

    EventLog<ChronometerEvent> log;
};

TEST_F(ChronometerTest, ACountdownSaysTimeUpAtEveryTickFromItsBoundOn) {
    const auto clock = KWChronometer::create({.tick = -1000, .countdown = true, .initialTime = 2});
    host.advance(5000);
    // The single event comes from the creation. Without a start the 5000 ms change nothing.
    EXPECT_THAT(log.take(&ChronometerEvent::time), ElementsAre(2));

    clock->start();
    // The ticks bring the time to 1, then to 0, and then leave it at 0. The last two both report
    // that time is up, without an elapsed time in the event, while the clock itself goes on
    // counting elapsed time and ticks.
    host.advance(3000);
    EXPECT_EQ(log.events.front().tick, -1000);
    EXPECT_EQ(log.events.front().elapsedTime, 1);
    EXPECT_EQ(log.events.back().elapsedTime, std::nullopt);
    EXPECT_THAT(log.take(&ChronometerEvent::phase),
                ElementsAre(Phase::TimeChanged, Phase::TimeUp, Phase::TimeUp));
    EXPECT_EQ(clock->time(), 0);
    EXPECT_EQ(clock->elapsedTime(), 3);
    EXPECT_EQ(clock->tickCount(), 3);

    // A reset sends the initial time again but does not stop a running clock, so the next tick
    // follows a second later.
    clock->reset();
    host.advance(1000);
    EXPECT_THAT(log.take(&ChronometerEvent::time), ElementsAre(2, 1));
    EXPECT_EQ(clock->tickCount(), 1);
}

TEST_F(ChronometerTest, OnlyTheBoundAheadEndsTheTime) {
    const auto clock = KWChronometer::create({.initialTime = 3, .maxTime = 10});
    // This clock counts up, so reaching 0 is an ordinary change of time. Only the maximum ends it.
    clock->decreaseTime(5);
    EXPECT_EQ(clock->time(), 0);
    clock->increaseTime(12);
    EXPECT_EQ(clock->time(), 10);
    // The amounts asked for are counted, 5 + 12, although the bounds allowed steps of 3 and 10.
    EXPECT_EQ(clock->elapsedTime(), 17);
    EXPECT_THAT(log.take(&ChronometerEvent::phase),
                ElementsAre(Phase::TimeChanged, Phase::TimeChanged, Phase::TimeUp));
}

TEST_F(ChronometerTest, APauseKeepsTheRestOfItsTickAndAStopDropsIt) {
    const auto clock = KWChronometer::create();
    clock->start();
    host.advance(1250);
    clock->pause();
    host.advance(10000);
    clock->resume();
    host.advance(750);
    // The pause falls a quarter into the second tick and reports 1.25. The remaining 750 ms then
    // complete that tick at 2, where a fresh tick would have needed 1000.
    EXPECT_THAT(log.take(&ChronometerEvent::time), ElementsAre(0, 1, 1.25, 2));

    host.advance(500);
    // The half second since the last tick is lost here, so the next start goes from 2 to 3.
    // Pausing and resuming a stopped clock must not set it going.
    clock->stop();
    clock->pause();
    clock->resume();
    host.advance(10000);
    clock->start();
    host.advance(1000);
    EXPECT_THAT(log.take(&ChronometerEvent::time), ElementsAre(DoubleEq(3)));
}

TEST_F(ChronometerTest, AListenerThatPausesDoesNotCountTheTickTwice) {
    const auto clock = KWChronometer::create();
    // Registered after the creation, so the first event it hears is the first tick. A pause adds
    // the time since the last tick, and the tick has to be booked before its event goes out, or
    // the time would be 2.
    globalEvents<ChronometerEvent>().listen(*clock, [&] { clock->pause(); });
    clock->start();
    host.advance(5000);
    EXPECT_TRUE(clock->paused());
    EXPECT_EQ(clock->time(), 1);
}

// Holds a timer whose goal lies 2000 ms after the start. Stopping earlier gives a negative
// reaction time.
class ReactionTimerTest : public LibraryTest {
protected:
    using Phase = ReactionTimerEvent::Phase;
    auto takePhases() { return log.take(&ReactionTimerEvent::phase); }

    EventLog<ReactionTimerEvent> log;
    KWReactionTimer timer{{.timegoal = 2000}};
};

TEST_F(ReactionTimerTest, AFalseStartIsNegativeAndNoReactionTimesOut) {
    timer.start();
    host.advance(1700);
    timer.stop();
    host.advance(10000);
    // Stopped at 1700, that is 300 ms ahead of the goal. The goal's alarm has to go as well, since
    // no goal event may follow.
    EXPECT_EQ(log.events.back().reactionTime, -300);
    EXPECT_THAT(takePhases(), ElementsAre(Phase::Start, Phase::Stop));

    timer.start();
    host.advance(1000);
    // The timer is already running, so this start is ignored and sends no event.
    timer.start();
    host.advance(10000);
    EXPECT_THAT(takePhases(), ElementsAre(Phase::Start, Phase::Goal, Phase::Stop));
    // Nobody stops the timer, so it ends by itself 5000 ms after the goal.
    EXPECT_EQ(timer.reactionTime(), 5000);
}

TEST_F(ReactionTimerTest, PausesShiftTheGoalAndAreNotMeasured) {
    timer.start();
    for (const double active : {1500, 1000}) {
        host.advance(active);
        timer.pause();
        // A paused timer does not react to a stop, otherwise the rounds that follow would measure
        // nothing.
        timer.stop();
        host.advance(9000);
        timer.resume();
    }
    host.advance(1000);
    timer.stop();
    EXPECT_THAT(takePhases(), ElementsAre(Phase::Start, Phase::Goal, Phase::Stop));
    // The active time is 1500 + 1000 + 1000 = 3500, which is 1500 past the goal. The goal itself
    // fell 500 ms into the second round, and the two pauses of 9000 left no trace.
    EXPECT_EQ(timer.reactionTime(), 1500);
}

TEST_F(ReactionTimerTest, AStopByTheGoalsListenerOrAResetLeavesNoTimerBehind) {
    globalEvents<ReactionTimerEvent>().listen(timer, [&](const ReactionTimerEvent& event) {
        // Stops the timer while it is still sending its goal event. The alarm for the missing
        // reaction must not survive that.
        if (event.phase == Phase::Goal) timer.stop();
    });
    timer.start();
    host.advance(2000);
    EXPECT_THAT(takePhases(), ElementsAre(Phase::Start, Phase::Goal, Phase::Stop));
    EXPECT_EQ(eventLoop().alarmCount(), 0);

    timer.start();
    timer.pause();
    // Discards the start event, so that the last check sees only what the reset sends, which is
    // nothing.
    takePhases();
    timer.reset();
    EXPECT_EQ(timer.state(), ReactionTimerState::kReactionTimerStateStoped);
    EXPECT_EQ(timer.stopTime(), 0);
    EXPECT_THAT(KWTimer::shared().timerArray(), IsEmpty());
    EXPECT_THAT(takePhases(), IsEmpty());
}

}  // namespace
}  // namespace kw::test
