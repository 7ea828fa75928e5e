/*
 * Checks when full-screen advertisements appear, with one scripted network in place of a real one.
 * The fixture serves the advertisement settings from a local server, launches the game, waits for
 * the download and has a first advertisement ready. From then on wasShown() answers for everything
 * since the previous question, so the order of the questions in a test matters.
 */
#include "MenuTest.h"
#include "game/KWConfig/AdsConfigs.h"
#include "kwlibrary/commerce/KWCredits.h"
#include "support/kwlibrary/ScriptedAds.h"
#include "support/platform/LoopbackServer.h"

namespace kw::test {
namespace {

using namespace game;

// Enables a single network and names two places, so a show can only go through the scripted
// plugin.
constexpr const char* kAdsDocument = R"({
    "configs": {"interstitial": {}},
    "networks": [{"name": "inmobi", "enabled": true, "type": ["interstitial"], "weight": 1,
                  "networkParams": {"appId": "app", "bannerId": "b", "interstitialId": "i"}}],
    "types": {"interstitials": {"HomeScreen": {}, "GameOverScreen": {}}}})";

class Interstitials : public MenuTest {
protected:
    Interstitials() {
        // The server and the plugin are members, so both exist before this body runs. The address
        // has to be replaced before the launch, and the Android profile goes with the Android
        // address.
        server_.serve("/ads.json", kAdsDocument);
        KWAdsConfig ads = adsConfig();
        ads.urlAndroid = server_.url("/ads.json");
        setConfig(ads);
        host.profile = androidPhone();
        launch();
        awaitNetwork(host);
        settle();
        supply();
    }

    /// Tells whether one has been shown since the last question, and makes the next one ready.
    bool wasShown() {
        const bool shown = network_->takeCalls().find("show") != std::string::npos;
        // One shown advertisement is used up, so it is closed and the next is loaded. Otherwise
        // the next question could be answered no merely for want of an advertisement.
        if (shown) {
            network_->closed();
            supply();
        }
        return shown;
    }

private:
    void supply() {
        settle();
        network_->reportLoad(true);
        settle();
    }

    LoopbackServer server_;
    const Ref<ScriptedAdPlugin> network_ = addAdPlugin(host, "KWNInMobi");
};

TEST_F(Interstitials, ComeAtHomeAndAfterALevelButNotForNewcomersOrBuyers) {
    open(homeContentModuleFile);
    EXPECT_FALSE(wasShown());

    press("btPlay");
    pressBackKey();
    solveLevel();
    EXPECT_TRUE(wasShown());
    press("btMenu");
    EXPECT_TRUE(wasShown());

    // One is loaded at this point, so the no below comes from the credit. It covers both the
    // finished level and the way home.
    KWCredits::shared().addCredits(kCreditNoAds);
    openLevel(1, 2);
    solveLevel();
    press("btMenu");
    EXPECT_FALSE(wasShown());
}

}  // namespace
}  // namespace kw::test
