/*
 * Plays the path from an empty solution counter to new solutions: the offer popup, the shop or the
 * video popup behind it, and the reward that a scripted ad plugin reports. A loopback server
 * supplies the ad and product documents, so the tests set both the configuration and the outcome
 * of an ad. The plugin never acts by itself here: a test calls reward, closed or reportLoad where
 * the network would, then reads the calls the game made. A second, smaller fixture launches
 * without any of this setup.
 */
#include <gmock/gmock.h>

#include "game/Constants.h"
#include "game/KWConfig/AdsConfigs.h"
#include "game/Screens/ContentHome/ContentHome.h"
#include "game/Screens/ContentOffer/ContentOffer.h"
#include "game/Screens/ContentShop/ContentShop.h"
#include "game/Screens/ContentVideoAd/ContentVideoAd.h"
#include "kwlibrary/commerce/KWCredits.h"
#include "kwlibrary/commerce/KWRemoteIAP.h"
#include "platform/audio/Audio.h"
#include "support/game/PlayTest.h"
#include "support/kwlibrary/RecordingAnalytics.h"
#include "support/kwlibrary/ScriptedAds.h"
#include "support/platform/Dialogs.h"
#include "support/platform/LoopbackServer.h"

namespace kw::game {
namespace {

using namespace kw::test;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

constexpr double kDay = 86'400;
constexpr auto kQuestion = "Watch a short video to get solutions?";

// HomeScreen has a load priority of -1 and GameOverScreen keeps the default. The interstitial test
// relies on this, as it expects HomeScreen to be cached when the player gets there.
constexpr auto kAdsDocument = R"({
    "networks": [{"name": "chartboost", "enabled": true, "weight": 1,
                  "type": ["interstitial", "incentivizedInterstitial"],
                  "networkParams": {"appId": "app", "appSignature": "sig"}}],
    "types": {"interstitials": {"HomeScreen": {"initialLoadPriority": -1},
                                "GameOverScreen": {}}}})";
// One completed video charges one kCreditVideoOffer and adds two kCreditSolutions, so three videos
// bring six solutions.
constexpr auto kProductsDocument = R"({"kProductSoftCurrencyPackVideoOffer": {
    "consumable": true,
    "chargeCredits": [{"name": "kCreditVideoOffer", "quantity": 1}],
    "purchaseCredits": [{"name": "kCreditSolutions", "quantity": 2}]}})";

/// The game with a publisher behind it, and a player without solutions on the first level.
class OffersTest : public PlayTest {
protected:
    // The members below are constructed before this body runs, so the server can already answer
    // and the plugins are in place. The configurations must be set before the launch that reads
    // them. The credits are set to zero after the launch and the downloads, and before the level
    // opens, so that the counter leads to the offer.
    OffersTest() {
        server.serve("/ads", kAdsDocument);
        server.serve("/products", kProductsDocument);
        KWAdsConfig ads = adsConfig();
        ads.urlAndroid = server.url("/ads");
        setConfig(ads);
        setConfig(KWRemoteIAPConfig{server.url("/products")});
        plugin->hasOffer = true;

        launchAsReturningPlayer();
        awaitNetwork(host);
        KWCredits::shared().setCredits(kCreditSolutions, 0);
        openLevel(1, 1);
    }

    static double solutions() { return KWCredits::shared().getCredits(kCreditSolutions); }

    void openOffer() {
        tap(playScreen().hud().solutionCounter());
        settle();
    }

    void openVideoOffer() {
        openOffer();
        press("Free");
    }

    /// The allowance starts empty, and fills a day after the offer was first seen.
    void openVideoOfferADayLater() {
        openVideoOffer();
        EXPECT_THAT(texts(), ElementsAre(kQuestion, "Later"));
        press("Later");
        host.shiftWallClock(kDay);
        openVideoOffer();
    }

    static int channelsPlaying() {
        int playing = 0;
        // Channels are numbered from 1, so the last one is kChannelCount itself. A playing channel
        // adds 1 to the sum.
        for (int channel = 1; channel <= Audio::kChannelCount; ++channel) {
            playing += audio().isChannelPlaying(channel);
        }
        return playing;
    }

    LoopbackServer server;
    const Ref<ScriptedAdPlugin> plugin = addAdPlugin(host, "KWNChartboost");
    const Ref<RecordingAnalytics> analytics = addPlugin<RecordingAnalytics>(host);
};

TEST_F(OffersTest, APauseWhileTheOfferClosesIsNotCoveredByTheShop) {
    openOffer();
    // A plain tap leaves the offer still closing when the back key arrives. Letting it settle here
    // would open the shop first and miss the overlap under test.
    tap(button("Buy More"));
    pressBackKey();
    press("btResume");
    EXPECT_TRUE(isTop<ContentGame>());
    // The game alone is left, so neither the offer nor a late shop sits on the stack.
    EXPECT_EQ(stack().numContents(), 1);
}

TEST_F(OffersTest, SolvingWithoutCreditsLeadsToTheShopOnceTheOfferHasGone) {
    openOffer();
    EXPECT_THAT(texts(),
                ElementsAre("You are out", "of solutions", "Get More ?", "Buy More", "Free"));
    tap(button("Buy More"));
    // After 300 ms the offer is still on its way out, and the shop must wait for it.
    host.advance(300);
    EXPECT_TRUE(isTop<ContentOffer>());
    settle();
    ASSERT_TRUE(isTop<ContentShop>());
    EXPECT_EQ(content<ContentShop>()->rows().size(), 4U);
    EXPECT_FALSE(content<ContentOffer>());
}

TEST_F(OffersTest, TouchesBesideEitherPopupReachTheBoardAndEachWayOutReturnsToPlay) {
    const int contents = stack().numContents();
    const std::vector<Move> solution = playScreen().level().solution;
    // A solution is stored with its first move last, so it is played from the back. The four
    // rounds below take one move each, which the level's solution must be long enough to supply.
    auto move = solution.rbegin();
    for (const bool isVideoOffer : {false, true}) {
        for (const bool usesBackKey : {false, true}) {
            isVideoOffer ? openVideoOffer() : openOffer();
            const auto before = piles();
            playMove(*move++);
            EXPECT_NE(piles(), before);
            // The popup stays open although the touch beside it moved a disc: one content more
            // than before, not zero or two.
            EXPECT_EQ(stack().numContents(), contents + 1);

            usesBackKey ? pressBackKey() : press(isVideoOffer ? "Later" : "btClose");
            EXPECT_EQ(stack().numContents(), contents);
        }
    }
}

TEST_F(OffersTest, ThreeCompletedVideosUseUpTheDayAndASkippedOneCostsNothing) {
    openVideoOfferADayLater();
    press("Watch");
    // A skipped video pays nothing and takes nothing from the allowance, so the loop below still
    // starts at 3.
    plugin->reward(false);
    EXPECT_EQ(solutions(), 0);

    for (const char* left : {"3", "2", "1"}) {
        EXPECT_THAT(texts(), ElementsAre(kQuestion, "Watch", "Nope", "You can do this",
                                         "more times today.", left));
        press("Watch");
        EXPECT_THAT(plugin->takeCalls(), EndsWith("video(true)"));
        plugin->reward(true);
        // The repeated report must be ignored. If it counted, the first round would use up two
        // videos and the next text would show 1 left instead of 2.
        plugin->reward(true);
    }
    EXPECT_THAT(texts(), ElementsAre(kQuestion, "Later", "Nope", "You can do this",
                                     "more times today.", "0"));
    // Three videos at two solutions each give 6.
    EXPECT_EQ(playScreen().hud().solutionCounter().text(), "6");
    // The popup was opened twice, once on either side of the day. The prompts that return after a
    // video do not count as new offers.
    EXPECT_EQ(analytics->callsLike("event|Video Ad|Video Ad Offered").size(), 2U);
    EXPECT_EQ(analytics->callsLike("event|Video Ad Seen|Accepted and Skipped Video").size(), 1U);
    EXPECT_EQ(analytics->callsLike("event|Video Ad Seen|Accepted and Completed Video").size(), 3U);
}

TEST_F(OffersTest, ARewardThatArrivesAfterThePopupHasClosedIsStillGranted) {
    openVideoOfferADayLater();
    press("Watch");
    press("Nope");
    ASSERT_FALSE(content<ContentVideoAd>());
    // The grant must not depend on the popup, which no longer exists when the network reports.
    plugin->reward(true);
    EXPECT_EQ(solutions(), 2);
}

TEST_F(OffersTest, WatchTurnsToLaterWhenTheVideoHasGoneInTheMeantime) {
    openVideoOfferADayLater();
    plugin->hasOffer = false;
    // Drops the calls made so far, so that the empty result below proves that Watch asked for no
    // video.
    plugin->takeCalls();
    press("Watch");
    EXPECT_EQ(plugin->takeCalls(), "");
    EXPECT_THAT(texts(), Contains("Later"));
}

TEST_F(OffersTest, TheMusicPausesAroundAVideo) {
    // Gives the opening sounds time to end, so that the one channel left playing is the music.
    host.advance(5000);
    ASSERT_EQ(channelsPlaying(), 1);
    plugin->videoStart();
    EXPECT_EQ(channelsPlaying(), 0);
    plugin->videoStop();
    EXPECT_EQ(channelsPlaying(), 1);
}

TEST_F(OffersTest, TheLevelCompleteAndHomeScreensShowInterstitialsUntilTheyAreBoughtOff) {
    const auto goHome = [this] {
        stack().popAllContents();
        stack().pushContentAndStart(homeContentModuleFile);
        settle();
    };
    // Answers the loads requested so far. Without a loaded ad, solving the level would have
    // nothing to show.
    plugin->reportLoad(true);
    plugin->takeCalls();
    solveLevel();
    EXPECT_EQ(plugin->takeCalls(), "show(GameOverScreen)");
    plugin->closed();
    settle();
    plugin->reportLoad(true);

    goHome();
    // Going home requests the ad, and this report completes the load. The show can then follow the
    // cache, which is the order the next expectation reads.
    plugin->reportLoad(true);
    settle();
    EXPECT_THAT(plugin->takeCalls(), EndsWith("cache(HomeScreen) show(HomeScreen)"));
    plugin->closed();
    settle();
    // An ad is loaded again before the credit is set, so the silence at the end comes from the
    // credit and not from a missing ad.
    plugin->reportLoad(true);
    plugin->takeCalls();

    KWCredits::shared().setCredits(kCreditNoAds, 100);
    goHome();
    openLevel(1, 1);
    solveLevel();
    EXPECT_EQ(plugin->takeCalls(), "");
}

// Sets no configuration and adds no ad plugin, so the game runs with the settings it comes with.
class ShippedAdsTest : public ScreenTest {};

TEST_F(ShippedAdsTest, MoreGamesSaysThatItIsUnavailableAndStaysHome) {
    launchAsReturningPlayer();
    tap(button("btMoreGames"));
    host.advance(100);
    EXPECT_FALSE(shownWebView());
    EXPECT_EQ(
        shownAlert(),
        (ShownAlert{"More Games Alert", "More Games is unavailable at the moment.", {"Close"}}));
    pressAlertButton(host, "Close");
    settle();
    EXPECT_FALSE(isAlertShown());
    EXPECT_TRUE(isTop<ContentHome>());
}

}  // namespace
}  // namespace kw::game
