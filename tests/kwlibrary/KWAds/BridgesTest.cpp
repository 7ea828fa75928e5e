/*
 * Checks the bridges between the library and the ad networks' plug-ins. Scripted plug-ins record
 * the calls they get as text and let a test fire the callbacks they were given. A table holds the
 * expected texts, and two parameterised tests run every row through it, once with the plug-in and
 * once without. The remaining tests cover what a row cannot express, such as device units, queued
 * fetches and the older bridges. Taking the recorded calls also empties the record, so each
 * comparison covers only what happened since the last one, and moving one changes what the next
 * sees.
 */
#include "AdsTest.h"
#include "kwlibrary/KWAds/AdNetworks.h"
#include "kwlibrary/KWAds/older/OlderBridges.h"
#include "support/platform/AddPlugin.h"

namespace kw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One set for all bridges, each of which picks its own keys. phoneBannerId is a number while the
// other ids are text, so both forms get tested: on the phone MoPub's banner is asked for with 11,
// on the iPad with tb.
constexpr auto kSettings = R"({"appId": "app", "appSignature": "sig", "appToken": "token",
    "appSecret": "secret", "secretKey": "key", "bannerId": "b", "interstitialId": "i",
    "phoneBannerId": 11, "phoneInterstitialId": "pi", "tabletBannerId": "tb", "autorefresh": true})";

/// What a bridge must ask of its plug-in. An empty text: it does not serve that role.
struct BridgeCase {
    // Serves both to find the bridge and as the name that its banner reports must carry.
    std::string name;
    // Decides which kind of scripted plug-in installPlugin() adds.
    std::string pluginName;
    /// For empty settings.
    std::string error;
    // Everything recorded over two successful inits. Words with a plus match callbacks that the
    // tests can fire afterwards, as +banner goes with plugin->banner.
    std::string setUp;
    /// For the bottom centre of the screen, on a phone and on an iPad.
    std::string phoneBanner, iPadBanner;
    // An empty cache text skips the interstitial checks, as for amazon, whose row ends before
    // these fields.
    std::string cache, show;
    // Covers the additional set-up and the first show together.
    std::string videoSetUp;
    // Set where a banner request without the plug-in gets no report at all, instead of a report of
    // failure.
    bool isSilentWithoutPlugin = false;
    // Whether showing a video must announce once that the user interface will be blocked.
    bool blocksForVideo = false;
};

// GoogleTest finds this by argument-dependent lookup. The suite at the end of the table tests uses
// the printed text as the test's name, so a bridge name must be unique and made of letters, digits
// or underscores.
void PrintTo(const BridgeCase& bridge, std::ostream* out) {
    *out << bridge.name;
}

std::vector<BridgeCase> bridgeCases() {
    const std::string error = "KWAds :: Error :: ";
    const std::string anId = " requires at least a bannerId or an interstitialId";
    const std::string oneId = " requires at least one bannerId or one interstitialId";
    const std::string both = " autorefresh(true) +banner +loaded";
    // The values follow the order of the fields, and trailing ones may be left out. An empty text
    // holds a place when a later flag is needed, as in the mopub row. Banner positions are left
    // and top edges: on an iPad of 1024 by 768, a banner of 728 by 90 at the bottom centre starts
    // at 512 - 364 = 148 and 768 - 90 = 678.
    return {
        {"adx", "KWNAdX", error + "KWAdX" + anId, "+block +closed init(b, i)" + both,
         "showBanner(124, 270, phone)", "showBanner(272, 708, smallBanner)", "cache", "show"},
        {"amazon", "KWNAmazonAds", error + "KWAmazonAds requires appId",
         "+block init(app) autorefresh(true) +banner", "showBanner(80, 270, true, smallBanner)",
         "showBanner(99.375, 297.8125, false, smallBanner)"},
        {"applovin", "KWNAppLovin", "", "+block +closed init" + both + " +reward +videoStart",
         "showBanner(124, 270, 320, 50)", "showBanner(170.66666666667, 661.33333333333, 320, 50)",
         "cache", "show", "setUpVideo video(true)", true, true},
        {"inmobi", "KWNInMobi", error + "KWInMobi requires appId",
         "+block +closed init(app)" + both, "showBanner(124, 270, phone)",
         "showBanner(278, 708, smallBanner)", "cache", "show"},
        {"mmedia", "KWNMMedia", error + "KWMMedia" + anId, "+block +closed init(b, i)" + both,
         "showBanner(124, 270, true, smallBanner)", "showBanner(272, 708, false, smallBanner)",
         "cache", "show"},
        {"mopub", "KWNMoPub", error + "KWMoPub" + oneId, "+block +closed init(pi, store)" + both,
         "showBanner(124, 270, 11, true)", "showBanner(148, 678, tb, false)", "cache", "show", "",
         true},
        {"smaato", "KWNSmaato", error + "KWSmaato" + oneId, "+block init(42, 11)" + both,
         "showBanner(124, 270, true)", "showBanner(148, 678, false)", "cache", "show", "", true},
        {"mobilecore", "KWNMobileCore", "", "+closed init +loaded", "", "", "cache", "show"},
        {"chartboost", "KWNChartboost", "KWChartboost - missing app info",
         "+block +closed init(app, sig) +placement +videoStart", "", "", "cache(Home)",
         "show(Home)", "+reward setUpVideo video(true)"},
        {"playhaven", "KWNPlayhaven", "KWPlayhaven - missing app info",
         "+block +closed init(token, secret) +placement", "", "", "cache(home)", "show(home)"},
        {"tapjoy", "KWNTapJoy", "KWTapJoy - missing appId or secretKey",
         "+block +closed init(app, key) +placement +videoStart", "", "", "cache(Home)",
         "show(Home)", "+reward setUpVideo(RewardedVideo) video(true)"},
        {"vungle", "KWNVungle", "KWVungle - missing app info",
         "+block +closed init(app) +loaded +reward +videoStart", "", "", "cache", "show(Home)",
         "video(true)", false, true},
        {"nativex", "ads", "KWNativeX requires appId", "init(nativex, app)", "", "", "cache(Home)",
         "show(Home)"},
    };
}

// The store id and the publisher id come from the configuration and not from a network's settings.
// They reappear in the table as init(pi, store) for mopub and init(42, 11) for smaato.
class BridgeTest : public AdsTest {
protected:
    BridgeTest() {
        config.configKW.appstoreID = "store";
        setConfig(KWAdsConfig{.smaatoPublisherId = 42});
        launchOn(iPhone());
    }

    // The profile must be in place before the relaunch, which is when the library starts on the
    // new device.
    void launchOn(const DeviceProfile& profile) {
        host.profile = profile;
        relaunch();
    }

    // Tries the interstitial role first and falls back to banner, which a network such as amazon
    // needs. Asking for an interface that the bridge does not implement throws std::bad_cast, so
    // callers check the table row first.
    template <class Network>
    static Network& bridge(const std::string& name) {
        auto path = adNetworkModulePath(AdRole::Interstitial, name);
        if (!path) path = adNetworkModulePath(AdRole::Banner, name);
        return dynamic_cast<Network&>(*findAdNetwork(path.value(), name));
    }

    // The banner callback does nothing, while the interstitial ones count closes and collect the
    // ads that the bridge withdraws.
    bool init(const std::string& name, std::string_view settings = kSettings) {
        return bridge<KWAdNetworkModule>(name).init(
            parsed(settings),
            {.banner = {[] {}},
             .interstitial = {[this] { ++closes; },
                              [this](const auto& ad) { invalidated.push_back(ad); }}});
    }

    // A report without a network name throws here, so the name is checked along with the result.
    BannerCallback noteBanner() {
        return [this](bool loaded, std::optional<std::string> name) {
            bannerReports.push_back(concat(name.value(), " ", loaded));
        };
    }

    // The point is in the library's units. The recorded calls show what the bridge made of it for
    // the device.
    void showBannerAtTheBottom(const std::string& name) {
        const Bounds screen = viewport().visibleArea();
        bridge<BannerNetwork>(name).showBanner({screen.center().x, screen.yMax},
                                               KWAds::bottomCenter, noteBanner());
    }

    // A failed load arrives as a null ad. Settling afterwards delivers answers that come through
    // timers without delay.
    void prepare(const std::string& name, const std::string& screen = "Home") {
        bridge<InterstitialNetwork>(name).prepareInterstitial(
            screen, [this](const auto& ad) { prepared.push_back(ad); });
        settle();
    }

    int closes = 0;
    std::vector<std::string> bannerReports;
    // The references are kept so that a test can check that it got the very same ad again, not
    // just an equal one.
    std::vector<Ref<InterstitialAd>> prepared, invalidated;
};

// After installPlugin() exactly one of plugin and library is set, and the helpers choose by that.
// Without it both are null, so calls() and reportLoad() must not be used.
class EveryBridge : public BridgeTest, public testing::WithParamInterface<BridgeCase> {
protected:
    void installPlugin() {
        if (GetParam().pluginName == AdsLibrary::kPluginName) {
            library = addPlugin<ScriptedAdsLibrary>(host);
        } else {
            plugin = addAdPlugin(host, GetParam().pluginName);
        }
    }

    std::string calls() { return plugin ? plugin->takeCalls() : library->takeCalls(); }

    void reportLoad(bool loaded) {
        plugin ? plugin->reportLoad(loaded) : library->request.onLoaded({.isError = !loaded});
    }

    // A failure followed by a success must both reach the one callback, since a banner can report
    // again as it refreshes. Uses the plug-in directly, which suits only rows with a banner text.
    void checkBanners() {
        showBannerAtTheBottom(name);
        EXPECT_EQ(calls(), GetParam().phoneBanner);
        plugin->banner(false);
        plugin->banner(true);
        EXPECT_THAT(bannerReports, ElementsAre(name + " false", name + " true"));
        bridge<BannerNetwork>(name).hideBanner();
        EXPECT_EQ(calls(), "hideBanner");
    }

    void checkInterstitials() {
        auto& network = bridge<InterstitialNetwork>(name);
        for (const bool loaded : {false, true}) {
            prepare(name);
            EXPECT_EQ(calls(), GetParam().cache);
            reportLoad(loaded);
        }
        // An ad is already loaded, so this must hand out the same one without a new fetch. The
        // comparison after the shows would reveal an extra cache call.
        prepare(name);
        const auto ad = network.getPreparedInterstitial("Home");
        ASSERT_TRUE(ad);
        EXPECT_THAT(prepared, ElementsAre(nullptr, ad, ad));

        network.displayInterstitial(ad, "Home");
        // An ad is good for one show, so the repeated call must not reach the plug-in.
        network.displayInterstitial(ad, "Home");
        EXPECT_EQ(calls(), GetParam().show);
        if (library) {
            library->listener.onShown({"Home"});
            library->listener.onDismissed({});
        } else if (plugin->closed) {
            plugin->closed();
        }
        // smaato's set-up registers no closed callback, so nothing can tell the bridge that its ad
        // was closed.
        EXPECT_EQ(closes, name == "smaato" ? 0 : 1);
    }

    // The two kinds of plug-in differ in how an ad runs out. The library announces it, and the
    // bridge withdraws the ad through the callback. The others are asked when the cache is
    // validated. Either way no prepared ad may remain.
    void checkExpiry() {
        auto& network = bridge<InterstitialNetwork>(name);
        prepare(name);
        reportLoad(true);
        const auto ad = prepared.back();
        EXPECT_TRUE(network.validateCache(ad));
        if (library) {
            library->request.onExpired({"Home"});
            EXPECT_THAT(invalidated, ElementsAre(ad));
        } else {
            plugin->isReady = false;
            EXPECT_FALSE(network.validateCache(ad));
        }
        EXPECT_FALSE(network.getPreparedInterstitial("Home"));
        // Empties the record for the checks that follow.
        calls();
    }

    void checkVideos() {
        auto& network = bridge<RewardedVideoNetwork>(name);
        const auto blocks = count(kKWWillBlockUI);
        const auto starts = count(kKWAdsWillStartVideo), stops = count(kKWAdsDidStopVideo);
        std::vector<bool> rewards;
        network.additionalIncentivizedSetup({});
        network.showIncentivizedInterstitial([&](bool earned) { rewards.push_back(earned); }, true);
        EXPECT_EQ(calls(), GetParam().videoSetUp);
        EXPECT_EQ(*blocks, GetParam().blocksForVideo ? 1 : 0);
        plugin->videoStart();
        // Compares the two counts, so a stop sent before the video starts would show up too.
        EXPECT_EQ(*starts - *stops, 1);
        plugin->videoStop();
        EXPECT_EQ(*stops, 1);
        plugin->reward(true);
        // The plug-in may report twice, but the player must be rewarded once.
        plugin->reward(true);
        EXPECT_THAT(rewards, ElementsAre(true));
    }

    const std::string name = GetParam().name;
    Ref<ScriptedAdPlugin> plugin;
    Ref<ScriptedAdsLibrary> library;
};

TEST_P(EveryBridge, LoadsShowsFailsAndCloses) {
    installPlugin();
    if (!GetParam().error.empty()) {
        // Runs before the successful init, which also shows that a refused one leaves the bridge
        // usable and records no calls.
        EXPECT_THAT([&] { bridge<KWAdNetworkModule>(name).init({}, {}); },
                    testing::ThrowsMessage<Error>(testing::StrEq(GetParam().error)));
    }
    EXPECT_TRUE(init(name));
    // The same empty settings that could throw above are now accepted, because the bridge is
    // already set up. The record must hold a single set-up.
    EXPECT_TRUE(bridge<KWAdNetworkModule>(name).init({}, {}));
    EXPECT_EQ(calls(), GetParam().setUp);

    if (!GetParam().cache.empty()) {
        checkInterstitials();
        checkExpiry();
    }
    if (!GetParam().videoSetUp.empty()) checkVideos();
    // The banner checks come last because this return ends the test for networks without banners.
    if (GetParam().phoneBanner.empty()) return;
    checkBanners();

    // A fresh plug-in with its own record serves the second launch, whose set-up calls are dropped
    // before the banner is shown.
    installPlugin();
    launchOn(iPad());
    init(name);
    calls();
    showBannerAtTheBottom(name);
    EXPECT_EQ(calls(), GetParam().iPadBanner);
}

TEST_P(EveryBridge, IsHarmlessWithoutItsPlugin) {
    EXPECT_FALSE(init(name));
    // The notice must not repeat with later calls, and nativex prints none.
    EXPECT_EQ(host.timesPrinted("Velto Enterprise: " + GetParam().pluginName),
              name == "nativex" ? 0 : 1);
    if (!GetParam().phoneBanner.empty()) {
        showBannerAtTheBottom(name);
        bridge<BannerNetwork>(name).hideBanner();
        EXPECT_EQ(bannerReports, GetParam().isSilentWithoutPlugin ? std::vector<std::string>{}
                                                                  : std::vector{name + " false"});
    }
    if (!GetParam().cache.empty()) {
        prepare(name);
        EXPECT_THAT(prepared, ElementsAre(nullptr));
        auto& network = bridge<InterstitialNetwork>(name);
        // An ad that the bridge did not make itself. Showing it must do no harm, and validating it
        // still answers true because there is no plug-in to ask.
        const auto stray = make<InterstitialAd>(InterstitialAd{"Home"});
        network.displayInterstitial(stray, "Home");
        EXPECT_TRUE(network.validateCache(stray));
        EXPECT_FALSE(network.getPreparedInterstitial("Home"));
    }
    if (!GetParam().videoSetUp.empty()) {
        auto& network = bridge<RewardedVideoNetwork>(name);
        network.additionalIncentivizedSetup({});
        EXPECT_FALSE(network.hasOfferAvailable());
        // The callback fails the test if it runs: without a plug-in no reward may be reported, not
        // even a refused one.
        network.showIncentivizedInterstitial([](bool) { ADD_FAILURE(); }, true);
    }
}

// The empty first argument leaves out the prefix, so a test reads
// EveryBridge.LoadsShowsFailsAndCloses/adx.
INSTANTIATE_TEST_SUITE_P(, EveryBridge, testing::ValuesIn(bridgeCases()),
                         testing::PrintToStringParamName());

TEST_F(BridgeTest, BannersAreMeasuredInEachDevicesOwnUnits) {
    DeviceProfile fineIPad = iPad();
    fineIPad.pixelWidth = 2048;
    fineIPad.pixelHeight = 1536;
    DeviceProfile androidTablet = androidPhone();
    androidTablet.widthInInches = 8;
    androidTablet.approximateDpi = 240;

    const auto plugin = addAdPlugin(host, "KWNInMobi");
    // Only the first element spells out its type, and the others take it over. The iPad with twice
    // the pixels still gets 148 and 678, so iOS counts in points. Android counts in pixels: at 240
    // dpi a unit is 1.5 pixels, so a height of 90 takes 135, and 505 + 135 = 640 is the bottom
    // edge.
    for (const auto& [profile, call] : {std::pair{androidPhone(), "showBanner(248, 540, phone)"},
                                        {fineIPad, "showBanner(148, 678, largeBanner)"},
                                        {androidTablet, "showBanner(22, 505, largeBanner)"}}) {
        launchOn(profile);
        init("inmobi", R"({"appId": "app", "tabletBannerSize": "largeBanner"})");
        plugin->takeCalls();
        showBannerAtTheBottom("inmobi");
        EXPECT_EQ(plugin->takeCalls(), call);
    }
    launchOn(iPad());
    // On a tablet, where this size applies, an unknown name is refused at init and not at the
    // first banner.
    EXPECT_THROW(init("inmobi", R"({"appId": "app", "tabletBannerSize": "huge"})"), Error);
}

TEST_F(BridgeTest, WithoutIdsForThisDeviceBothKindsFailAtOnce) {
    const auto plugin = addAdPlugin(host, "KWNMoPub");
    init("mopub", R"({"tabletBannerId": "tb", "tabletInterstitialId": "ti"})");
    showBannerAtTheBottom("mopub");
    prepare("mopub");
    // No init, banner or cache call: with only tablet ids on a phone the bridge fails both
    // requests itself.
    EXPECT_EQ(plugin->takeCalls(), "+block +closed autorefresh(false) +banner +loaded");
    EXPECT_THAT(bannerReports, ElementsAre("mopub false"));
    EXPECT_THAT(prepared, ElementsAre(nullptr));
}

TEST_F(BridgeTest, ARewardedVideoCanUseUpVunglesInterstitial) {
    const auto plugin = addAdPlugin(host, "KWNVungle");
    init("vungle");
    // The plug-in has one stock for both kinds. An offer makes an interstitial available without a
    // prepare call, and after a reward the ad is withdrawn only if no offer is left.
    plugin->hasOffer = true;
    const auto ad = bridge<InterstitialNetwork>("vungle").getPreparedInterstitial("Home");
    ASSERT_TRUE(ad);
    plugin->reward(true);
    EXPECT_THAT(invalidated, IsEmpty());
    plugin->hasOffer = false;
    plugin->reward(true);
    EXPECT_THAT(invalidated, ElementsAre(ad));
}

TEST_F(BridgeTest, NativeXFetchesOneAtATimeAndNotWhileShowing) {
    const auto library = addPlugin<ScriptedAdsLibrary>(host);
    const auto starts = count(kKWAdsWillStartVideo), stops = count(kKWAdsDidStopVideo);
    init("nativex");
    for (const char* screen : {"A", "B", "C"}) {
        prepare("nativex", screen);
    }
    // Three screens were requested, but B and C wait until the fetch for A is answered.
    EXPECT_EQ(library->takeCalls(), "init(nativex, app) cache(A)");
    library->request.onLoaded({});
    settle();
    bridge<InterstitialNetwork>("nativex").displayInterstitial(prepared.at(0), "A");
    library->listener.onShown({"A"});
    library->listener.onWillPlayAudio({});
    // Answers the fetch for B, which began once A had loaded. A is still on screen, so C must keep
    // waiting although B's turn is over.
    library->request.onLoaded({.isError = true});
    settle();
    EXPECT_EQ(library->takeCalls(), "cache(B) show(A)");

    library->listener.onDismissed({});
    // The second dismissal must count neither another close nor another stop of the video, which
    // the totals below confirm.
    library->listener.onDismissed({});
    settle();
    EXPECT_EQ(library->takeCalls(), "cache(C)");
    EXPECT_THAT((std::vector{closes, *starts, *stops}), ElementsAre(1, 1, 1));
}

TEST_F(BridgeTest, TheOlderInterstitialBridgesFetchAndShowInOneStep) {
    const std::tuple<std::string_view, const char*, const char*> cases[] = {
        {KWFlurryAds::kModulePath, "KWNFlurryAds",
         "+clicked +closed init(b, i, false) +kind autorefresh(true)"},
        {KWLeadbolt::kModulePath, "KWNLeadbolt", "init(app) +kind +block"}};
    for (const auto& [path, pluginName, setUp] : cases) {
        SCOPED_TRACE(path);
        std::vector<bool> reports;
        // Runs the same steps without and with the plug-in. The second init must be ignored, since
        // the set-up text is expected once.
        const auto use = [&](KWInterstitialModule& module) {
            module.init(parsed(kSettings), kfEmpty, kfEmpty);
            module.init(parsed(kSettings), {}, {});
            module.adsEnabled(true);
            module.cacheScreen("Home");
            module.showInterstitial("Home", [&](bool loaded) { reports.push_back(loaded); });
        };
        use(*require<KWInterstitialModule>(path));
        EXPECT_EQ(host.timesPrinted(concat(pluginName, " missing.")), 1);

        const auto plugin = addAdPlugin(host, pluginName);
        relaunch();
        EXPECT_THROW(require<KWInterstitialModule>(path)->init({}, {}, {}), Error);
        use(*require<KWInterstitialModule>(path));
        EXPECT_EQ(plugin->takeCalls(), concat(setUp, " enabled(true) cache show"));
        // Both kinds of ad report through one callback. The banner's success must not be taken for
        // the interstitial's answer. The single false below also shows that the round without a
        // plug-in reported nothing.
        plugin->kind(true, "banner");
        plugin->kind(false, "interstitial");
        EXPECT_THAT(reports, ElementsAre(false));
    }
}

TEST_F(BridgeTest, TheOlderBannerBridgesPlaceTheirBanners) {
    const auto flurry = addAdPlugin(host, "KWNFlurryAds");
    const auto mobclix = addAdPlugin(host, "KWNMobclix");
    launchOn(iPad());
    // In library units. On the iPad this height lands at 768 points, where both Mobclix banners
    // end: 708 + 60 and 678 + 90.
    const Vec2 bottom = {240, 340};

    auto& wide = *require<KWFlurryAds>(KWFlurryAds::kModulePath);
    wide.init(parsed(kSettings), {}, {});
    flurry->takeCalls();
    wide.showBanner(bottom, KWAds::bottomCenter, noteBanner());
    EXPECT_EQ(flurry->takeCalls(), "showBanner(0, 678, TopBanner)");
    flurry->kind(true, "banner");

    auto& sized = *require<KWMobclix>(KWMobclix::kModulePath);
    sized.init(parsed(R"({"applicationId": "app"})"));
    sized.showBanner(bottom, KWAds::bottomCenter, noteBanner());
    EXPECT_EQ(mobclix->takeCalls(), "init(app) +banner autorefresh(false) showBanner(278, 708)");
    // Unlike the bridges in the table, this one passes a second init on to the plug-in. On an iPad
    // the ipadBannerSize wins over the tabletBannerSize.
    sized.init(parsed(R"({"applicationId": "app", "ipadBannerSize": "largeBanner",
                          "tabletBannerSize": "smallBanner"})"));
    sized.showBanner(bottom, KWAds::bottomCenter, {});
    EXPECT_EQ(mobclix->takeCalls(),
              "init(app, largeBanner) +banner autorefresh(false) showBanner(148, 678)");
    // The latest show gave no callback, yet the report still reaches the one given with the show
    // before.
    mobclix->banner(false);
    EXPECT_THAT(bannerReports, ElementsAre("flurryads true", "mobclix false"));
}

}  // namespace
}  // namespace kw::test
