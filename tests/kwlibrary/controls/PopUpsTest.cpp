/*
 * Exercises alerts and pop-ups through a simulated host, with the alert tests sharing one title as
 * their key. An alert is registered, requested twice and dismissed until none is left, so each
 * result is the number of alerts that really came up. Relaunching between requests shows which
 * counts and refusals outlive a run. The pop-up test instead counts touches that get through to
 * the stage.
 */
#include <cmath>

#include "kwlibrary/kits/controls/KWAlert.h"
#include "kwlibrary/kits/controls/KWPopUp.h"
#include "platform/scene/Stage.h"
#include "support/kwlibrary/LibraryTest.h"
#include "support/platform/Dialogs.h"

namespace kw {
namespace {

// The quote, bracket and semicolon would end a string literal if the title were pasted into an SQL
// statement, so it has to be handled purely as a value.
constexpr const char* kTitle = "Don't'); DROP TABLE alerts; --";

class PopUpsTest : public test::LibraryTest {
protected:
    /// Asks twice, and tells how often the alert came.
    int timesShown() {
        KWAlert::shared().displayAlert(kTitle);
        KWAlert::shared().displayAlert(kTitle);
        int count = 0;
        // Each OK closes one alert, so a second one queued behind the first would make the result
        // 2 instead of 1.
        for (; test::isAlertShown(); ++count) {
            test::pressAlertButton(host, "OK");
        }
        return count;
    }

    int timesShownInANewRun() {
        relaunch();
        // Registration is repeated after each relaunch, yet must not reset the stored count: with
        // a limit of 3, runs one to three show the alert and run four does not.
        KWAlert::shared().addAlert(kTitle, "Hello", {"OK"}, {}, 3);
        return timesShown();
    }
};

TEST_F(PopUpsTest, AnAlertLimitedToThreeShowsInThreeOfFourLaunches) {
    for (const int expected : {1, 1, 1, 0}) {
        EXPECT_EQ(timesShownInANewRun(), expected);
    }
    EXPECT_TRUE(host.readDocument("data.db").value().starts_with("SQLite format 3"));

    KWAlert::shared().resetAlert(kTitle);
    EXPECT_EQ(timesShown(), 1);
    KWAlert::shared().dontShowAgain(kTitle);
    EXPECT_EQ(timesShownInANewRun(), 0);
}

TEST_F(PopUpsTest, ATimedAlertWaitsItsIntervalInMinutes) {
    // The interval of 60 minutes is 3600 seconds: nothing shows at 3599, and one second more makes
    // the alert due.
    KWAlert::shared().addTimeControledAlert(kTitle, "Hello", {"OK"}, {}, -1, 60);
    host.shiftWallClock(3599);
    EXPECT_EQ(timesShown(), 0);
    host.shiftWallClock(1);
    EXPECT_EQ(timesShown(), 1);
    EXPECT_EQ(KWAlert::shared().getLastTimeDisplayed(kTitle), std::floor(host.wallSeconds()));
}

TEST_F(PopUpsTest, APopUpVeilsTheScreenUntilItClosesAndAFailedOneLeavesNothing) {
    struct Notice : PopUpModule {
        Ref<Node> create(const Value& params) override {
            // Opening without parameters makes this return null, which is how the failing case
            // below is produced.
            return params.isSet() ? make<Group>() : nullptr;
        }
    };
    modules().define("Notice", [] { return make<Notice>(); });
    int touches = 0;
    stage().touch.listen([&touches](const TouchEvent&) { return ++touches > 0; });

    KWPopUp::shared().openPopUp("Notice", true);
    host.tap({10, 10});
    EXPECT_EQ(touches, 0);
    // One tap counts as two touch events here, so 2 means that only the tap inside the callback
    // arrived and that the veil is already gone when the callback runs.
    KWPopUp::shared().closePopUp([this] { host.tap({10, 10}); });
    EXPECT_EQ(touches, 2);

    KWPopUp::shared().openPopUp("Notice");
    KWPopUp::shared().openPopUp("Missing");
    EXPECT_EQ(host.timesPrinted("must return a table object"), 1);
    EXPECT_EQ(stage().root().numChildren(), 0);
}

TEST_F(PopUpsTest, ADamagedDatabaseWarnsAndShowsNoAlert) {
    host.writeDocument("data.db", std::string(4096, 'x'));
    EXPECT_EQ(timesShownInANewRun(), 0);
    EXPECT_GT(host.timesPrinted("WARNING : KWAlert"), 0);
}

}  // namespace
}  // namespace kw
