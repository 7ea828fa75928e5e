/*
 * Checks alarms and clocks that run on wall time and announce themselves through notifications.
 * The base fixture listens to the names "a", "b" and "c" and records the order of the posts and
 * the values of the latest one. Tests advance or shift the host's time, then take the recorded
 * names, which clears the record. A relaunch stands for a new run of the program, in which saved
 * alarms and clocks must reappear.
 */
#include "kwlibrary/kits/time/KWRealWorldAlarms.h"
#include "kwlibrary/kits/time/KWRealWorldClocks.h"
#include "platform/time/EventLoop.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RealWorldTest : public LibraryTest {
protected:
    RealWorldTest() { listen(); }

    // Listening must follow the relaunch, or the posts of the new run would not be recorded.
    void relaunchAndListen() {
        relaunch();
        listen();
    }
    std::vector<std::string> takePosted() { return std::exchange(posted_, {}); }

    std::vector<Value> lastValues;

private:
    void listen() {
        for (const char* name : {"a", "b", "c"}) {
            KWNotification::shared().registerListener(name, [this, name](const Notification& note) {
                posted_.emplace_back(name);
                lastValues = note.values;
            });
        }
    }

    std::vector<std::string> posted_;
};

class AlarmsTest : public RealWorldTest {
protected:
    // The member initialiser has already made the object when this body runs, so it can be started
    // here.
    AlarmsTest() { alarms->gameObject_start(); }

    /// The new object is not started.
    void restart() {
        // The old object is let go before the relaunch, so it takes no part in the new run. Tests
        // then choose between starting, loading or changing the new one.
        alarms = nullptr;
        relaunchAndListen();
        alarms = make<KWRealWorldAlarms>();
    }

    Ref<KWRealWorldAlarms> alarms = make<KWRealWorldAlarms>();
};

TEST_F(AlarmsTest, PostInTimeOrderAndSurviveARelaunch) {
    const double start = eventLoop().wallTime();
    alarms->newAlarm("a", 1000);
    alarms->newAlarm("b", 500);
    alarms->newAlarm(PhasePath{"c", "late"}, 1000);
    host.advance(499);
    EXPECT_THAT(takePosted(), IsEmpty());
    host.advance(2);
    EXPECT_THAT(takePosted(), ElementsAre("b"));
    // Delays are in milliseconds and wall time is in seconds. The posted value is the due time,
    // start + 0.5, although the clock already stands at 501 ms.
    EXPECT_EQ(lastValues.at(0), Value(start + 0.5));

    restart();
    alarms->gameObject_start();
    // 501 ms have passed before the restart, so 498 more reach 999 and the last 2 cross the due
    // time of 1000.
    host.advance(498);
    EXPECT_THAT(takePosted(), IsEmpty());
    host.advance(2);
    EXPECT_THAT(takePosted(), ElementsAre("a", "c"));
    // Posted alarms stay in the schedule until they are cleaned, and "b" has survived the relaunch
    // too.
    EXPECT_EQ(alarms->schedule().size(), 3U);
}

TEST_F(AlarmsTest, APauseDelaysOnlyTheAlarmsThatFellDueInIt) {
    alarms->newAlarm("a", 1000);
    alarms->gameObject_pause();
    alarms->newAlarm("b", 2000);
    alarms->newAlarm("c", 5000);
    host.advance(3000);
    alarms->gameObject_resume();
    EXPECT_THAT(takePosted(), IsEmpty());
    // "a" and "b" fell due at 1000 and 2000, inside the pause that ended at 3000. Resuming posts
    // neither at once, but both follow within 1001 ms. "c" keeps its due time of 5000, which the
    // last step passes at 5001.
    host.advance(1001);
    EXPECT_THAT(takePosted(), ElementsAre("a", "b"));
    host.advance(1000);
    EXPECT_THAT(takePosted(), ElementsAre("c"));
}

TEST_F(AlarmsTest, AnOverdueAlarmIsNotLostWhenAnotherIsAdded) {
    alarms->newAlarm("a", 60000);
    // The wall clock jumps by 120 seconds while no loop time passes, which leaves "a" 60 seconds
    // overdue before "b" is added.
    host.shiftWallClock(120);
    alarms->newAlarm("b", 1000);
    host.advance(1);
    EXPECT_THAT(takePosted(), ElementsAre("a"));
    host.advance(1000);
    EXPECT_THAT(takePosted(), ElementsAre("b"));
}

TEST_F(AlarmsTest, PastAlarmsArePostedOnRequestUntilCleaned) {
    alarms->newAlarm("a", -2000);
    alarms->newAlarm("a", -1000);
    // A phase path holding "a" is a different notification from the plain name "a", so none of the
    // calls for "a" below may touch this alarm.
    alarms->newAlarm(PhasePath{"a"}, -1000);
    alarms->newAlarm("a", 1000);
    host.advance(500);
    EXPECT_THAT(takePosted(), IsEmpty());
    alarms->notifyPastAlarmsOf("a");
    EXPECT_THAT(takePosted(), ElementsAre("a", "a"));

    // The limit itself is excluded: the alarm from 2000 ms ago goes, while the one at exactly the
    // given time stays.
    alarms->cleanAlarmsOfUpTo("a", alarms->schedule()[1].time);
    EXPECT_EQ(alarms->schedule().size(), 3U);
    // Cleaning removes past alarms and leaves the future one, which needs a cancel.
    alarms->cleanAlarmsOf("a");
    EXPECT_EQ(alarms->schedule().size(), 2U);
    alarms->cancelAllAlarmsOf("a");
    host.advance(5000);
    EXPECT_THAT(takePosted(), IsEmpty());
    ASSERT_EQ(alarms->schedule().size(), 1U);
    EXPECT_EQ(alarms->schedule()[0].notification, AlarmNotification(PhasePath{"a"}));

    alarms->cancelAllAlarms();
    restart();
    alarms->load();
    EXPECT_THAT(alarms->schedule(), IsEmpty());
}

TEST_F(AlarmsTest, AListenerMayAddAnAlarmOrStopTheObject) {
    auto& center = KWNotification::shared();
    // These listeners run while the alarms are being posted, so the schedule changes under the
    // loop. "b" falls due at about 200 and stops the object before "c" at 300.
    center.registerListener("a", [&] { alarms->newAlarm("b", 100); });
    center.registerListener("b", [&] { alarms->gameObject_stop(); });
    alarms->newAlarm("a", 100);
    alarms->newAlarm("c", 300);
    host.advance(1000);
    EXPECT_THAT(takePosted(), ElementsAre("a", "b"));
}

TEST_F(AlarmsTest, AChangeBeforeTheStartKeepsTheSoundSavedAlarms) {
    restart();
    // The file is unsorted and holds two broken entries, one with a number as its notification and
    // one without a time. The first change must load it before saving, or "a" and "b" would be
    // lost.
    host.writeDocument("kwrealworldalarms.json",
                       R"([{"notification": "b", "time": 20}, {"notification": 7, "time": 1},
                           {"notification": "a", "time": 10}, {"notification": "a"}])");
    alarms->newAbsoluteAlarm("c", 15);
    EXPECT_EQ(host.readDocument("kwrealworldalarms.json"),
              R"([{"notification":"a","time":10},{"notification":"c","time":15},)"
              R"({"notification":"b","time":20}])");
}

using ClocksTest = RealWorldTest;

TEST_F(ClocksTest, ArePostedAtEveryTickAndRunOnWhilePaused) {
    KWRealWorldClocks clocks;
    clocks.gameObject_start();
    clocks.setClock("a", 60000);
    clocks.setClock("b", 1000);
    clocks.clearClock("b");
    host.advance(2000);
    // Setting a clock posts it at once, which gives the first "a" and "b". The two seconds then
    // bring two ticks of "a", as "b" is already cleared.
    EXPECT_THAT(takePosted(), ElementsAre("a", "b", "a", "a"));

    clocks.gameObject_pause();
    host.advance(27000);
    clocks.gameObject_resume();
    host.advance(1000);
    EXPECT_THAT(takePosted(), ElementsAre("a"));
    EXPECT_EQ(lastValues.at(1), Value("a"));
    const RealWorldClock clock = RealWorldClock::fromValue(lastValues[0]).value();
    // 2000 + 27000 + 1000 = 30000 ms of 60000 have passed, so the pause counts as elapsed time
    // although it posted nothing.
    EXPECT_THAT(KWRealWorldClocks::getValuesOf(clock).elapsedFraction, DoubleNear(0.5, 1e-6));
}

TEST_F(ClocksTest, AChangeWhileStoppedKeepsTheSavedClocks) {
    {
        KWRealWorldClocks clocks;
        clocks.gameObject_start();
        // The first post of "a" stops the object from inside `setClock`, so "b" is set on a
        // stopped object.
        KWNotification::shared().registerListener("a", clocks, [&] { clocks.gameObject_stop(); });
        clocks.setClock("a", 1000);
        clocks.setClock("b", 1000);
    }
    relaunchAndListen();
    // This object is never started, yet it must add "c" to the saved clocks without replacing
    // them.
    KWRealWorldClocks().setClock("c", 1000);
    takePosted();

    KWRealWorldClocks clocks;
    clocks.gameObject_start();
    EXPECT_THAT(takePosted(), ElementsAre("a", "b", "c"));
    clocks.clearAllClocks();
    clocks.gameObject_stop();
    clocks.gameObject_start();
    EXPECT_THAT(takePosted(), IsEmpty());
}

TEST_F(ClocksTest, OneWithoutLengthIsFullFromItsStartOn) {
    const auto fractionAt = [](double offset) {
        // A positive offset puts the start in the past. Start and end coincide, so elapsed time
        // over length would be 0 / 0 at offset 0, where the expected fraction is 1.
        const double moment = eventLoop().wallTime() - offset;
        return KWRealWorldClocks::clampElapsedFraction(
            KWRealWorldClocks::getValuesOf({moment, moment}).elapsedFraction);
    };
    EXPECT_THAT((std::vector{fractionAt(-1), fractionAt(0), fractionAt(1)}), ElementsAre(0, 1, 1));
}

}  // namespace
}  // namespace kw::test
