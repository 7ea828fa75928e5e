#include "kwlibrary/core/KWSettingsFile.h"
#include "kwlibrary/services/KWAnalytics.h"
#include "platform/base/Error.h"
#include "platform/services/AppAnalytics.h"
#include "support/kwlibrary/LibraryTest.h"
#include "support/kwlibrary/RecordingAnalytics.h"
#include "support/platform/LoopbackServer.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

struct RecordingAppAnalytics : AppAnalytics {
    std::vector<std::string> calls;

    void init(std::string_view apiKey) override { calls.push_back(concat("init ", apiKey)); }
    void logEvent(std::string_view name, const Value&) override { calls.emplace_back(name); }
};

class Analytics : public LibraryTest {
protected:
    Analytics() { setConfig(KWAnalyticsConfig{.propertyId = keys, .flurry = keys}); }

    /// Loads analytics as start-up does: from inside the settings store's own loading.
    static KWAnalytics& analytics() {
        KWSettings::shared();
        return KWAnalytics::shared();
    }

    std::vector<std::string> launchAndTakeHits() {
        relaunch();
        analytics();
        host.advance(0);
        awaitNetwork(host);
        return std::exchange(web->calls, {});
    }

    const AnalyticsKeys keys{.iOS = "i", .android = "g", .amazon = "a"};
    Ref<RecordingAnalytics> web = addPlugin<RecordingAnalytics>(host);
};

TEST_F(Analytics, TracksTheBuildsStoreAndReportsTheInstallOnce) {
    const std::pair<StoreFlags, std::vector<std::string>> builds[] = {
        {{.apple = true, .google = false}, {"tracker|i", "event|KW-General|Install|Apple"}},
        {{.google = false, .amazon = true}, {"tracker|a", "event|KW-General|Install|Amazon"}},
        {{.google = false}, {"event|KW-General|Install|Apple"}},
        {{.google = true}, {"tracker|g", "event|KW-General|Install|Google"}}};
    for (const auto& [store, hits] : builds) {
        host.removeDocument("KWSettingsFile.json");
        config.KWStore = store;
        EXPECT_EQ(launchAndTakeHits(), hits);
    }
    EXPECT_THAT(launchAndTakeHits(), ElementsAre("tracker|g"));
}

TEST_F(Analytics, AppliesTheRemoteSampleRate) {
    LoopbackServer server;
    setConfig(KWAnalyticsConfig{.propertyId = keys, .url = server.url("/rate")});
    struct Case {
        Reply reply;
        std::string lastHit;
        int failuresPrinted;
    };
    launchAndTakeHits();
    for (const auto& [reply, lastHit, failuresPrinted] :
         {Case{{200, R"({"sampleRate": 12.5})"}, "sampleRate|12.5", 0},
          {{200, R"({"sampleRate": "all"})"}, "sampleRate|100", 0},
          {{200, "{}"}, "sampleRate|100", 0},
          {{200, "<html>"}, "tracker|g", 0},
          {{200, ""}, "tracker|g", 1},
          {{404, "{}"}, "tracker|g", 1}}) {
        server.reply("/rate", reply);
        host.consoleLines.clear();
        EXPECT_EQ(launchAndTakeHits().back(), lastHit) << reply.body;
        EXPECT_EQ(host.timesPrinted("Error ::  Download of analytics information failed"),
                  failuresPrinted);
    }
}

TEST_F(Analytics, BuildsItsHits) {
    launchAndTakeHits();
    analytics().setGameLevel(3);
    analytics().setGameLevel(2, 7);
    analytics().sendSocialHit("Net", "Share");
    analytics().sendMultipleHits({{"A", {{"x", {}}, {"y", {.value = 2}}}}});
    for (const double value : {1.0, 2.5, 7.0, 7.5}) {
        analytics().sendSegmentedValueHit("S", "s", KWAnalytics::buildSegments(2.5, 9), value);
    }
    guarded([] { fail("It broke"); });

    EXPECT_THAT(takeErrors(), ElementsAre("It broke"));
    EXPECT_THAT(
        web->calls,
        ElementsAreArray({"screen|GameLevel-Level3", "view", "screen|GameLevel-Pack2-Level7",
                          "view", "social|Net|Share", "event|KW-Social|Net|Share", "event|A|x",
                          "event|A|y|nil|2", "event|S|s|<2.5|1", "event|S|s|2.5~5|2.5",
                          "event|S|s|5~7.5|7", "event|S|s|>7.5|7.5", "error|It broke"}));
    EXPECT_THROW(KWAnalytics::buildSegments(0, 5), Error);
}

TEST_F(Analytics, ADebugBuildOnlyPrints) {
    config.configKW.debug = true;
    EXPECT_THAT(launchAndTakeHits(), IsEmpty());
    analytics().sendEventHit("Level", "Won");
    EXPECT_THAT(web->calls, IsEmpty());
    EXPECT_EQ(host.consoleLines.back(),
              "KWAnalytics :: debug :: Sending event hit \tLevel\tWon\tnil\tnil");
    EXPECT_TRUE(analytics().isDryRunEnabled());
}

TEST_F(Analytics, AMissingPluginIsMentionedOnce) {
    host.plugins().remove(RecordingAnalytics::kPluginName);
    launchAndTakeHits();
    analytics().setScreenName("Home");
    EXPECT_EQ(host.timesPrinted("Velto Enterprise: KWNGoogleAnalytics missing."), 1);
}

TEST_F(Analytics, NamedEventsReachTheLibraryOnlyOnAConfiguredDevice) {
    const auto library = addPlugin<RecordingAppAnalytics>(host);
    const auto callsOn = [&](const DeviceProfile& profile) {
        host.profile = profile;
        relaunch();
        analytics().logEvent("started");
        return std::exchange(library->calls, {});
    };
    EXPECT_THAT(callsOn({}), IsEmpty());
    EXPECT_THAT(callsOn(androidPhone()), ElementsAre("init g", "started"));
    setConfig(KWAnalyticsConfig{.flurry = AnalyticsKeys()});
    EXPECT_THAT(callsOn(iPhone()), ElementsAre("started"));
    setConfig(KWAnalyticsConfig());
    EXPECT_THAT(callsOn(iPhone()), IsEmpty());
    EXPECT_EQ(host.timesPrinted("No flurry configuration found"), 1);
}

}  // namespace
}  // namespace kw::test
