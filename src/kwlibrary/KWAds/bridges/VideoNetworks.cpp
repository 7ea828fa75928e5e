/*
 * Adapts two networks that offer rewarded videos beside interstitials, one of them with banners
 * too. Both connect all their callbacks in `setUpPlugin`, straight after initialising the plug-in,
 * and both announce `kKWWillBlockUI` before a rewarded video. The second also has to keep its
 * stored interstitial in step with the videos that are played.
 */
#include "kwlibrary/KWAds/bridges/VideoNetworks.h"

#include "kwlibrary/KWAds/bridges/Bridge.h"
#include "kwlibrary/core/KWNotification.h"
#include "platform/base/Error.h"

namespace kw {

namespace {

class KWAppLovin : public Bridge<KWNAppLovin>,
                   public BannerBridge,
                   public InterstitialBridge,
                   public VideoBridge {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWNatives.KWAppLovin";

    // `plugin_` is ready for the other bases because `Bridge` comes first in the list. Without a
    // plug-in, a banner request returns with no report.
    KWAppLovin()
        : BannerBridge(plugin_.get(), {.name = "applovin", .isSilentWithoutPlugin = true}),
          InterstitialBridge(plugin_.get()),
          VideoBridge(plugin_.get()) {}

    void additionalIncentivizedSetup(const Value& /*incentivizedParams*/) override {
        // The reward callback is connected in `setUpPlugin`, so only the plug-in's own set-up is
        // left.
        if (plugin_) plugin_->setupIncentivizedVideo();
    }

private:
    void setUpPlugin(const Value& settings) override {
        plugin_->init();
        connectBanners(settings);
        connectInterstitials();
        connectRewards();
        connectPlayback();
    }
    /// Its banner has the phone's size on every device.
    void requestBanner(Vec2 corner) override {
        // `measureBanner` is not called in this class, so `bannerSize_` keeps its initial
        // `kPhoneSize`.
        const auto [x, y] = BannerMetrics::toPluginCoordinates(corner);
        plugin_->showBanner(x, y, bannerSize_.width, bannerSize_.height);
    }
    void playVideo(bool showCloseButton) override {
        KWNotification::shared().notify(kKWWillBlockUI);
        plugin_->showIncentivizedInterstitial(showCloseButton);
    }
};

/// Its interstitials and its rewarded videos come from one stock, so either can use up the other.
class KWVungle : public Bridge<KWNVungle>, public SingleAdBridge, public VideoBridge {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWNatives.KWVungle";

    KWVungle() : SingleAdBridge(plugin_.get()), VideoBridge(plugin_.get()) {}

    bool init(const Value& networkParams, const AdCallbacks& callbacks) override {
        // Kept before `Bridge::init`, which returns early once initialised, so a later call can
        // still replace it.
        if (callbacks.interstitial.invalidate) invalidate_ = callbacks.interstitial.invalidate;
        return Bridge::init(networkParams, callbacks);
    }
    Ref<InterstitialAd> getPreparedInterstitial(const std::string& /*screen*/) override {
        // An available video also counts as a prepared interstitial, even if none was requested.
        // Storing it matters, since `displayInterstitial` accepts only the stored object.
        if (!storedAd_ && hasOfferAvailable()) storedAd_ = make<InterstitialAd>();
        return storedAd_;
    }

private:
    void readSettings(const Value& settings) override {
        check(adId(settings["appId"]).has_value(), "KWVungle - missing app info");
    }
    void setUpPlugin(const Value& settings) override {
        plugin_->init(adId(settings["appId"]));
        connectInterstitials();
        connectRewards();
        connectPlayback();
    }
    void presentInterstitial(const std::string& screen) override {
        plugin_->showInterstitial(screen);
    }
    void playVideo(bool showCloseButton) override {
        KWNotification::shared().notify(kKWWillBlockUI);
        plugin_->showIncentivizedInterstitial(showCloseButton);
    }
    void onVideoEnded(bool giveReward) override {
        // The reward is given first, and only then is the stock examined.
        VideoBridge::onVideoEnded(giveReward);
        // With another video in stock the stored interstitial stays valid. If the video just
        // played was the last, `hasOfferAvailable` is false and the interstitial is withdrawn.
        if (!storedAd_ || hasOfferAvailable()) return;
        // Cleared before the callback, so that a callback which prepares a new interstitial does
        // not get the used one back.
        const auto usedUp = std::exchange(storedAd_, nullptr);
        if (invalidate_) invalidate_(usedUp);
    }

    InterstitialCallback invalidate_;
};

}  // namespace

void defineVideoNetworks() {
    modules().define<KWAppLovin>();
    modules().define<KWVungle>();
}

}  // namespace kw
