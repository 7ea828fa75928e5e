/*
 * Declares the abstract interfaces through which the library drives native advertising plug-ins.
 * Requests go in through the cache and show methods, and outcomes come back through registered
 * callbacks. Virtual inheritance leaves a single `Plugin` base in a class that combines several
 * abilities; without it, converting such a class to `Plugin` would be ambiguous.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/Plugins.h"

namespace kw {

// The native plug-ins of the advertising networks. First come the abilities that several share,
// then each network's own. Positions are in the plug-in's coordinates, not in content units.

/// Names an account or an advertisement unit at a network. Absent when it is not configured.
using AdId = std::optional<std::string>;
using AdEvent = std::function<void()>;
/// Tells whether something has loaded, or a reward has been earned.
using AdReport = std::function<void(bool)>;

// Independent of the closing ability: `KWNAmazonAds` reports blocking but no closing, and
// `KWNMobileCore` the reverse.
class BlockingAdPlugin : public virtual Plugin {
public:
    /// Called when an advertisement takes over the screen.
    virtual void registerBlockInterface(AdEvent callback) = 0;
};

class ClosingAdPlugin : public virtual Plugin {
public:
    // The callback gets no placement, so with a `PlacementPlugin` the caller has to remember which
    // one it showed.
    virtual void registerInterstitialClosedCallback(AdEvent callback) = 0;
};

// Leaves out `showBanner`, whose arguments differ by network. Code that holds only this type can
// hide a banner but not show one.
class BannerPlugin : public virtual BlockingAdPlugin {
public:
    virtual void setAutorefresh(bool isOn) = 0;
    /// Called after each `showBanner`.
    virtual void registerBannerLoadedCallback(AdReport callback) = 0;
    virtual void hideBanner() = 0;
};

/// Holds one interstitial at a time.
class SingleAdPlugin : public virtual Plugin {
public:
    /// Called after each `cacheInterstitial`.
    virtual void registerInterstitialLoadedCallback(AdReport callback) = 0;
    // Returns no outcome; that comes through the loaded callback, or by asking
    // `hasInterstitialReady`.
    virtual void cacheInterstitial() = 0;
    virtual bool hasInterstitialReady() = 0;
};

// Adds showing without a placement. `KWNVungle` stays on `SingleAdPlugin`, because its own
// `showInterstitial` takes one.
class InterstitialPlugin : public virtual SingleAdPlugin {
public:
    virtual void showInterstitial() = 0;
};

/// Holds one interstitial for each placement.
class PlacementPlugin : public virtual BlockingAdPlugin, public virtual ClosingAdPlugin {
public:
    using LoadReport = std::function<void(bool loaded, const std::string& placement)>;

    // The report names its placement, since several may be loading at once. `KWNPlayhaven` gives
    // "Main" back as "main", so compare its names in small letters.
    virtual void registerInterstitialLoadedCallback(LoadReport callback) = 0;
    virtual void cacheInterstitial(const std::string& placement) = 0;
    // Answers for this placement alone; use the same string to cache, test and show.
    virtual bool hasInterstitialReady(const std::string& placement) = 0;
    virtual void showInterstitial(const std::string& placement) = 0;
};

// Leaves showing to the derived classes. `KWNAppLovin` and `KWNVungle` take no end report when
// showing, so their outcome needs the callback registered here; `KWNChartboost` and `KWNTapJoy`
// also accept one for each showing.
class VideoPlugin : public virtual Plugin {
public:
    /// Called when a rewarded video ends.
    virtual void registerIncentivizedVideoCallback(AdReport callback) = 0;
    // Both callbacks come without an outcome, so neither tells whether a reward was earned.
    virtual void registerVideoCallbacks(AdEvent onStart, AdEvent onStop) = 0;
    // Concerns videos alone; interstitials have their own test in `hasInterstitialReady`.
    virtual bool hasOfferAvailable() = 0;
};

// Has no fixed plug-in name, because there can be several instances, each with its own identifiers
// from `init`.
class KWNAdX : public virtual BannerPlugin,
               public virtual InterstitialPlugin,
               public virtual ClosingAdPlugin {
public:
    virtual void init(const AdId& bannerId, const AdId& interstitialId) = 0;
    virtual void showBanner(double x, double y, const std::string& sizeName) = 0;
};

// Call `newInstance`, look up the `KWNAdX` under the name it returns, then initialise that
// instance.
class KWNAdXFactory : public virtual Plugin {
public:
    static constexpr std::string_view kPluginName = "KWNAdXFactory";

    /// Registers a fresh `KWNAdX` among the plug-ins and gives its name.
    virtual std::string newInstance() = 0;
};

// Offers banners only, so there is no interstitial to cache and no closing to wait for.
class KWNAmazonAds : public virtual BannerPlugin {
public:
    static constexpr std::string_view kPluginName = "KWNAmazonAds";

    virtual void init(const AdId& appId) = 0;
    /// This one takes content units.
    virtual void showBanner(double x, double y, bool isPhone,
                            const std::string& tabletSizeName) = 0;
};

class KWNAppLovin : public virtual BannerPlugin,
                    public virtual InterstitialPlugin,
                    public virtual ClosingAdPlugin,
                    public virtual VideoPlugin {
public:
    static constexpr std::string_view kPluginName = "KWNAppLovin";

    // Takes no identifier, so nothing in this interface tells the plug-in which account to use.
    virtual void init() = 0;
    // Takes the size as numbers, where the other `BannerPlugin` classes take a size name or the
    // kind of device.
    virtual void showBanner(double x, double y, double width, double height) = 0;
    // A step apart from `init`. `KWNChartboost` and `KWNTapJoy` have one too, but `KWNVungle` does
    // not.
    virtual void setupIncentivizedVideo() = 0;
    virtual void showIncentivizedInterstitial(bool showCloseButton) = 0;
};

class KWNInMobi : public virtual BannerPlugin,
                  public virtual InterstitialPlugin,
                  public virtual ClosingAdPlugin {
public:
    static constexpr std::string_view kPluginName = "KWNInMobi";

    virtual void init(const AdId& appId) = 0;
    virtual void showBanner(double x, double y, const std::string& sizeName) = 0;
};

class KWNMMedia : public virtual BannerPlugin,
                  public virtual InterstitialPlugin,
                  public virtual ClosingAdPlugin {
public:
    static constexpr std::string_view kPluginName = "KWNMMedia";

    virtual void init(const AdId& bannerId, const AdId& interstitialId) = 0;
    virtual void showBanner(double x, double y, bool isPhone,
                            const std::string& tabletSizeName) = 0;
};

class KWNMoPub : public virtual BannerPlugin,
                 public virtual InterstitialPlugin,
                 public virtual ClosingAdPlugin {
public:
    static constexpr std::string_view kPluginName = "KWNMoPub";

    // Takes no banner identifier, since `showBanner` gets one at each call. Both parameters have
    // the same type, so the compiler accepts them swapped.
    virtual void init(const AdId& interstitialId, const AdId& appstoreId) = 0;
    // `bannerId` is a plain string here, so the caller must deal with an unconfigured one before
    // calling.
    virtual void showBanner(double x, double y, const std::string& bannerId, bool isPhone) = 0;
};

// Without the banner ability it has no blocking callback either, as the other interstitial classes
// get theirs from `BannerPlugin` or, in `KWNVungle`, directly.
class KWNMobileCore : public virtual InterstitialPlugin, public virtual ClosingAdPlugin {
public:
    static constexpr std::string_view kPluginName = "KWNMobileCore";

    virtual void init() = 0;
};

/// Never tells that an interstitial has closed.
class KWNSmaato : public virtual BannerPlugin, public virtual InterstitialPlugin {
public:
    static constexpr std::string_view kPluginName = "KWNSmaato";

    // Unlike the banner's identifier, `publisherId` cannot be absent.
    virtual void init(int publisherId, const AdId& bannerId) = 0;
    virtual void showBanner(double x, double y, bool isPhone) = 0;
};

class KWNChartboost : public virtual PlacementPlugin, public virtual VideoPlugin {
public:
    static constexpr std::string_view kPluginName = "KWNChartboost";

    virtual void init(const AdId& appId, const AdId& appSignature) = 0;
    virtual void setupIncentivizedVideo() = 0;
    // `onEnd` belongs to this one showing, beside the callback registered through `VideoPlugin`.
    virtual void showIncentivizedInterstitial(AdReport onEnd, bool showCloseButton) = 0;
    // Separate from the interstitial's closing callback; code that waits for both kinds must
    // register both.
    virtual void registerMoreGamesClosedCallback(AdEvent callback) = 0;
    virtual void showMoreGames() = 0;
};

/// Caches, shows and reports its placements in small letters.
class KWNPlayhaven : public virtual PlacementPlugin {
public:
    static constexpr std::string_view kPluginName = "KWNPlayhaven";

    virtual void init(const AdId& appToken, const AdId& appSecret) = 0;
};

class KWNTapJoy : public virtual PlacementPlugin, public virtual VideoPlugin {
public:
    static constexpr std::string_view kPluginName = "KWNTapJoy";

    virtual void init(const AdId& appId, const AdId& secretKey) = 0;
    // The location is given here once, not at each showing.
    virtual void setupIncentivizedVideo(const std::string& location) = 0;
    virtual void showIncentivizedInterstitial(AdReport onEnd, bool showCloseButton) = 0;
};

class KWNVungle : public virtual SingleAdPlugin,
                  public virtual VideoPlugin,
                  public virtual BlockingAdPlugin,
                  public virtual ClosingAdPlugin {
public:
    static constexpr std::string_view kPluginName = "KWNVungle";

    virtual void init(const AdId& appId) = 0;
    // Caching and the readiness test take no placement, so the one cached interstitial serves
    // whichever is named here.
    virtual void showInterstitial(const std::string& placement) = 0;
    virtual void showIncentivizedInterstitial(bool showCloseButton) = 0;
};

// The plug-ins behind the older interface.

/// Fetches an interstitial and shows it in one step.
class OlderInterstitialPlugin : public virtual Plugin {
public:
    /// `kind` is "banner" or "interstitial".
    using KindReport = std::function<void(bool loaded, const std::string& kind)>;

    // One callback serves banners and interstitials, so look at `kind` before acting on `loaded`.
    virtual void registerAdsLoadedCallback(KindReport callback) = 0;
    virtual void cacheInterstitial() = 0;
    virtual void showInterstitial() = 0;
    virtual void interstitialEnabled(bool isEnabled) = 0;
};

// Declares its own banner, click and close methods instead of the shared abilities, so code
// written for `BannerPlugin` or `ClosingAdPlugin` cannot take it.
class KWNFlurryAds : public virtual OlderInterstitialPlugin {
public:
    static constexpr std::string_view kPluginName = "KWNFlurryAds";

    virtual void init(const AdId& bannerId, const AdId& interstitialId, bool testMode) = 0;
    virtual void registerDidClickCallback(AdEvent callback) = 0;
    virtual void registerDidCloseCallback(AdEvent callback) = 0;
    virtual void setAutorefresh(bool isOn) = 0;
    virtual void showBanner(double x, double y, const std::string& bannerPosition) = 0;
    virtual void hideBanner() = 0;
};

class KWNLeadbolt : public virtual OlderInterstitialPlugin {
public:
    static constexpr std::string_view kPluginName = "KWNLeadbolt";

    virtual void init(const AdId& appId) = 0;
    /// Called when an advertisement covers the app without suspending it.
    virtual void registerFakeSuspend(AdEvent callback) = 0;
};

// Has banners only, and its load report therefore carries no kind.
class KWNMobclix : public virtual Plugin {
public:
    static constexpr std::string_view kPluginName = "KWNMobclix";

    virtual void init(const AdId& applicationId) = 0;
    // An absent `sizeName` still selects this overload; leave the argument out to call the other.
    virtual void init(const AdId& applicationId, const AdId& sizeName) = 0;
    virtual void registerAdsLoadedCallback(AdReport callback) = 0;
    virtual void setAutorefresh(bool isOn) = 0;
    virtual void showBanner(double x, double y) = 0;
    virtual void hideBanner() = 0;
};

}  // namespace kw
