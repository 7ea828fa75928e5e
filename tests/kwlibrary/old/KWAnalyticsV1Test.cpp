/*
 * Checks how the earlier analytics module turns hits and errors into events of a native library,
 * and how loading it changes what the current KWAnalytics does. A recording plugin takes the
 * library's place and outlives each relaunch, so its list covers a whole test. loadOn sets the
 * device before it loads the module, since that decides whether anything is sent and with which
 * key.
 */
#include "kwlibrary/old/KWAnalyticsV1.h"
#include "kwlibrary/services/KWAnalytics.h"
#include "support/kwlibrary/LibraryTest.h"
#include "support/platform/AddPlugin.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct FallibleLibrary : AppAnalytics {
    void init(std::string_view apiKey) override { key = apiKey; }
    // The event is recorded before the failure is thrown, so a test can see attempts that failed
    // as well.
    void logEvent(std::string_view name, const Value& params) override {
        events.emplace_back(name);
        lastParams = params;
        check(!isBroken, "broken");
    }

    bool isBroken = false;
    std::string key;
    std::vector<std::string> events;
    // Holds the parameters of the latest event only; each call overwrites them.
    Value lastParams;
};

class KWAnalyticsV1Test : public LibraryTest {
protected:
    KWAnalyticsV1Test() {
        // The keys differ so that a test can tell which platform's was passed to init.
        setConfig(KWAnalyticsConfig{.flurry = AnalyticsKeys{.iOS = "i", .android = "g"}});
    }

    old::KWAnalyticsV1& loadOn(const DeviceProfile& profile) {
        host.profile = profile;
        relaunch();
        return *require<old::KWAnalyticsV1>("kwlibrary.KWAnalytics-v1");
    }

    const Ref<FallibleLibrary> library = addPlugin<FallibleLibrary>(host);
};

TEST_F(KWAnalyticsV1Test, HitsAndErrorsBecomeNamedEventsOnAPhoneOnly) {
    loadOn({}).sendEventHit("Level", "Start");
    EXPECT_THAT(library->events, IsEmpty());

    auto& analytics = loadOn(androidPhone());
    analytics.sendEventHit("Level", "Start", "Pack1", 3);
    // An empty label is left out of the name, but a value of 0 is kept.
    analytics.sendEventHit("Level", "Start", {}, 0);
    analytics.sendSocialHit("Net", "Send");
    guarded([] { fail("oops"); });
    EXPECT_EQ(library->key, "g");
    EXPECT_THAT(library->events,
                ElementsAre("Level-Start-Pack1-3", "Level-Start-0", "Net-Send", "veltoError"));
    EXPECT_EQ(library->lastParams["error"].text(), "oops");
    // Logging the error does not swallow it: it still reaches the usual error report.
    EXPECT_THAT(takeErrors(), ElementsAre("oops"));
}

TEST_F(KWAnalyticsV1Test, AFailureIsReportedOnceForAnyUserOfTheLibraryUntilTheRunEnds) {
    library->isBroken = true;
    loadOn(androidPhone());
    KWAnalytics::shared().logEvent("started");
    // The library is still broken when the failure is logged, so that second event fails too. It
    // must not be reported in turn, or the reports would never end.
    EXPECT_THAT(library->events, ElementsAre("started", "analyticsError"));
    EXPECT_EQ(library->lastParams["event"].text(), "started");

    relaunch();
    // The module is not loaded in this run, so the failure reaches the caller.
    EXPECT_THROW(KWAnalytics::shared().logEvent("started"), Error);
}

TEST_F(KWAnalyticsV1Test, ADebugBuildPrintsEverybodysEventsInstead) {
    // The flag has to be set before loadOn, so that the module is loaded with it.
    config.configKW.debug = true;
    loadOn(androidPhone()).sendEventHit("Level", "Start");
    KWAnalytics::shared().logEvent("from elsewhere");
    EXPECT_THAT(library->events, IsEmpty());
    EXPECT_EQ(host.timesPrinted("Level-Start"), 1);
    EXPECT_EQ(host.timesPrinted("from elsewhere"), 1);
}

}  // namespace
}  // namespace kw::test
