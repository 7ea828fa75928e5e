/*
 * Downloads the advertising configuration for the current store, hands it to the service for each
 * role, and passes the screens' calls on to those services. Loading runs init, whose response goes
 * through receive and apply to addNetwork. The credit that removes advertising is looked up when
 * networks are added and again in the IfNoCredits calls; the plain show calls skip that second
 * look. Banner calls also go through showingBanner_, which stops repeated requests.
 */
#include "kwlibrary/KWAds/KWAds.h"

#include "kwlibrary/KWAds/KWAdsMoreGames.h"
#include "kwlibrary/KWAds/KWBanner.h"
#include "kwlibrary/KWAds/KWIncentivizedInterstitial.h"
#include "kwlibrary/KWAds/KWInterstitial.h"
#include "kwlibrary/commerce/KWCredits.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWDevices.h"
#include "platform/base/Json.h"
#include "platform/native/WebView.h"
#include "platform/net/Network.h"
#include "platform/system/Device.h"

namespace kw {

namespace {

std::optional<std::string> urlForStore(const KWAdsConfig& config) {
    if (KWStore().google) return config.urlAndroid;
    if (KWStore().apple) return config.urliOS;
    if (KWStore().amazon) return config.urlAmazon;
    return std::nullopt;
}

// A section that the document lacks leaves the settings of its role as they were.
void configureRoles(const AdsDocument& document) {
    if (document.banner) KWBanner::shared().setConfiguration(*document.banner);
    if (document.interstitial) KWInterstitial::shared().setConfiguration(*document.interstitial);
    if (document.incentivizedInterstitial) {
        KWIncentivizedInterstitial::shared().setConfiguration(*document.incentivizedInterstitial);
    }
}

}  // namespace

void KWAds::load() {
    KWBanner::shared();
    KWInterstitial::shared();
    KWAdsMoreGames::shared();
    KWIncentivizedInterstitial::shared();
    KWCredits::shared();
    config_ = serviceConfig<KWAdsConfig>();
    // Suspending clears showingBanner_ too, and nothing here brings the banner back on resume, so
    // a screen has to ask again.
    device().systemEvent.listen(*this, [this](const SystemEvent& event) {
        if (event.type == SystemEventType::ApplicationSuspend) hideBanner();
    });
    init();
}

void KWAds::init() {
    // Without a configuration or a matching store there is no address, and nothing is requested.
    if (const auto url = config_ ? urlForStore(*config_) : std::nullopt) {
        network().request({.url = *url}, whileAlive(&KWAds::receive));
    }
}

void KWAds::receive(const HttpResponse& response) {
    if (!response.isSuccess() || response.body.empty()) {
        return print("KWAds :: Error ::  Download of ads information failed");
    }
    const auto root = json::decode(response.body);
    if (!root) return print("KWAds :: Error :: Ad info response contained invalid json");
    apply(parseAdsDocument(*root));
}

// Runs only as the answer to a request from init, which needs config_, so config_ is not null
// here.
void KWAds::apply(const AdsDocument& document) {
    // Test mode needs the agreement of both the remote document and the local configuration. It
    // must be set before the networks are added, because KWBanner then turns away every network
    // that addNetwork offers.
    if (document.debug && configKW().debug) {
        // Leaves before anything is configured, so the whole document is dropped and not just its
        // test mode.
        if (config_->disableDummyOnSimulator && !platform().android && !platform().ios) return;
        print("KWAds :: Warning ::  Using Dummy Ads !!!");
        KWBanner::shared().setDebugMode(true);
        KWInterstitial::shared().setDebugMode(true);
    }
    configureRoles(document);
    for (const NetworkEntry& entry : document.networks) {
        addNetwork(entry);
    }
    if (document.interstitials) KWInterstitial::shared().addScreensInfo(*document.interstitials);
}

void KWAds::addNetwork(const NetworkEntry& entry) {
    const auto serves = [&](AdRole role) { return entry.type.contains(role); };
    // Decided once, as the document is applied. A credit gained later leaves the loaded networks
    // in place, which is why mayInterrupt looks again; one lost later does not load them.
    if (!hasNoAdsCredits()) {
        if (serves(AdRole::Banner)) KWBanner::shared().addNetwork(entry);
        if (serves(AdRole::Interstitial)) KWInterstitial::shared().addNetwork(entry);
    }
    if (serves(AdRole::MoreGames)) KWAdsMoreGames::shared().addNetwork(entry);
    if (serves(AdRole::IncentivizedInterstitial)) {
        KWIncentivizedInterstitial::shared().addNetwork(entry);
    }
    if (serves(AdRole::Alert)) print("alert network");
    if (serves(AdRole::Sound)) print("sound network");
}

bool KWAds::hasNoAdsCredits() const {
    return config_ && config_->noAdsCredit &&
           KWCredits::shared().getCredits(*config_->noAdsCredit) > 0;
}

bool KWAds::mayInterrupt() const {
    // Without a configuration hasNoAdsCredits gives false, so config_ needs its own test to keep
    // advertisements back.
    return config_ && !hasNoAdsCredits();
}

bool KWAds::showInterstitialIfNoCredits(std::string_view screen) {
    return mayInterrupt() && showInterstitial(screen);
}

bool KWAds::showInterstitial(std::string_view screen) {
    // The banner goes whether or not an interstitial follows. A caller that gets false and wants
    // the banner must show it again.
    hideBanner();
    return KWInterstitial::shared().showInterstitial(screen);
}

void KWAds::ignorePendingInterstitial() {
    KWInterstitial::shared().ignorePendingInterstitial();
}

Ref<InterstitialAd> KWAds::hasInterstitialReadyForScreen(std::string_view screen) const {
    return KWInterstitial::shared().hasInterstitialReady(screen);
}

void KWAds::showBannerIfNoCredits() {
    if (mayInterrupt()) showBanner();
}

void KWAds::showBanner() {
    // The flag records the request and not its outcome, so another call does nothing until
    // hideBanner has cleared it.
    if (!std::exchange(showingBanner_, true)) KWBanner::shared().showBanner();
}

void KWAds::hideBanner() {
    if (std::exchange(showingBanner_, false)) KWBanner::shared().hideBanner();
}

void KWAds::setBannerPosition(double x, double y) {
    // Read first, because hideBanner clears the flag.
    const bool wasShowing = showingBanner_;
    hideBanner();
    KWBanner::shared().setBannerPosition(x, y);
    if (wasShowing) showBanner();
}

void KWAds::setBannerAnchorPoint(BannerAnchor anchor) {
    KWBanner::shared().setAnchorPoint(anchor);
}

bool KWAds::hasIncentivizedOfferAvailable() const {
    return KWIncentivizedInterstitial::shared().hasOfferAvailable();
}

std::vector<std::string_view> KWAds::getIncentivizedOfferTypesAvaible() const {
    if (!hasIncentivizedOfferAvailable()) return {};
    return {kKWAdsIncentivizedInterstitialType};
}

void KWAds::showIncentivizedOffer(RewardCallback callback, std::string_view offerType,
                                  std::optional<IncentivizedOfferParams> params) {
    check(callback != nullptr,
          "KWAds :: Error :: showIncentivizedInterstitial requires a callback function");
    check(!offerType.empty(), "KWAds :: Error must specify and incentivedOffer type");
    // Another type ends here without a call to the callback, so the caller gets no answer.
    if (offerType != kKWAdsIncentivizedInterstitialType) return;

    // Leaving out params gives a close button, but passing a default IncentivizedOfferParams does
    // not, since its showCloseButton is false.
    KWIncentivizedInterstitial::shared().showIncentivizedInterstitial(
        [callback = std::move(callback)](bool giveReward) { safeCall(callback, giveReward); },
        !params || params->showCloseButton);
}

bool KWAds::hasMoreGamesNetwork() const {
    return KWAdsMoreGames::shared().hasMoreGamesNetwork();
}

void KWAds::showMoreGames() {
    KWAdsMoreGames::shared().showMoreGames();
}

void KWAds::showFullscreenAd(const Bounds& frame) {
    // Comes before the test of the address, so an earlier view goes even when no new one can be
    // made.
    hideFullscreenAd();
    if (!config_ || config_->fullscreenAdUrl.empty()) return;
    const auto view = newWebView(
        {.x = frame.xMin, .y = frame.yMin, .width = frame.width(), .height = frame.height()});
    view->request(config_->fullscreenAdUrl);
    fullscreenAd_ = view;
}

void KWAds::hideFullscreenAd() {
    // The reference is weak: it does not keep the view alive, and it tests as empty once the view
    // is gone.
    if (fullscreenAd_) fullscreenAd_->removeSelf();
}

}  // namespace kw
