/*
 * Follows interstitial requests from the configuration through loading and fallback to display,
 * with scripted plugins in place of the ad networks. Tests launch with a set of screens, answer
 * the load requests by hand and compare the exact calls each plugin received. Reading those calls
 * also clears them, so an expectation of an empty string means nothing happened since the last
 * reading. Loading and showing are separate steps: a request can be accepted before anything has
 * loaded, and is then served when an answer arrives.
 */
#include "AdsTest.h"
#include "kwlibrary/KWAds/KWInterstitial.h"

namespace kw::test {
namespace {

/// Two networks with one interstitial for all screens: `drawn` is always asked first.
class KWInterstitialTest : public AdsTest {
protected:
    void start(std::string_view screens, std::string_view settings = "") {
        launchWith({entry("mmedia", "interstitial", R"("interstitialBackfillPriority": 2)"),
                    entry("inmobi", "interstitial", R"("weight": 1)")},
                   screens, format(R"("interstitial": {%s})", settings));
        // The fallback must not be asked during the launch. Reading both records here also clears
        // them for the test.
        EXPECT_EQ(fallback->takeCalls().find("cache"), std::string::npos);
        wasAskedAtStart = drawn->takeCalls().ends_with("cache");
    }

    // Lets the library react to the report before the caller looks at the result.
    void answer(ScriptedAdPlugin& plugin, bool loaded) {
        plugin.reportLoad(loaded);
        settle();
    }

    /// Closes the interstitial on the screen and supplies the next.
    void closeAndRefill() {
        // Needs an interstitial on the screen. Closing it makes the library ask `drawn` for
        // another, which is answered here so that the next request finds one ready.
        drawn->closed();
        settle();
        answer(*drawn, true);
        drawn->takeCalls();
    }

    const Ref<ScriptedAdPlugin> drawn = addAdPlugin(host, "KWNInMobi");
    const Ref<ScriptedAdPlugin> fallback = addAdPlugin(host, "KWNMMedia");
    bool wasAskedAtStart = false;
};

TEST_F(KWInterstitialTest, TheFirstRequestsOfAnInstallationShowNothingAcrossRelaunches) {
    for (int request = 1; request <= 4; ++request) {
        start(R"("Home": {})", R"("showAfterCalls": 3)");
        answer(*drawn, true);
        // With showAfterCalls at 3, requests 1 to 3 are refused and the fourth is shown. Each pass
        // launches again, so the count has to come from the saved document.
        EXPECT_EQ(ads().showInterstitial("Home"), request == 4);
        EXPECT_EQ(drawn->takeCalls(), request == 4 ? "show" : "");
    }
    EXPECT_EQ(host.timesPrinted("Still skipping calls"), 3);
    EXPECT_EQ(parsed(*host.readDocument("KWInterstitialInfo.json"))["showCount"], Value(4));
}

TEST_F(KWInterstitialTest, ASilentNetworkBringsInTheNextAndItsLateSuccessServesALaterRequest) {
    start(R"("Home": {})");
    // True means that the request was accepted; nothing has loaded yet.
    EXPECT_TRUE(ads().showInterstitial("Home"));
    host.advance(4950);
    EXPECT_EQ(fallback->takeCalls(), "");
    // The hand-over comes at five seconds: 4950 ms are too few and 50 more suffice.
    host.advance(50);
    EXPECT_EQ(fallback->takeCalls(), "cache");

    answer(*fallback, false);
    answer(*drawn, true);
    EXPECT_EQ(drawn->takeCalls(), "") << "the request ended with the last network's failure";
    EXPECT_TRUE(ads().showInterstitial("Home"));
    EXPECT_EQ(drawn->takeCalls(), "show");
}

TEST_F(KWInterstitialTest, AFailureHandsOverAtOnceAndTheWaitingRequestIsThenServed) {
    start(R"("Home": {})");
    const auto blocks = count(kKWWillBlockUI);
    ads().showInterstitial("Home");
    // A reported failure does not wait for the five seconds. The request stays open, so the
    // fallback's success shows the interstitial without a second call.
    answer(*drawn, false);
    EXPECT_EQ(fallback->takeCalls(), "cache");
    answer(*fallback, true);
    EXPECT_EQ(fallback->takeCalls(), "show");
    // Handing over to another network does not announce the block a second time.
    EXPECT_EQ(*blocks, 1);
}

TEST_F(KWInterstitialTest, SilenceEverywhereFreesTheQueueForTheNextScreenInPriorityOrder) {
    const auto plugin = addAdPlugin(host, "KWNChartboost");
    launchWith({entry("chartboost", "interstitial", R"("weight": 1)")},
               R"("A": {}, "B": {"initialLoadPriority": 2}, "C": {"initialLoadPriority": 0},
                  "Lazy": {"initialLoadPriority": -1},
                  "Never": {"prob": 0, "initialLoadPriority": 1})");
    // Screens load one at a time, lowest initialLoadPriority first: C with 0, B with 2, then A,
    // which has none. Lazy with -1 and Never with a prob of 0 are not loaded in advance.
    EXPECT_THAT(plugin->takeCalls(), testing::EndsWith("+videoStart cache(C)"));
    host.advance(14'950);
    EXPECT_EQ(plugin->takeCalls(), "");
    // With no other network to turn to, silence holds the queue for 15 seconds before the next
    // screen gets its turn.
    host.advance(50);
    EXPECT_EQ(plugin->takeCalls(), "cache(B)");

    plugin->placement(true, "C");
    settle();
    EXPECT_EQ(plugin->takeCalls(), "") << "another screen's advertisement is no answer";
    host.advance(60'000);
    // B runs out of time in this minute and A follows. A's own time runs out as well, and still
    // neither Lazy nor Never is asked for.
    EXPECT_EQ(plugin->takeCalls(), "cache(A)");

    EXPECT_FALSE(ads().hasInterstitialReadyForScreen("C"));
    EXPECT_TRUE(ads().showInterstitial("C"));
    EXPECT_EQ(plugin->takeCalls(), "show(C)") << "the bridge still held it";
}

TEST_F(KWInterstitialTest, AnIgnoredRequestIsCachedButNotShown) {
    start(R"("Home": {})");
    ads().showInterstitial("Home");
    // Cancels the display but not the load, so the answer below still fills the cache for Home.
    ads().ignorePendingInterstitial();
    answer(*drawn, true);
    EXPECT_EQ(drawn->takeCalls(), "");
    EXPECT_EQ(host.timesPrinted("Display aborted due to ignore pending"), 1);
    EXPECT_TRUE(ads().hasInterstitialReadyForScreen("Home"));
    KWInterstitial::shared().printDebugInformation();
    EXPECT_EQ(host.timesPrinted(" - inmobi/nil]"), 1);
}

TEST_F(KWInterstitialTest, EveryAdmittedRequestRestartsTheCutOff) {
    start(R"("Home": {}, "Unlucky": {"prob": 1e-12, "ignoreCutOff": true})",
          R"("cutOffTimer": 60)");
    answer(*drawn, true);
    EXPECT_TRUE(ads().showInterstitial("Home"));
    closeAndRefill();
    host.advance(59'000);
    // At 59 seconds the request is refused. Had that refusal restarted the cut-off, the request
    // one second later would fail too.
    EXPECT_FALSE(ads().showInterstitial("Home"));
    host.advance(1000);
    EXPECT_TRUE(ads().showInterstitial("Home")) << "a request held back restarts nothing";
    closeAndRefill();

    host.advance(30'000);
    // This screen passes the cut-off but all but surely loses its draw, and being admitted is
    // enough to restart the timer. Home is therefore still refused 59 seconds later, although 89
    // seconds have passed since it was last shown.
    EXPECT_FALSE(ads().showInterstitial("Unlucky"));
    host.advance(59'000);
    EXPECT_FALSE(ads().showInterstitial("Home"));
    EXPECT_EQ(drawn->takeCalls(), "");
}

TEST_F(KWInterstitialTest, AnUnknownTagIsPreparedOnDemandAndShowsThreeTimesInTen) {
    start("", R"("cutOffTimer": 60)");
    EXPECT_FALSE(wasAskedAtStart);
    // Asking for a tag that is not configured starts its first load. Ignoring the pending request
    // keeps that load from being shown, so the loop below starts with a full cache and nothing on
    // the screen.
    ads().showInterstitial("Elsewhere");
    ads().ignorePendingInterstitial();
    settle();
    answer(*drawn, true);

    int shown = 0;
    for (int request = 0; request < 400; ++request) {
        // A lost draw leaves the clock where it is, so a cut-off in force here would block the
        // remaining requests. The expected share shows that it does not apply to unknown tags.
        if (!ads().showInterstitial("Elsewhere")) continue;
        ++shown;
        closeAndRefill();
    }
    // 400 requests at 0.3 give 120, with a standard deviation of about 9, so a margin of 45 hardly
    // ever fails by chance.
    EXPECT_NEAR(shown, 120, 45);
}

TEST_F(KWInterstitialTest, AScreenMayChooseAndReweighItsNetworks) {
    // The screen's own values win over the general ones and swap the roles: mmedia is now drawn,
    // while inmobi, with weight and priority both 0, is neither drawn nor used as a fallback. The
    // name without an entry, adx-3, does no harm.
    launchWith({entry("mmedia", "interstitial", R"("interstitialBackfillPriority": 0)"),
                entry("inmobi", "interstitial", R"("weight": 1)")},
               R"("Home": {"networks": ["adx-3", "mmedia",
                  {"name": "mmedia", "interstitialWeight": 5},
                  {"name": "inmobi", "interstitialWeight": 0, "interstitialBackfillPriority": 0}]})");
    EXPECT_THAT(fallback->takeCalls(), testing::EndsWith("cache"));
    answer(*fallback, false);
    EXPECT_THAT(drawn->takeCalls(), testing::Not(testing::HasSubstr("cache")));
}

TEST_F(KWInterstitialTest, NothingIsShownOrPreparedWhileOneIsOnTheScreen) {
    start(R"("Home": {}, "Over": {})");
    const auto closes = count(kKWInterstitialClosedEvent);
    answer(*drawn, true);
    // Both screens share one interstitial, so they are ready together, and showing it for Home
    // uses it up for Over.
    EXPECT_EQ(ads().hasInterstitialReadyForScreen("Home"),
              ads().hasInterstitialReadyForScreen("Over"));

    ads().showInterstitial("Home");
    EXPECT_FALSE(ads().hasInterstitialReadyForScreen("Over"));
    // An absence of 29 seconds leaves the interstitial counted as open, while one of 31 counts as
    // its close, posts the event and fetches the next.
    stayAway(29);
    host.advance(14'000);
    EXPECT_FALSE(ads().showInterstitial("Over"));
    EXPECT_EQ(drawn->takeCalls(), "show");

    stayAway(31);
    EXPECT_EQ(*closes, 1);
    EXPECT_EQ(drawn->takeCalls(), "cache");

    answer(*drawn, true);
    ads().showInterstitial("Home");
    host.advance(kTimeToAutocancelInterstitialOnScreen);
    EXPECT_TRUE(ads().showInterstitial("Over")) << "a close that never came holds nothing up";
}

TEST_F(KWInterstitialTest, AfterEightHoursAwayWhatHasExpiredIsFetchedAgain) {
    start(R"("Home": {})");
    answer(*drawn, true);
    // The plugin now says its advertisement is no longer usable, but the library does not act on
    // this until an absence passes 28'800 seconds. One second less leaves Home marked as ready.
    drawn->isReady = false;
    stayAway(28'799);
    EXPECT_TRUE(ads().hasInterstitialReadyForScreen("Home"));
    stayAway(28'801);
    EXPECT_FALSE(ads().hasInterstitialReadyForScreen("Home"));
    EXPECT_EQ(drawn->takeCalls(), "cache");
}

}  // namespace
}  // namespace kw::test
