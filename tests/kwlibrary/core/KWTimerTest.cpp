/*
 * Runs timers on a clock that the test moves by hand and compares the times of their calls. Timers
 * come from delayedCall, from the pausable registry or from an owner that starts them by name. The
 * cases pause, resume, cancel or destroy them between steps of the clock, and some check that no
 * alarm is left in the event loop.
 */
#include "kwlibrary/core/KWTimer.h"
#include "platform/time/EventLoop.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class KWTimerTest : public LibraryTest {
protected:
    std::function<void()> record() {
        return [this] { times.push_back(eventLoop().now()); };
    }

    TimerControls owner;
    std::vector<double> times;
};

TEST_F(KWTimerTest, KeepsItsRemainingTimeAcrossPausesAndThenItsBeat) {
    // It runs for 400 and keeps 600. The second pause changes nothing, the resume at 1000 makes
    // the first call due at 1600, and the resume at 1100 does not move it. After that the full
    // interval of 1000 applies.
    const Timer timer = delayedCall(owner, 1000, record(), {.repeats = 3});
    host.advance(400);
    timer.pause();
    host.advance(300);
    timer.pause();
    host.advance(300);
    timer.resume();
    host.advance(100);
    timer.resume();
    host.advance(9000);

    EXPECT_THAT(times, ElementsAre(1600, 2600, 3600));
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(eventLoop().alarmCount(), 0);
}

TEST_F(KWTimerTest, APauseInsideTheCallbackLeavesAFullInterval) {
    Timer timer;
    const auto recordAndPause = [&] {
        record()();
        // The interval is already used up here, so a whole one is kept: resumed at 1000 and 2000,
        // it calls at 1100 and 2100.
        timer.pause();
    };
    timer = delayedCall(owner, 100, recordAndPause, {.repeats = kForever});
    for (int round = 0; round < 3; ++round) {
        host.advance(1000);
        timer.resume();
    }
    EXPECT_THAT(times, ElementsAre(100, 1100, 2100));
}

TEST_F(KWTimerTest, TheSpeedFactorAppliesAtEachArming) {
    auto& timers = KWPausableTimer::shared();
    timers.speed = KWPausableTimer::FAST;
    delayedCall(owner, 1000, record());
    host.advance(100);
    timers.pauseAllTimers();
    // A new factor does not touch a running timer, so the timers are paused before the change and
    // armed again by the resume.
    timers.speed = KWPausableTimer::SLOW;
    timers.resumeAllTimers();
    host.advance(5000);
    // At FAST, 100 on the clock uses up 200 of the 1000. The remaining 800 take 1600 at SLOW, so
    // the call comes at 1700.
    EXPECT_THAT(times, ElementsAre(100 + 800 * 2));
}

TEST_F(KWTimerTest, EndsOnceAfterItsLastCallAndANegativeCountIsOne) {
    std::vector<std::string> log;
    const auto note = [&](const char* what) {
        return [&log, what](const TimerEvent& event) {
            log.push_back(concat(what, event.name, event.userData.toString(), event.count));
        };
    };
    auto& timers = KWPausableTimer::shared();
    timers.newTimer(10, note("tick "), 2, {.name = "a", .userData = "-", .onEnd = note("end ")});
    timers.newTimer(50, note("tick "), -4, {.name = "b", .userData = "+", .onEnd = note("end ")});
    // Cancelled at 500, before it is due, so neither its callback nor its onEnd runs.
    timers.newTimer(900, note("late "), 1, {.onEnd = note("late ")});
    host.advance(500);
    timers.cancelAllTimers();
    host.advance(500);
    EXPECT_THAT(log, ElementsAre("tick a-1", "tick a-2", "end a-2", "tick b+1", "end b+1"));
}

TEST_F(KWTimerTest, CancelAllSparesTimersOutsideTheRegistry) {
    delayedCall(owner, 100, record());
    // Without registration the timer is not in the array and escapes cancelAll, but it still runs
    // at 200.
    delayedCall(owner, 200, record(), {.add = false});
    EXPECT_EQ(KWTimer::shared().timerArray().size(), 1u);
    KWTimer::shared().cancelAll();
    host.advance(1000);
    EXPECT_THAT(times, ElementsAre(200));
}

TEST_F(KWTimerTest, AnEndlessTimerEndsWithItsOwner) {
    auto mortal = make<Object>();
    delayedCall(*mortal, 100, record(), {.repeats = kForever});
    host.advance(250);
    // The owner goes at 250, so the call due at 300 does not come and its alarm is removed.
    mortal.reset();
    host.advance(1000);
    EXPECT_THAT(times, ElementsAre(100, 200));
    EXPECT_EQ(eventLoop().alarmCount(), 0);
}

TEST_F(KWTimerTest, ANameHoldsOneTimerAndStopAllReachesEveryKind) {
    owner.startTimer("blink", 100, record());
    owner.pauseTimer("blink");
    // The same name replaces the paused timer, which resuming all must not bring back: a call at
    // 100 would show it.
    owner.startTimer("blink", 300, record());
    owner.resumeAllTimers();
    host.advance(1000);
    EXPECT_THAT(std::exchange(times, {}), ElementsAre(300));

    owner.startTimer(100, record());
    owner.startTimer("paused", 100, record());
    owner.pauseTimer("paused");
    // Stops unnamed and paused timers alike, so resuming "paused" afterwards finds nothing to
    // start.
    owner.stopAllTimers();
    owner.resumeTimer("paused");
    host.advance(1000);
    EXPECT_THAT(times, IsEmpty());
}

}  // namespace
}  // namespace kw::test
