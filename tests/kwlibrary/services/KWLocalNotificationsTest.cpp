#include "kwlibrary/core/KWSettingsFile.h"
#include "kwlibrary/services/KWLocalNotifications.h"
#include "support/kwlibrary/LibraryTest.h"
#include "support/platform/ScriptedServices.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double kHour = 3600;

class KWLocalNotificationsTest : public LibraryTest {
protected:
    static KWLocalNotifications& service() { return KWLocalNotifications::shared(); }

    Ref<RecordingNotifications> system = addPlugin<RecordingNotifications>(host);
};

TEST_F(KWLocalNotificationsTest, AWindowMovesAnOccurrenceToItsNextOpening) {
    const double now = toWallSeconds({2026, 12, 30, 12});
    host.setWallClock(now);
    const std::pair<LocalDate, LocalDate> cases[] = {
        {{2026, 12, 31, 6, 15}, {2026, 12, 31, 9}},
        {{2026, 12, 31, 9}, {2026, 12, 31, 9}},
        {{2026, 12, 31, 20, 59, 59}, {2026, 12, 31, 20, 59, 59}},
        {{2026, 12, 31, 21}, {2027, 1, 1, 9}},
        {{2027, 2, 28, 23, 30}, {2027, 3, 1, 9}},
    };
    for (const auto& [asked, due] : cases) {
        service().unregisterAll();
        const auto result = service().registerNotification({.timeWindow = TimeWindow{9, 21}},
                                                           toWallSeconds(asked) - now);
        EXPECT_TRUE(result.allScheduled);
        EXPECT_THAT(result.occurrences, ElementsAre(KWLocalNotifications::Occurrence{
                                            true, asked != due, toWallSeconds(due) - now}));
        EXPECT_THAT(system->dueTimes(), ElementsAre(toWallSeconds(due)));
    }
}

TEST_F(KWLocalNotificationsTest, RepeatsAreScheduledAllOrNone) {
    const double noon = toWallSeconds({2026, 6, 15, 12});
    host.setWallClock(noon);
    const LocalNotification strict = {.timeWindow = TimeWindow{9, 21, true}};
    const auto refused = service().registerNotification(strict, kHour, 2, 10 * kHour);
    EXPECT_FALSE(refused.allScheduled);
    EXPECT_FALSE(refused.occurrences.at(1).scheduled);
    EXPECT_TRUE(refused.occurrences.at(2).scheduled);
    EXPECT_THAT(system->pending, IsEmpty());

    service().registerNotification(strict, kHour, 2, 24 * kHour);
    EXPECT_THAT(system->dueTimes(),
                ElementsAre(noon + kHour, noon + 25 * kHour, noon + 49 * kHour));
}

TEST_F(KWLocalNotificationsTest, TheSwitchIsOnAtFirstAndStopsAllButDatedNotifications) {
    service().setEnableLocalNotifications(true);
    EXPECT_EQ(system->timesScheduled, 1) << "loading asks for permission";
    EXPECT_TRUE(KWSettings::shared().read(kKWLocalNotificationsEnabled).isNothing());
    service().setEnableLocalNotifications(true, true);
    EXPECT_EQ(KWSettings::shared().read(kKWLocalNotificationsEnabled), true);
    EXPECT_TRUE(service().registerIfEnabled({}, 5).allScheduled);

    service().setEnableLocalNotifications(false);
    relaunch();
    EXPECT_TRUE(service().registerIfEnabled({}, 5).disabled);
    EXPECT_THAT(system->pending, IsEmpty());

    service().registerUTC({{.alert = "Hi", .custom = 1}}, service().formatUTCDate(1781524800));
    EXPECT_THAT(system->dueTimes(), ElementsAre(1781524800));
    EXPECT_TRUE(system->newest().custom.isNothing());
}

TEST_F(KWLocalNotificationsTest, AndroidGetsNoNameForItsDefaultSound) {
    host.profile = androidPhone();
    relaunch();
    service().registerNotification({{.sound = "default"}}, 5);
    EXPECT_EQ(system->newest().sound, std::nullopt);
    service().registerNotification({{.sound = "bell"}}, 5);
    EXPECT_EQ(system->newest().sound, "bell");
}

}  // namespace
}  // namespace kw::test
