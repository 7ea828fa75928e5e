/*
 * Opens the library's full-screen pages against a loopback server and checks what they leave
 * behind: a web page of more games, an HTML interstitial, an overlay that also sells the removal
 * of ads, and the dummy networks of debug builds. A test serves a page, sets the configuration
 * before the launch that reads it, opens the page, and then taps or follows its link. Results are
 * read from the stage, the URLs handed to the host, counted notifications and a log of callbacks.
 * The tests move the host's clock themselves, so a check placed before its wait sees the earlier
 * state.
 */
#include "AdsTest.h"
#include "kwlibrary/KWAds/AdViews.h"
#include "kwlibrary/KWAds/KWAdsOverlay.h"
#include "kwlibrary/KWAds/KWInterstitial.h"
#include "kwlibrary/KWAds/KWMoreGames.h"
#include "kwlibrary/KWAds/older/KWInterstitialHTML.h"
#include "kwlibrary/commerce/KWCredits.h"
#include "kwlibrary/commerce/KWProducts.h"
#include "kwlibrary/commerce/KWProductsDB.h"
#include "kwlibrary/commerce/KWShop.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "platform/native/WebView.h"
#include "platform/scene/Stage.h"
#include "support/kwlibrary/RecordingAnalytics.h"
#include "support/platform/Dialogs.h"

namespace kw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdPagesTest : public AdsTest {
protected:
    // Timers without delay get to run before the network wait, and again after it, so that work
    // set off by the reply is also done when a test looks at the page.
    void loadPages() {
        settle();
        awaitNetwork(host);
        settle();
    }

    // The link text must stay "this", because the tests find the link by it. The text of the whole
    // page then reads "Try this".
    void serveLink(std::string_view url) {
        server.serve("/page", concat("<p>Try <a href=\"", url, "\">this</a></p>"));
    }

    // The native web view is asked for separately, so a page counts as gone only when both its
    // nodes and its web view are.
    static bool isStageEmpty() { return stage().root().numChildren() == 0 && !shownWebView(); }
};

class KWMoreGamesTest : public AdPagesTest {
protected:
    KWMoreGamesTest() {
        // The address already carries a query, so whatever the page adds must be joined with an
        // ampersand and not with a second question mark.
        setConfig(KWMoreGamesConfig{.url = server.url("/page?game=1"),
                                    .appleStoreHost = "apple.test",
                                    .googlePlayHost = "play.test"});
    }

    // Without a url the configured address is used.
    void open(std::optional<std::string> url = {}) {
        KWMoreGames::shared().open(std::move(url));
        loadPages();
    }
};

TEST_F(KWMoreGamesTest, StoreLinksAndTheCloseLinkLeaveThePage) {
    const auto closes = count(kMoreGamesClosedNotification);
    // Pairs a link with the URLs the host must be asked to open. An https link to the Apple host
    // only changes its scheme, while both Google forms are rebuilt from the id alone:
    // "id=a.b?hl=en" loses its tail, and "search" becomes "details". The close link opens nothing.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"velto:close/now", {}},
        {"https://apple.test/app/id1", {"itms-apps://apple.test/app/id1"}},
        {"itms-apps://apple.test/app/id2", {"itms-apps://apple.test/app/id2"}},
        {"http://play.test/store/details?id=a.b?hl=en", {"market://details?id=a.b"}},
        {"market://search?id=c.d", {"market://details?id=c.d"}}};
    for (const auto& [link, opened] : cases) {
        SCOPED_TRACE(link);
        serveLink(link);
        open();
        followLink(host, "this");
        host.advance(1);
        EXPECT_TRUE(isStageEmpty());
        // Taking the values and resetting them lets the next link start from an empty list and a
        // count of zero.
        EXPECT_EQ(std::exchange(host.openedUrls, {}), opened);
        EXPECT_EQ(std::exchange(*closes, 0), 1);
    }
}

TEST_F(KWMoreGamesTest, OtherLinksLoadInThePageUntilItsButtonClosesIt) {
    // Takes effect with the relaunch below and accounts for "store=amz" in the query checked
    // later.
    config.KWStore = {.google = false, .amazon = true};
    relaunch();
    serveLink("/next?id=1");
    server.serve("/next", "More puzzles");
    open();
    followLink(host, "this");
    loadPages();
    // A page that fails closes itself after about a second, so five seconds show that a loaded one
    // stays.
    host.advance(5000);
    EXPECT_EQ(shownWebView()->pageText(), "More puzzles");
    EXPECT_EQ(server.requests().at(0).query, "game=1&store=amz");

    host.tap(AdViews::closeButtonPosition());
    EXPECT_TRUE(isStageEmpty());
}

TEST_F(KWMoreGamesTest, WithoutAConnectionItSaysSoAndClosesByItself) {
    const auto closes = count(kMoreGamesClosedNotification);
    open(LoopbackServer::unreachableUrl());
    EXPECT_EQ(shownAlert(),
              (ShownAlert{"Error", std::string(describe(NetworkError::NotConnected)), {"Ok"}}));
    // The close falls between 950 and 1000 milliseconds after open() returned. The margin is
    // needed because the settle that ends loadPages() may already have used up to 10 of them.
    host.advance(950);
    EXPECT_EQ(*closes, 0);
    host.advance(50);
    EXPECT_EQ(*closes, 1);
    EXPECT_TRUE(isStageEmpty());
}

TEST_F(KWMoreGamesTest, WithoutAnAddressItSaysThePageIsUnavailable) {
    setConfig(KWMoreGamesConfig{});
    relaunch();
    const auto closes = count(kMoreGamesClosedNotification);
    open();
    EXPECT_EQ(
        shownAlert(),
        (ShownAlert{"More Games Alert", "More Games is unavailable at the moment.", {"Close"}}));
    // Unlike a failed connection, a missing address is reported as closed without the delay of a
    // second.
    EXPECT_EQ(*closes, 1);
    EXPECT_TRUE(isStageEmpty());
}

TEST_F(KWMoreGamesTest, AnErrorOnAClosedPageDoesNotCloseTheNext) {
    // The body is not a real picture, and the page is closed before any error about it has been
    // shown.
    server.reply("/picture", {.body = "x", .contentType = "image/png"});
    serveLink("/");
    open(server.url("/picture"));
    EXPECT_FALSE(isAlertShown());
    host.tap(AdViews::closeButtonPosition());
    open();
    // Longer than the delay with which a failed page closes itself, so a timer or error left over
    // from the first page would have removed this one by now.
    host.advance(5000);
    EXPECT_TRUE(shownWebView());
}

TEST_F(KWMoreGamesTest, AUsableNetworkShowsItsOwnScreenInstead) {
    // The three launches differ in one condition each: no plug-in, a plug-in with a
    // moreGamesWeight of 0, and a plug-in with only a general weight of 0. Just the last one
    // offers the screen, so the general weight does not rule it out.
    launchWith({entry("chartboost", "moreGames", R"("moreGamesWeight": 1)")});
    EXPECT_FALSE(ads().hasMoreGamesNetwork()) << "its plug-in is missing";
    const auto plugin = addAdPlugin(host, "KWNChartboost");
    launchWith({entry("chartboost", "moreGames", R"("moreGamesWeight": 0)")});
    EXPECT_FALSE(ads().hasMoreGamesNetwork());

    const auto analytics = addPlugin<RecordingAnalytics>(host);
    launchWith({entry("chartboost", "moreGames", R"("weight": 0)")});
    const auto opens = count(kMoreGamesOpenedNotification);
    const auto closes = count(kMoreGamesClosedNotification);
    // Drops the calls made during set-up, so that the check below sees only what open() asked for.
    plugin->takeCalls();
    open();
    plugin->moreGamesClosed();
    EXPECT_EQ(plugin->takeCalls(), "moreGames");
    EXPECT_TRUE(isStageEmpty());
    EXPECT_THAT((std::vector{*opens, *closes}), ElementsAre(1, 1));
    EXPECT_THAT(analytics->calls, testing::Contains("event|KW-General|Opened More Games"));
}

// Both callbacks and the result of each show write to one log, so a single comparison checks their
// number and their order across several rounds.
class KWInterstitialHTMLTest : public AdPagesTest {
protected:
    static KWInterstitialHTML& html() {
        return *require<KWInterstitialHTML>(KWInterstitialHTML::kModulePath);
    }

    // The parameter mixes a space, an ampersand, a hyphen, a line break and a letter outside
    // ASCII, to exercise the encoding in one value.
    void init(std::string_view type = "GET") {
        html().init(
            Value::record({{"requestUrl", server.url("/page")},
                           {"requestType", type},
                           {"requestParams", Value::record({{"q", "a &b-\né"}})}}),
            [this] { log += "click "; }, [this] { log += "close "; });
    }

    void show() {
        html().showInterstitial("Home", [this](bool loaded) { log += concat(loaded, " "); });
        loadPages();
    }

    std::string log;
};

// Nothing is served at the requested address, so both shows must report false and leave no page
// behind.
TEST_F(KWInterstitialHTMLTest, SendsItsParametersAndReportsAMissingPage) {
    for (const char* type : {"GET", "POST"}) {
        init(type);
        show();
    }
    const auto requests = server.requests();
    // The space becomes a plus, the line break becomes CR and LF, and the accented letter becomes
    // its two UTF-8 bytes. The hyphen is escaped too, and an ampersand follows even the last
    // parameter.
    EXPECT_EQ(requests.at(0).query, "q=a+%26b%2D%0D%0A%C3%A9&");
    EXPECT_EQ(requests.at(1).body, requests.at(0).query);
    EXPECT_EQ(requests.at(1).header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(log, "false false ");
    EXPECT_TRUE(isStageEmpty());
}

TEST_F(KWInterstitialHTMLTest, ACachedPageShowsAgainAndClosesByButtonOrBackKey) {
    init();
    serveLink("/");
    html().cacheScreen("Home");
    loadPages();

    show();
    EXPECT_EQ(shownWebView()->pageText(), "Try this");
    // Off the middle of the button on purpose: its touch area must be larger than a point.
    host.tap(AdViews::closeButtonPosition() + Vec2{5, -5});
    EXPECT_TRUE(isStageEmpty());
    show();
    host.pressKey("back");
    host.advance(10);
    EXPECT_TRUE(isStageEmpty());
    EXPECT_EQ(log, "true close true close ");
    // One request for two shows: closing the page does not use up what cacheScreen() fetched.
    EXPECT_EQ(server.requests().size(), 1U);
}

TEST_F(KWInterstitialHTMLTest, OnlyWebAndStoreLinksReachTheSystem) {
    init();
    for (const char* link : {"https://shop.test/", "market://details?id=a", "file:///etc/passwd",
                             "ssh://host", "other.html"}) {
        serveLink(link);
        show();
        followLink(host, "this");
        host.advance(10);
        EXPECT_TRUE(isStageEmpty()) << link;
    }
    EXPECT_THAT(host.openedUrls, ElementsAre("https://shop.test/", "market://details?id=a"));
    // The first two links count as clicks. The other three close the page without a click and hand
    // nothing to the host.
    EXPECT_EQ(log, "true click true click true close true close true close ");
}

// The product and the ad address are set before the launch, and the overlay module is required
// after it. The product's purchase credit is the same noAds that the ads configuration treats as
// the sign to stop advertising.
class KWAdsOverlayTest : public AdPagesTest {
protected:
    KWAdsOverlayTest() {
        setConfig(KWProductsConfig{
            {{.name = "removeAds", .purchaseCredits = {{"noAds"}}, .productId = "id"}}});
        adsConfig.fullscreenAdUrl = server.url("/page");
        serveLink("/");
        launchWith({});
        require(KWAdsOverlay::kModulePath);
    }

    void show() {
        sceneManager().showOverlay(KWAdsOverlay::kModulePath);
        loadPages();
    }

    void tapRemoveAds() { host.tap({screenLeft() + 55, screenBottom() - 17}); }
};

TEST_F(KWAdsOverlayTest, ClosesOnAnOutcomeThatComesAtOnceAndThenStopsListening) {
    show();
    EXPECT_EQ(shownWebView()->pageText(), "Try this");
    // The shop refuses at once what was bought since the button was made.
    KWCredits::shared().setCredits("noAds", 1);
    // The refusal arrives while the tap is still being handled, so the overlay has to cope with an
    // outcome before the purchase call returns. Its alert outlives the overlay and is pressed away
    // before the next round.
    tapRemoveAds();
    EXPECT_TRUE(isStageEmpty());
    pressAlertButton(host, "OK");

    show();
    // Belongs to no purchase of this overlay. A listener left from the first round would close it
    // here.
    KWNotification::shared().notify(kNotificationDidBuy);
    EXPECT_FALSE(isStageEmpty());
}

TEST_F(KWAdsOverlayTest, OffersOnlyToCloseOnceTheRemovalIsBought) {
    // Set before the overlay is built, so the tap at the remove button's place finds nothing to
    // press. Only the close button in the other corner still works.
    KWCredits::shared().setCredits("noAds", 1);
    show();
    tapRemoveAds();
    EXPECT_FALSE(isAlertShown());
    EXPECT_FALSE(isStageEmpty());
    host.tap({screenRight() - 18, screenBottom() - 18});
    EXPECT_TRUE(isStageEmpty());
}

TEST_F(KWAdsOverlayTest, SellsFromTheCatalogueThatTheGameHasLoaded) {
    setConfig(KWProductsConfig{});
    launch();
    // The configured products were emptied above, so the sale can succeed only if the overlay
    // looks in the database.
    KWProductsDB::shared().createDB(
        {{.name = "removeAds", .purchaseCredits = {{"noAds", 1}}, .productId = "id"}});
    require(KWAdsOverlay::kModulePath);
    const auto requests = count(kNotificationWillBuyIAP);
    show();
    tapRemoveAds();
    EXPECT_GT(*requests, 0);
}

class DummyNetworksTest : public AdPagesTest {
protected:
    void start(bool isDebugBuild) {
        config.configKW.debug = isDebugBuild;
        adsConfig.makerWebSite = "https://maker.test/";
        // The role text closes and reopens the quotes, so the entry's type list becomes "banner",
        // "interstitial".
        launchWith({entry("inmobi", R"(banner", "interstitial)", R"("weight": 1)")},
                   R"("Home": {})", R"("debug": true)");
        host.advance(2500);
    }

    const Ref<ScriptedAdPlugin> real = addAdPlugin(host, "KWNInMobi");
};

TEST_F(DummyNetworksTest, NeedADebugBuildThatDoesNotRefuseThem) {
    start(false);
    EXPECT_NE(real->takeCalls(), "");
    // Read at the next launch, which start() performs. Then neither kind of network runs: the real
    // plug-in gets no calls and the dummies are not announced.
    adsConfig.disableDummyOnSimulator = true;
    start(true);
    EXPECT_EQ(real->takeCalls(), "");
    EXPECT_EQ(host.timesPrinted("Using Dummy Ads"), 0);
    EXPECT_TRUE(isStageEmpty());
}

TEST_F(DummyNetworksTest, ReplaceTheRealOnes) {
    start(true);
    const auto closes = count(kKWInterstitialClosedEvent);
    for (const Vec2 point : {AdViews::closeButtonPosition(), Vec2{centerX(), centerY()}}) {
        // Nothing is shown yet, so this tap must open nothing. The same tap after the show either
        // closes the ad or, in the centre, follows it to the maker's site.
        host.tap(point);
        EXPECT_THAT(host.openedUrls, IsEmpty());
        EXPECT_TRUE(ads().showInterstitial("Home"));
        host.tap(point);
        EXPECT_EQ(std::exchange(*closes, 0), 1);
        EXPECT_TRUE(isStageEmpty());
        host.advance(2500);
    }
    EXPECT_THAT(host.openedUrls, ElementsAre("https://maker.test/"));

    ads().setBannerAnchorPoint(KWAds::bottomCenter);
    // Anchored at its bottom centre, a banner of 320 by 50 spans 240 - 160 = 80 to 400 across and
    // 320 - 50 = 270 to 320 down.
    ads().setBannerPosition(240, 320);
    ads().showBanner();
    const Ref<Node> banner = stage().root().children().back();
    EXPECT_EQ(banner->contentBounds(), (Bounds{80, 270, 400, 320}));
    host.tap({240, 300});
    EXPECT_TRUE(banner->isRemoved()) << "leaving for the web site hides it";
    EXPECT_EQ(real->takeCalls(), "");
}

}  // namespace
}  // namespace kw::test
