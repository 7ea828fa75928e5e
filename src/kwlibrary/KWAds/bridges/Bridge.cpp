/*
 * Carries out the parts of the roles that many networks share: banners, a single interstitial, one
 * interstitial for each screen, and rewarded videos. A request keeps its callback in the bridge
 * and then calls the plug-in; the result arrives later through a callback that a connect method
 * registered, and goes on to the kept one. The connect methods use the plug-in without testing for
 * null, so they belong in `setUpPlugin`, whereas the requests cope with a missing plug-in
 * themselves.
 */
#include "kwlibrary/KWAds/bridges/Bridge.h"

#include "kwlibrary/core/KWDevices.h"
#include "kwlibrary/core/KWNotification.h"

namespace kw {

// A number is turned into its digits, so that 1234 gives the id "1234"; other settings give
// whatever `text()` finds, which may be no id at all.
AdId adId(const Value& setting) {
    return setting.number() ? setting.toString() : setting.text();
}

// Banners

void BannerBridge::showBanner(Vec2 position, std::optional<BannerAnchor> anchor,
                              BannerCallback callback) {
    // This comes before the callback is stored, so a silent bridge neither calls the new callback
    // nor gives up the earlier one.
    if (!banners_ && habits_.isSilentWithoutPlugin) return;
    if (callback || !habits_.keepsEarlierCallback) pendingCallback_ = std::move(callback);
    // The failure goes through `report`, so it reaches the earlier callback when this request had
    // none and the habit kept that one.
    if (!banners_ || !canRequestBanner()) return report(false);
    requestBanner(BannerMetrics::topLeftCorner(position, anchor, bannerSize_));
}

void BannerBridge::hideBanner() {
    if (banners_) banners_->hideBanner();
}

void BannerBridge::measureBanner(const Value& settings, Size smallTabletSize) {
    using namespace BannerMetrics;
    // A missing name counts as the small size. A name other than the small one selects the large
    // size, yet is kept as written for `bannerSizeName`.
    const Value sizeName = settings["tabletBannerSize"];
    tabletSizeName_ = sizeName.isNothing() ? kSmallName : sizeName.toString();
    bannerSize_ = bannerSize(tabletSizeName_ == kSmallName ? smallTabletSize : kLargeSize);
}

void BannerBridge::connectBanners(const Value& settings) {
    banners_->setAutorefresh(settings["autorefresh"].isSet());
    banners_->registerBannerLoadedCallback(whileAlive(&BannerBridge::report));
}

std::string BannerBridge::bannerSizeName() const {
    return platform().tablet ? tabletSizeName_ : BannerMetrics::kPhoneName;
}

void BannerBridge::report(bool loaded) {
    // The callback stays in place after the call, so later reports for the same banner reach it as
    // well.
    passOn(pendingCallback_, loaded, habits_.name);
}

// One interstitial for all screens

void SingleAdBridge::connectInterstitials() {
    interstitials_->registerInterstitialLoadedCallback(whileAlive([this](bool loaded) {
        // The advertisement is stored before the callback runs, so the callback can display it at
        // once. A failed load passes on null and leaves `storedAd_` as it was.
        if (loaded) storedAd_ = make<InterstitialAd>();
        passOn(pendingCallback_, loaded ? storedAd_ : nullptr);
    }));
}

void SingleAdBridge::prepareInterstitial(const std::string& /*screen*/,
                                         InterstitialCallback callback) {
    // The local copy keeps the advertisement alive if the callback displays it, which clears
    // `storedAd_`.
    if (const auto ad = storedAd_) return callback(ad);
    if (!interstitials_ || !canRequestInterstitial()) return callback(nullptr);
    pendingCallback_ = std::move(callback);
    interstitials_->cacheInterstitial();
}

void SingleAdBridge::displayInterstitial(const Ref<InterstitialAd>& ad, const std::string& screen) {
    // Only the very object in store may be shown: one that was shown already, or that a later load
    // replaced, is ignored.
    if (!ad || ad != storedAd_) return;
    storedAd_ = nullptr;
    presentInterstitial(screen);
}

bool SingleAdBridge::validateCache(const Ref<InterstitialAd>& ad) {
    if (!interstitials_ || !ad || interstitials_->hasInterstitialReady()) return true;
    // Forgetting the advertisement makes the next `prepareInterstitial` ask the plug-in again
    // instead of handing out this one.
    storedAd_ = nullptr;
    return false;
}

// One interstitial for each screen

Ref<InterstitialAd> PlacementStore::add(const std::string& placement) {
    return ads_[placement] = make<InterstitialAd>(InterstitialAd{placement});
}

Ref<InterstitialAd> PlacementStore::find(const std::string& placement) const {
    const auto found = ads_.find(placement);
    return found == ads_.end() ? nullptr : found->second;
}

Ref<InterstitialAd> PlacementStore::take(const std::string& placement) {
    // `extract` gives an empty handle for an unknown placement, so one lookup both removes and
    // returns.
    const auto entry = ads_.extract(placement);
    return entry ? entry.mapped() : nullptr;
}

void PlacementBridge::connectInterstitials() {
    placements_->registerInterstitialLoadedCallback(
        whileAlive([this](bool loaded, const std::string& placement) {
            if (const auto screen = toScreen(placement)) {
                // Stored under the screen's name, not the plug-in's, because `find` and `take` are
                // called with the screen.
                passOn(pendingCallback_, loaded ? store_.add(*screen) : nullptr);
            }
        }));
}

void PlacementBridge::prepareInterstitial(const std::string& screen,
                                          InterstitialCallback callback) {
    // Without a plug-in `ad` is null here, so the same line answers with a ready advertisement or
    // with the failure.
    if (const auto ad = store_.find(screen); ad || !placements_) return callback(ad);
    pendingCallback_ = std::move(callback);
    placements_->cacheInterstitial(toPlacement(screen));
}

void PlacementBridge::displayInterstitial(const Ref<InterstitialAd>& ad,
                                          const std::string& /*screen*/) {
    // Taking the entry is also the test: a second display of the same screen finds nothing and
    // does nothing. Entries come only from the plug-in's reports, so an entry implies a plug-in.
    if (ad && ad->screen && store_.take(*ad->screen)) {
        placements_->showInterstitial(toPlacement(*ad->screen));
    }
}

bool PlacementBridge::validateCache(const Ref<InterstitialAd>& ad) {
    if (!placements_ || !ad) return true;
    const std::string screen = ad->screen.value_or("");
    if (placements_->hasInterstitialReady(screen)) return true;
    store_.take(screen);
    return false;
}

// Rewarded videos

void VideoBridge::showIncentivizedInterstitial(RewardCallback callback, bool showCloseButton) {
    if (!videos_) return;
    // Set before playing starts, so that a report made during `playVideo` finds it.
    rewardCallback_ = std::move(callback);
    playVideo(showCloseButton);
}

void VideoBridge::onVideoEnded(bool giveReward) {
    // The field is emptied before the call, so a repeated report finds nothing, and a callback
    // that starts another show can store its own.
    if (const auto callback = std::exchange(rewardCallback_, nullptr)) callback(giveReward);
}

AdReport VideoBridge::rewardReport() {
    // `onVideoEnded` is virtual, so a derived bridge's override runs here too.
    return whileAlive(&VideoBridge::onVideoEnded);
}

void VideoBridge::connectRewards() {
    videos_->registerIncentivizedVideoCallback(rewardReport());
}

void VideoBridge::connectPlayback() {
    videos_->registerVideoCallbacks(
        whileAlive([] { KWNotification::shared().notify(kKWAdsWillStartVideo); }),
        whileAlive([] { KWNotification::shared().notify(kKWAdsDidStopVideo); }));
}

}  // namespace kw
