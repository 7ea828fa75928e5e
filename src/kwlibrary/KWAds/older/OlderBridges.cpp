/*
 * Adapts three native advertising plug-ins to the older interface. Each bridge looks its plug-in
 * up when it is constructed, and `init` hands over the ids and registers a listener for load
 * results. The show methods store the caller's callback first, and the listener later passes the
 * result on to it. Flurry and Leadbolt set their plug-in up once, while Mobclix does so at each
 * `init`.
 */
#include "kwlibrary/KWAds/older/OlderBridges.h"

#include "kwlibrary/core/KWDevices.h"
#include "kwlibrary/core/KWNotification.h"

namespace kw {

namespace {

using namespace BannerMetrics;

constexpr const char* kBannerKind = "banner";
constexpr const char* kInterstitialKind = "interstitial";
// In pixels; `init` scales it to content units before it is used for placement.
constexpr Size kMobclixIPadSize = {468, 60};

}  // namespace

void KWFlurryAds::init(const Value& settings, Event didClick, Event didClose) {
    // Registered ahead of the check for an earlier set-up, so a repeated `init` can still replace
    // the click and close callbacks, though it no longer changes ids or options.
    if (plugin_ && didClick) plugin_->registerDidClickCallback(std::move(didClick));
    if (plugin_ && didClose) plugin_->registerDidCloseCallback(std::move(didClose));
    if (isInitialised_) return;

    bannerId_ = adId(settings["bannerId"]);
    interstitialId_ = adId(settings["interstitialId"]);
    // Checked even without the plug-in, and before the flag is set, so a throw here leaves the
    // bridge open to another `init`.
    check(bannerId_ || interstitialId_,
          "KWAds :: Error :: KWFlurryAds requires at least a bannerId or an interstitialId");
    isInitialised_ = true;
    if (!plugin_) return;

    bannerPosition_ = settings["bannerPosition"].text().value_or("TopBanner");
    plugin_->init(bannerId_, interstitialId_, settings["testMode"].isSet());
    plugin_->registerAdsLoadedCallback(whileAlive(&KWFlurryAds::report));
    plugin_->setAutorefresh(settings["autorefresh"].isSet());
}

void KWFlurryAds::showInterstitial(const std::string& /*screenName*/, LoadedCallback callback) {
    if (!plugin_) return;
    // Replaces the earlier callback even when the new one is empty, unlike `showBanner`.
    interstitialCallback_ = std::move(callback);
    // Without an interstitial id the plug-in is not asked, and the caller hears of the failure at
    // once.
    interstitialId_ ? plugin_->showInterstitial() : report(false, kInterstitialKind);
}

void KWFlurryAds::cacheScreen(const std::string& /*screenName*/) {
    if (plugin_ && interstitialId_) plugin_->cacheInterstitial();
}

void KWFlurryAds::interstitialEnabled(bool isEnabled) {
    if (plugin_) plugin_->interstitialEnabled(isEnabled);
}

void KWFlurryAds::showBanner(Vec2 position, std::optional<BannerAnchor> anchor,
                             BannerCallback callback) {
    if (!plugin_) return;
    // Stored before the id is checked, so that a missing banner id is reported to the new
    // callback.
    if (callback) bannerCallback_ = std::move(callback);
    if (!bannerId_) return report(false, kBannerKind);

    // The size matters only for working out the top edge from the anchor; the horizontal position
    // is passed as 0.
    const Size size = platform().tablet ? scaled(kLargeSize, unitsPerPoint()) : kPhoneSize;
    const Vec2 corner = toPluginCoordinates(topLeftCorner(position, anchor, size));
    plugin_->showBanner(0, corner.y, bannerPosition_);
}

void KWFlurryAds::hideBanner() {
    if (plugin_) plugin_->hideBanner();
}

// One plug-in listener serves both formats, so the kind decides which callback gets the result.
// Other kinds are dropped.
void KWFlurryAds::report(bool loaded, const std::string& kind) {
    if (kind == kBannerKind) passOn(bannerCallback_, loaded, "flurryads");
    if (kind == kInterstitialKind) passOn(interstitialCallback_, loaded);
}

void KWLeadbolt::init(const Value& settings, Event /*didClick*/, Event /*didClose*/) {
    // With no plug-in the settings are not even checked, so a missing app id goes unnoticed here,
    // unlike in `KWFlurryAds`.
    if (isInitialised_ || !plugin_) return;
    const AdId appId = adId(settings["appId"]);
    check(appId.has_value(), "KWAds :: Error :: KWLeadbolt requires appId");
    isInitialised_ = true;

    plugin_->init(appId);
    plugin_->registerAdsLoadedCallback(whileAlive([this](bool loaded, const std::string& kind) {
        // Results of other kinds are ignored, since this bridge shows nothing but interstitials.
        if (kind == kInterstitialKind) passOn(interstitialCallback_, loaded);
    }));
    plugin_->registerFakeSuspend(
        whileAlive([] { KWNotification::shared().notify(kKWWillBlockUI); }));
}

void KWLeadbolt::showInterstitial(const std::string& /*screenName*/, LoadedCallback callback) {
    if (!plugin_) return;
    interstitialCallback_ = std::move(callback);
    plugin_->showInterstitial();
}

void KWLeadbolt::cacheScreen(const std::string& /*screenName*/) {
    if (plugin_) plugin_->cacheInterstitial();
}

void KWLeadbolt::interstitialEnabled(bool isEnabled) {
    if (plugin_) plugin_->interstitialEnabled(isEnabled);
}

void KWMobclix::init(const Value& settings) {
    if (!plugin_) return;
    const AdId applicationId = adId(settings["applicationId"]);
    auto sizeName = settings["ipadBannerSize"].text();
    // The iPad setting wins; the tablet one is read only when it is absent.
    if (!sizeName) sizeName = settings["tabletBannerSize"].text();

    // Keeps the size that `showBanner` needs to turn an anchor into a corner. An iPad starts from
    // 468 by 60 pixels, other devices from the phone size, and a tablet told to use the large name
    // switches to the large size below.
    bannerSize_ = platform().iPad ? scaled(kMobclixIPadSize, unitsPerPixel()) : kPhoneSize;
    if (platform().tablet && sizeName) {
        plugin_->init(applicationId, sizeName);
        if (sizeName == kLargeName) bannerSize_ = bannerSize(kLargeSize);
    } else {
        plugin_->init(applicationId);
    }
    plugin_->registerAdsLoadedCallback(
        whileAlive([this](bool shown) { passOn(bannerCallback_, shown, "mobclix"); }));
    plugin_->setAutorefresh(settings["autorefresh"].isSet());
}

void KWMobclix::showBanner(Vec2 position, std::optional<BannerAnchor> anchor,
                           BannerCallback callback) {
    if (!plugin_) return;
    if (callback) bannerCallback_ = std::move(callback);
    const auto [x, y] = toPluginCoordinates(topLeftCorner(position, anchor, bannerSize_));
    plugin_->showBanner(x, y);
}

void KWMobclix::hideBanner() {
    if (plugin_) plugin_->hideBanner();
}

}  // namespace kw
