/*
 * Checks notifications, rating and mail on a test host whose clocks and address opener the tests
 * control. Each launch() stands for a new run of the game, so a notification from an earlier run
 * arrives only if it was stored. Arrivals are gathered in order, marked when they came late.
 */
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/StoredNotifications.h"
#include "platform/services/Popups.h"
#include "support/platform/EngineTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DesktopServicesTest : public EngineTest {
protected:
    DesktopServicesTest() { launch(); }

    // Leaves `arrived` alone, so that it covers several runs and a repeated delivery would show.
    void launch() {
        restart();
        addDesktopServices(host.plugins());
        notificationEvents().listen([this](const NotificationEvent& event) {
            const bool isLate = event.applicationState == ApplicationState::Inactive;
            arrived.push_back(event.alert + (isLate ? " (late)" : ""));
        });
    }
    template <class T>
    static T& service() {
        return *plugins().find<T>(T::kPluginName);
    }
    NotificationId schedule(double seconds, const std::string& alert) {
        return *service<LocalNotifications>().schedule(host.wallSeconds() + seconds, {alert});
    }

    std::vector<std::string> arrived;
};

TEST_F(DesktopServicesTest, NotificationsOutlastTheRunAndArriveOnceWhenDue) {
    // Scheduled out of order, to show that the due time decides.
    schedule(10'000, "third");
    schedule(10, "first");
    schedule(100, "second");
    service<LocalNotifications>().cancel(schedule(5, "cancelled"));
    host.advance(9'999);
    EXPECT_THAT(arrived, IsEmpty());
    host.advance(2);
    EXPECT_THAT(arrived, ElementsAre("first"));

    // Passes the second one's due time while no loop runs, so the next launch delivers it as late.
    host.shiftWallClock(200);
    launch();
    // About 10 + 200 + 9,700 = 9,910 seconds have passed, still short of 10,000. The next advance
    // delivers the third, and the launch after it must not repeat it.
    host.advance(9'700'000);
    EXPECT_THAT(arrived, ElementsAre("first", "second (late)"));
    host.advance(100'000);
    launch();
    host.advance(1);
    EXPECT_THAT(arrived, ElementsAre("first", "second (late)", "third"));
}

TEST_F(DesktopServicesTest, TimeSpentSuspendedCountsAndADamagedFileDoesNoHarm) {
    host.writeDocument(StoredNotifications::kFileName, R"([{"due":"soon"},7,)");
    launch();
    schedule(60, "due");
    host.send(SystemEventType::ApplicationSuspend);
    host.shiftWallClock(61);
    host.send(SystemEventType::ApplicationResume);
    host.advance(1);
    EXPECT_THAT(arrived, ElementsAre("due (late)"));

    schedule(60, "cancelled");
    service<LocalNotifications>().cancelAll();
    launch();
    // A cancelled notification that was still stored would have set an alarm at launch.
    EXPECT_EQ(eventLoop().alarmCount(), 0);
}

TEST_F(DesktopServicesTest, RatingAndMailOpenEscapedAddressesOnceTheyHaveTheirSettings) {
    EXPECT_FALSE(service<RatePopup>().show({.androidAppPackageName = "a.b"}));
    EXPECT_FALSE(service<MailComposer>().show({.subject = "Hi"}));
    EXPECT_TRUE(service<RatePopup>().show({.storePage = "https://store.test/app"}));
    // The "?" and "=" are escaped, so the recipient cannot add a bcc field. In the body, the break
    // and its newline become one line end, and &amp; turns into a plain "&" before it is escaped.
    EXPECT_TRUE(service<MailComposer>().show({.to = "a?bcc=b@c.test",
                                              .subject = "Me & $(you)",
                                              .body = "<body>One<br>\nTwo &amp; three</body>",
                                              .isBodyHtml = true}));
    EXPECT_THAT(host.openedUrls,
                ElementsAre("https://store.test/app",
                            "mailto:a%3Fbcc%3Db@c.test?subject=Me%20%26%20%24%28you%29"
                            "&body=One%0D%0ATwo%20%26%20three"));
    host.canOpenUrls = false;
    EXPECT_FALSE(service<MailComposer>().show({.to = "a@b.test"}));
}

}  // namespace
}  // namespace kw::test
