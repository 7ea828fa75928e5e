/*
 * Runs banner requests against three scripted plugins and a test clock, and checks which plugin is
 * told to hide or show at each moment. start() launches the app and asks for a banner; a test then
 * reports a load result through a plugin or lets time pass. events() sums up the calls since it
 * last looked and empties the plugins' records as it reads, so each expectation covers just the
 * stretch after the previous reading.
 */
#include "AdsTest.h"

namespace kw::test {
namespace {

using testing::HasSubstr;

/// Three instances of one network, ranked in order. Only `a` is ever drawn.
class KWBannerTest : public AdsTest {
protected:
    void start(std::string_view settings = "") {
        launchWith({entry("adx-1", "banner", R"("bannerWeight": 1)"),
                    entry("adx-2", "banner", R"("bannerBackfillPriority": 2)"),
                    entry("adx-3", "banner", R"("bannerBackfillPriority": 3)")},
                   "", format(R"("banner": {%s})", settings));
        // Drops the calls recorded during the launch, so that a test's first reading begins with
        // the request below.
        events();
        ads().showBanner();
    }

    /// Who was told to hide and to show since the last time: "-a +b".
    std::string events() {
        // Hides come before shows in the result whatever their real order, and repeated calls of
        // one kind to a plugin count once.
        std::string hides, shows;
        for (const auto& [name, plugin] : {std::pair{"a", a}, {"b", b}, {"c", c}}) {
            const std::string calls = plugin->takeCalls();
            if (calls.find("hideBanner") != std::string::npos) hides += concat("-", name, " ");
            if (calls.find("showBanner") != std::string::npos) shows += concat("+", name, " ");
        }
        const std::string all = hides + shows;
        return all.substr(0, all.find_last_not_of(' ') + 1);
    }

    std::string afterAnswer(ScriptedAdPlugin& plugin, bool loaded) {
        plugin.banner(loaded);
        return after(1);
    }

    std::string after(double milliseconds) {
        host.advance(milliseconds);
        return events();
    }

    const Ref<ScriptedAdPlugin> a = addAdPlugin(host, "KWNAdX");
    const Ref<ScriptedAdPlugin> b = addAdPlugin(host, "KWNAdX");
    const Ref<ScriptedAdPlugin> c = addAdPlugin(host, "KWNAdX");
};

TEST_F(KWBannerTest, WhenAllFailEachFallbackIsAskedOnceByRank) {
    start();
    // In each round `a` is asked twice, first as the draw and again among the fallbacks. Once `c`
    // has failed, two minutes bring no new attempt; the second round shows that hiding and showing
    // start the sequence afresh.
    for (int round = 1; round <= 2; ++round) {
        EXPECT_EQ(events(), "+a");
        EXPECT_EQ(afterAnswer(*a, false), "-a +b");
        EXPECT_EQ(afterAnswer(*b, false), "-b +a");
        EXPECT_EQ(afterAnswer(*a, false), "-a +c");
        EXPECT_EQ(afterAnswer(*c, false), "-c");
        EXPECT_EQ(after(120'000), "");
        ads().hideBanner();
        ads().showBanner();
    }
}

TEST_F(KWBannerTest, ALateReportChangesNothing) {
    start();
    events();
    EXPECT_EQ(after(15'001), "-a +b");
    EXPECT_EQ(afterAnswer(*a, false), "");
    EXPECT_EQ(afterAnswer(*a, true), "");
    // Both a failure and a success came in late, but just one line is logged for the two.
    EXPECT_EQ(host.timesPrinted("(late response)"), 1);
    EXPECT_EQ(after(15'000), "-b +a") << "the second network's time-out still runs";
}

TEST_F(KWBannerTest, ARequestWaitsForTheAnswerToOneThatWasCancelled) {
    start();
    // Each pass leaves a new request open for the next pass to cancel. Either answer releases the
    // waiting request, which then carries the new position.
    for (const bool loaded : {true, false}) {
        events();
        ads().setBannerPosition(10, 20);
        EXPECT_EQ(events(), "-a");
        a->banner(loaded);
        host.advance(1);
        EXPECT_THAT(a->takeCalls(), HasSubstr(", 20, phone)"));
    }
}

TEST_F(KWBannerTest, AHideRightAfterAFailureCallsOffTheFallback) {
    start();
    events();
    a->banner(false);
    // The clock has not moved since the failure, so the fallback is still pending when the hide
    // arrives.
    ads().hideBanner();
    EXPECT_EQ(after(60'000), "-a");
}

TEST_F(KWBannerTest, RotatesUntilAnInterstitialOrASuspensionHidesIt) {
    start();
    events();
    a->banner(true);
    EXPECT_EQ(after(29'999), "");
    // The default period is 30 seconds from the load: 29'999 ms change nothing and one more
    // replaces the banner.
    EXPECT_EQ(after(1), "-a +a");
    a->banner(true);
    ads().showInterstitial("Home");
    EXPECT_EQ(after(60'000), "-a");

    ads().showBanner();
    EXPECT_EQ(afterAnswer(*a, true), "+a");
    stayAway(1);
    // One second away is enough to hide the banner, and the following minute does not bring it
    // back.
    EXPECT_EQ(after(60'000), "-a");
    EXPECT_FALSE(ads().showingBanner());
}

TEST_F(KWBannerTest, StaysWithoutACyclingPeriod) {
    start(R"("cyclingPeriod": 0)");
    EXPECT_EQ(afterAnswer(*a, true), "+a");
    EXPECT_EQ(after(600'000), "");
}

}  // namespace
}  // namespace kw::test
