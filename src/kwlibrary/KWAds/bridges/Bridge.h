#pragma once

#include <concepts>
#include <map>
#include <string>

#include "kwlibrary/KWAds/KWAdNetworkModule.h"
#include "kwlibrary/KWAds/bridges/BannerMetrics.h"
#include "kwlibrary/KWNatives/AdPlugins.h"
#include "kwlibrary/KWNatives/NativePlugin.h"
#include "kwlibrary/core/KWRequire.h"
#include "kwlibrary/core/KWUtil.h"

namespace kw {

// A bridge joins the roles to one network's plug-in. It derives from `Bridge` first, and then from
// one of the classes below for each role that it serves; what is left to write is what sets its
// network apart. Every part works without a plug-in.

/// A setting that is an id. Some networks' ids are written as numbers.
AdId adId(const Value& setting);

/// Hands a plug-in's report to a callback, if there is one. It takes copies, because the call may
/// replace what they were made from. An error stops short of the plug-in.
void passOn(auto callback, auto... report) {
    if (callback) safeCall(callback, report...);
}

template <class NativePlugin>
class Bridge : public Module, public virtual KWAdNetworkModule {
public:
    bool init(const Value& networkParams, const AdCallbacks& callbacks) override {
        if (plugin_) registerCallbacks(callbacks);
        if (isInitialised_) return true;
        readSettings(networkParams);
        if (plugin_) {
            setUpPlugin(networkParams);
            isInitialised_ = true;
        }
        return isInitialised_;
    }

protected:
    explicit Bridge(Ref<NativePlugin> plugin = findNativePlugin<NativePlugin>())
        : plugin_(std::move(plugin)) {}

    /// Throws when the settings will not do. It runs with or without a plug-in.
    virtual void readSettings(const Value& /*settings*/) {}
    /// Runs once, and only with a plug-in.
    virtual void setUpPlugin(const Value& settings) = 0;

    /// Null when the app does not carry it.
    const Ref<NativePlugin> plugin_;

private:
    void registerCallbacks(const AdCallbacks& callbacks) {
        if constexpr (std::derived_from<NativePlugin, BlockingAdPlugin>) {
            if (callbacks.banner.blockUI) plugin_->registerBlockInterface(callbacks.banner.blockUI);
        }
        if constexpr (std::derived_from<NativePlugin, ClosingAdPlugin>) {
            const auto& close = callbacks.interstitial.close;
            if (close) plugin_->registerInterstitialClosedCallback(close);
        }
    }

    bool isInitialised_ = false;
};

struct BannerHabits {
    /// The name that the reports carry.
    std::string name;
    /// Without a plug-in it reports nothing, and leaves the failure to the role's time-out.
    bool isSilentWithoutPlugin = false;
    /// A request without a callback leaves the earlier one in place.
    bool keepsEarlierCallback = false;
};

class BannerBridge : public BannerNetwork {
public:
    void showBanner(Vec2 position, std::optional<BannerAnchor> anchor,
                    BannerCallback callback) final;
    void hideBanner() final;

protected:
    BannerBridge(BannerPlugin* plugin, BannerHabits habits)
        : banners_(plugin), habits_(std::move(habits)) {}

    /// Asks the plug-in for a banner with that top-left corner, in content units.
    virtual void requestBanner(Vec2 corner) = 0;
    /// False where a banner needs an id that the settings did not give.
    virtual bool canRequestBanner() const { return true; }

    /// Takes the tablet's size name from the settings, and with it the banner's size.
    void measureBanner(const Value& settings, Size smallTabletSize);
    /// The banner's part of the plug-in's set-up.
    void connectBanners(const Value& settings);
    /// The name of the size that this device shows.
    std::string bannerSizeName() const;

    /// In content units.
    Size bannerSize_ = BannerMetrics::kPhoneSize;
    std::string tabletSizeName_ = BannerMetrics::kSmallName;

private:
    void report(bool loaded);

    BannerPlugin* const banners_;
    const BannerHabits habits_;
    BannerCallback pendingCallback_;
};

/// Keeps the one interstitial that its plug-in holds, which serves every screen.
class SingleAdBridge : public InterstitialNetwork {
public:
    void prepareInterstitial(const std::string& screen, InterstitialCallback callback) final;
    Ref<InterstitialAd> getPreparedInterstitial(const std::string& /*screen*/) override {
        return storedAd_;
    }
    void displayInterstitial(const Ref<InterstitialAd>& ad, const std::string& screen) final;
    bool validateCache(const Ref<InterstitialAd>& ad) final;

protected:
    explicit SingleAdBridge(SingleAdPlugin* plugin) : interstitials_(plugin) {}

    virtual void presentInterstitial(const std::string& screen) = 0;
    /// False where an interstitial needs an id that the settings did not give.
    virtual bool canRequestInterstitial() const { return true; }

    /// The interstitial's part of the plug-in's set-up.
    void connectInterstitials();

    Ref<InterstitialAd> storedAd_;

private:
    SingleAdPlugin* const interstitials_;
    /// It stays after its call, so that it hears of every later load too.
    InterstitialCallback pendingCallback_;
};

/// The same, for a plug-in that need not be told the screen.
class InterstitialBridge : public SingleAdBridge {
protected:
    explicit InterstitialBridge(InterstitialPlugin* plugin)
        : SingleAdBridge(plugin), presenter_(plugin) {}

private:
    void presentInterstitial(const std::string& /*screen*/) final {
        presenter_->showInterstitial();
    }

    InterstitialPlugin* const presenter_;
};

/// At most one interstitial for each placement.
class PlacementStore {
public:
    /// Makes the placement's advertisement, in place of any earlier one.
    Ref<InterstitialAd> add(const std::string& placement);
    // These give null when the placement has none.
    Ref<InterstitialAd> find(const std::string& placement) const;
    Ref<InterstitialAd> take(const std::string& placement);

private:
    std::map<std::string, Ref<InterstitialAd>> ads_;
};

/// Keeps an interstitial for each screen, which its plug-in calls a placement.
class PlacementBridge : public InterstitialNetwork {
public:
    void prepareInterstitial(const std::string& screen, InterstitialCallback callback) final;
    Ref<InterstitialAd> getPreparedInterstitial(const std::string& screen) final {
        return store_.find(screen);
    }
    void displayInterstitial(const Ref<InterstitialAd>& ad, const std::string& screen) final;
    bool validateCache(const Ref<InterstitialAd>& ad) final;

protected:
    explicit PlacementBridge(PlacementPlugin* plugin) : placements_(plugin) {}

    /// The name under which the plug-in caches and shows a screen's interstitial, and back.
    virtual std::string toPlacement(const std::string& screen) { return screen; }
    virtual std::optional<std::string> toScreen(const std::string& placement) { return placement; }

    void connectInterstitials();

private:
    PlacementPlugin* const placements_;
    PlacementStore store_;
    /// The latest request's. It hears of every placement.
    InterstitialCallback pendingCallback_;
};

class VideoBridge : public RewardedVideoNetwork {
public:
    bool hasOfferAvailable() final { return videos_ && videos_->hasOfferAvailable(); }
    void showIncentivizedInterstitial(RewardCallback callback, bool showCloseButton) final;

protected:
    explicit VideoBridge(VideoPlugin* plugin) : videos_(plugin) {}

    virtual void playVideo(bool showCloseButton) = 0;
    /// Tells the caller of the latest show, once, however often the plug-in reports.
    virtual void onVideoEnded(bool giveReward);

    /// `onVideoEnded`, in the form that a plug-in takes.
    AdReport rewardReport();
    void connectRewards();
    /// Has the game fall silent while the plug-in plays a video.
    void connectPlayback();

private:
    VideoPlugin* const videos_;
    RewardCallback rewardCallback_;
};

}  // namespace kw
