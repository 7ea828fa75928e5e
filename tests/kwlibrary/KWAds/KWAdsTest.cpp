/*
 * Checks how KWAds fetches its configuration, loads the networks for their roles and chooses which
 * one plays. A test adds scripted plug-ins and serves a document before it launches, then judges
 * by the calls the plug-ins recorded and the lines the host printed. Credits and offers can change
 * while the game runs, so the tests alter them between shows and expect the next choice to follow.
 */
#include "AdsTest.h"
#include "kwlibrary/commerce/KWCredits.h"

namespace kw::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The role as a network entry spells it. The constant below is the offer type that a game asks
// for.
constexpr auto kVideo = "incentivizedInterstitial";
constexpr auto kVideoOffer = kKWAdsIncentivizedInterstitialType;

TEST_F(AdsTest, AsksOnceAtTheAddressOfTheBuildsStore) {
    adsConfig.urliOS = server.url("/apple");
    adsConfig.urlAmazon = server.url("/amazon");
    // Google wins over Apple, and Apple over Amazon. The last build names no store and must not
    // ask anywhere, so four launches give three requests.
    for (const StoreFlags& store : {StoreFlags{.apple = true, .google = true},
                                    {.apple = true, .google = false, .amazon = true},
                                    {.google = false, .amazon = true},
                                    {.google = false}}) {
        config.KWStore = store;
        launch();
        // A minute on, there must still be only the one request of the launch.
        host.advance(60'000);
    }
    std::vector<std::string> paths;
    for (const auto& request : server.requests()) {
        paths.push_back(request.path);
    }
    EXPECT_THAT(paths, ElementsAre("/ads.json", "/apple", "/amazon"));
}

TEST_F(AdsTest, AnUnusableDocumentLeavesTheRunWithoutAdvertising) {
    // The status counts even when the body is valid JSON. The last two replies parse but have the
    // wrong shapes, so they must pass as an empty configuration without an error of their own.
    const std::pair<Reply, const char*> cases[] = {
        {{.status = 500, .body = "{}"}, "KWAds :: Error ::  Download of ads information failed"},
        {{.body = ""}, "KWAds :: Error ::  Download of ads information failed"},
        {{.body = "{oops"}, "KWAds :: Error :: Ad info response contained invalid json"},
        {{.body = "7"}, "Unknown screen, KWInterstitial not configurated"},
        {{.body =
              R"({"configs": 1, "networks": [3, {"name": 4}, {"name": "vungle"}], "types": 2})"},
         "Unknown screen, KWInterstitial not configurated"}};
    for (const auto& [reply, message] : cases) {
        SCOPED_TRACE(reply.body);
        // Several replies share a message, so the lines of the round before would spoil the count.
        host.consoleLines.clear();
        server.reply("/ads.json", reply);
        launch();
        EXPECT_FALSE(ads().showInterstitialIfNoCredits("Home"));
        EXPECT_FALSE(ads().hasIncentivizedOfferAvailable());
        EXPECT_FALSE(ads().hasMoreGamesNetwork());
        EXPECT_EQ(host.timesPrinted(message), 1);
    }
}

TEST_F(AdsTest, RolesLoadOnlyWhatIsEnabledAndTheirsAndOneBadEntrySpoilsNoOther) {
    const auto disabled = addAdPlugin(host, "KWNAppLovin");
    const auto adx = addAdPlugin(host, "KWNAdX");
    const auto chartboost = addAdPlugin(host, "KWNChartboost");
    // Four entries with one flaw each: not enabled, no ids, a role that adx does not serve, and a
    // banner role that chartboost lacks beside two that it has. Only the last plug-in may be
    // called.
    launchWith({R"({"name": "applovin", "type": ["banner", "interstitial"]})",
                R"({"name": "vungle", "enabled": true, "type": ["interstitial"]})",
                entry("adx-1", kVideo, R"("weight": 1)"),
                entry("chartboost", R"(banner", "moreGames", "interstitial)", R"("weight": 1)")});

    EXPECT_THAT(takeErrors(), ElementsAre("KWVungle - missing app info"));
    EXPECT_EQ(disabled->takeCalls(), "");
    EXPECT_EQ(adx->takeCalls(), "");
    EXPECT_EQ(chartboost->takeCalls(),
              "+closed init(app, sig) +placement +videoStart +moreGamesClosed");
    EXPECT_EQ(host.timesPrinted("Couldn't find module for network \tchartboost"), 1);
    EXPECT_TRUE(ads().hasMoreGamesNetwork());
}

TEST_F(AdsTest, TheNoAdsCreditStopsInterruptionsButNotRewardedVideos) {
    const auto plugin = addAdPlugin(host, "KWNAppLovin");
    plugin->hasOffer = true;
    launchWith({entry("applovin", R"(banner", "interstitial", "incentivizedInterstitial)",
                      R"("weight": 1)")},
               R"("Home": {})");
    // An interstitial is now ready, so the refusals below can only come from the credit.
    plugin->reportLoad(true);
    KWCredits::shared().setCredits("noAds", 100);

    for (const bool isHeldFromTheStart : {false, true}) {
        if (isHeldFromTheStart) {
            launch();
            // With the credit held at launch, not even a fetch in advance is made.
            EXPECT_THAT(plugin->takeCalls(), Not(HasSubstr("cache")));
        }
        plugin->takeCalls();
        EXPECT_FALSE(ads().showInterstitialIfNoCredits("Home"));
        ads().showBannerIfNoCredits();
        ads().showIncentivizedOffer([](bool) {}, kVideoOffer);
        EXPECT_EQ(plugin->takeCalls(), "video(true)");
    }
}

TEST_F(AdsTest, VideosAreDrawnByWeightAndThenTakenByRank) {
    const auto light = addAdPlugin(host, "KWNVungle");
    const auto heavy = addAdPlugin(host, "KWNAppLovin");
    const auto second = addAdPlugin(host, "KWNChartboost");
    const auto first = addAdPlugin(host, "KWNTapJoy");
    // The video weight overrides the general weight of 0, so the draw is 3 against 1. Entries with
    // a backfill rank take no part until both of those have no offer, and then rank 1 goes before
    // rank 2.
    launchWith({entry("vungle", kVideo, R"("weight": 1)"),
                entry("applovin", kVideo, R"("weight": 0, "incentivizedInterstitialWeight": 3)"),
                entry("chartboost", kVideo, R"("incentivizedInterstitialBackfill": 2)"),
                entry("tapjoy", kVideo, R"("incentivizedInterstitialBackfill": 1)")});
    const auto timesPlayed = [&](ScriptedAdPlugin& plugin, int shows) {
        int played = 0;
        for (int show = 0; show < shows; ++show) {
            // Clearing the record before each show makes the comparison count a play only if this
            // show made that single call.
            plugin.takeCalls();
            ads().showIncentivizedOffer([](bool) {}, kVideoOffer, IncentivizedOfferParams{});
            played += plugin.takeCalls() == "video(false)";
        }
        return played;
    };

    light->hasOffer = heavy->hasOffer = second->hasOffer = first->hasOffer = true;
    // Three quarters of 2000 is 1500. The standard deviation is about 19, so a tolerance of 120
    // makes a chance failure very unlikely.
    EXPECT_NEAR(timesPlayed(*heavy, 2000), 1500, 120);
    heavy->hasOffer = false;
    EXPECT_EQ(timesPlayed(*light, 10), 10);
    light->hasOffer = false;
    EXPECT_EQ(timesPlayed(*first, 10), 10);
    first->hasOffer = false;
    EXPECT_EQ(timesPlayed(*second, 10), 10);
    second->hasOffer = false;
    // A single show, so that the notice below is expected exactly once.
    EXPECT_EQ(timesPlayed(*second, 1), 0);
    EXPECT_EQ(host.timesPrinted("No incentivized offer at the moment"), 1);
    EXPECT_TRUE(ads().getIncentivizedOfferTypesAvaible().empty());
}

TEST_F(AdsTest, AnErrorInTheRewardCallbackDoesNotReachThePlugin) {
    const auto plugin = addAdPlugin(host, "KWNVungle");
    plugin->hasOffer = true;
    launchWith({entry("vungle", kVideo, R"("weight": 1)")});
    // An offer without a callback is refused with an error even though a video is available.
    EXPECT_THROW(ads().showIncentivizedOffer({}, kVideoOffer), Error);

    ads().showIncentivizedOffer([](bool) { fail("no room"); }, kVideoOffer);
    // The callback throws inside the plug-in's own call. The error must be collected by the
    // library instead of passing through the plug-in.
    plugin->reward(true);
    EXPECT_THAT(takeErrors(), ElementsAre("no room"));
}

}  // namespace
}  // namespace kw::test
