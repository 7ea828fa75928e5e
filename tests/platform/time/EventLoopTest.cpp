/*
 * Checks the order, repetition and timing of the event loop's posted calls, alarms and frame
 * events. The fixture's callbacks write letters to calls or loop times to times, and the tests
 * move the headless host's time forward and compare what was recorded. The last test builds its
 * own loop on a clock set by hand, so that it can run late on purpose.
 */
#include "platform/time/EventLoop.h"
#include "support/platform/EngineTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;

class EventLoopTest : public EngineTest {
protected:
    std::function<void()> note(char letter) {
        return [this, letter] { calls += letter; };
    }
    std::function<void()> noteTime() {
        return [this] { times.push_back(eventLoop().now()); };
    }

    std::string calls;
    std::vector<double> times;
};

TEST_F(EventLoopTest, PostedCallsComeFirstThenAlarmsByTimeAndOrderWhateverFails) {
    eventLoop().schedule(20, note('e'));
    eventLoop().schedule(10, note('c'));
    eventLoop().schedule(10, [] { fail("Broken"); });
    eventLoop().schedule(10, note('d'));
    eventLoop().schedule(0, note('b'));
    eventLoop().post(note('a'));
    EXPECT_EQ(calls, "");

    // At 19 everything but the alarm for 20 is due. The posted call runs first although it was
    // added last, and the failing alarm between c and d does not keep d from running.
    host.advance(19);
    EXPECT_EQ(calls, "abcd");
    EXPECT_EQ(eventLoop().nextDueTime(), 20);
    host.advance(1);
    EXPECT_EQ(calls, "abcde");
    EXPECT_EQ(eventLoop().nextDueTime(), std::nullopt);
    EXPECT_THAT(takeErrors(), ElementsAre("Broken"));
}

TEST_F(EventLoopTest, AnAlarmRepeatsUntilItsCountOrItsOwnCancel) {
    const Alarm counted = eventLoop().schedule(100, noteTime(), 3);
    Alarm victim;
    Alarm endless;
    endless = eventLoop().schedule(
        30,
        [&] {
            calls += 'x';
            // Both alarms are due at 30, but this one was scheduled first, so it cancels victim
            // before that can ring and no v appears.
            victim.cancel();
            // The fourth ring, at 120, cancels the alarm from within its own callback.
            if (calls.size() == 4) endless.cancel();
        },
        EventLoop::kForever);
    victim = eventLoop().schedule(30, note('v'));

    host.advance(1000);
    EXPECT_THAT(times, ElementsAre(100, 200, 300));
    EXPECT_EQ(calls, "xxxx");
    EXPECT_FALSE(counted.isPending());
    EXPECT_EQ(eventLoop().alarmCount(), 0);
}

TEST_F(EventLoopTest, AnAlarmThatKeepsSettingItselfLetsTimePass) {
    std::function<void()> again = [&] {
        calls += 'x';
        eventLoop().schedule(0, again);
    };
    eventLoop().schedule(0, again);
    host.advance(5);
    // The six rings fall at 0, 1, 2, 3, 4 and 5. If a zero delay set during a ring counted as due
    // at once, advance would never return.
    EXPECT_EQ(calls.size(), 6u);
}

TEST_F(EventLoopTest, FramesTickSixtyTimesASecondAndOnlyForListeners) {
    Listener frames = eventLoop().enterFrame.listen([&](const FrameEvent&) { calls += 'f'; });
    host.advance(10'000);
    // Ten seconds at 60 frames a second make 600 events.
    EXPECT_EQ(calls.size(), 600u);
    frames.remove();
    EXPECT_EQ(eventLoop().nextDueTime(), std::nullopt);
}

TEST_F(EventLoopTest, TimeSpentSuspendedDoesNotCount) {
    const double wallTime = eventLoop().wallTime();
    eventLoop().schedule(100, noteTime());
    host.advance(60);
    host.send(SystemEventType::ApplicationSuspend);
    // Posted while suspended, this call is held until the resume, when the loop's time is still
    // 60.
    eventLoop().post(noteTime());
    host.advance(5000);
    EXPECT_TRUE(times.empty());

    host.send(SystemEventType::ApplicationResume);
    host.advance(940);
    // The alarm set for 100 needs 40 more milliseconds after the resume, however long the
    // suspension was.
    EXPECT_THAT(times, ElementsAre(60, 100));
    // Wall time does include the suspension: 60 + 5000 + 940 milliseconds are 6 seconds.
    EXPECT_EQ(eventLoop().wallTime(), wallTime + 6);
}

TEST(EventLoop, KeepsTheBeatWhenLateAndSkipsAfterAStall) {
    struct : Clock {
        double steadyMilliseconds() const override { return time; }
        double wallSeconds() const override { return 0; }
        double time = 0;
    } clock;
    EventLoop loop(clock, 60);
    int rings = 0;
    loop.schedule(
        100, [&] { ++rings; }, EventLoop::kForever);

    clock.time = 130;
    loop.runDue();
    // A ring that is 30 late keeps to the beat, so the next is due at 200 and not at 230.
    EXPECT_EQ(loop.nextDueTime(), 200);
    clock.time = 950;
    loop.runDue();
    // The rings missed from 200 to 900 are not made up. One ring happens at 950, and the beat
    // starts afresh from there: 950 + 100.
    EXPECT_EQ(loop.nextDueTime(), 1050);
    EXPECT_EQ(rings, 2);
}

}  // namespace
}  // namespace kw::test
