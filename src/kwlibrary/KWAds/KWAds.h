#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "kwlibrary/KWAds/KWAdNetworkModule.h"
#include "kwlibrary/KWAds/KWAdsConfig.h"
#include "kwlibrary/core/KWRequire.h"

namespace kw {

struct AdsDocument;
struct HttpResponse;
struct NetworkEntry;
class Node;

/// The only kind of rewarded offer.
inline constexpr std::string_view kKWAdsIncentivizedInterstitialType =
    "kKWAdsIncentivizedInterstitialType";

struct IncentivizedOfferParams {
    bool showCloseButton = false;
};

/// The one advertising service that screens call. As it loads it fetches the remote configuration
/// (docs/advertising.md); until that has arrived, and if it never does, nothing shows. No operation
/// waits for a network.
class KWAds : public Service<KWAds> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWAds";

    static constexpr BannerAnchor topLeft{0, 0}, topCenter{0.5, 0}, topRight{1, 0};
    static constexpr BannerAnchor centerLeft{0, 0.5}, center{0.5, 0.5}, centerRight{1, 0.5};
    static constexpr BannerAnchor bottomLeft{0, 1}, bottomCenter{0.5, 1}, bottomRight{1, 1};

    /// Fetches the remote configuration and applies it. Runs as the module loads.
    void init();

    /// The player has bought the removal of banners and interstitials.
    bool hasNoAdsCredits() const;

    /// These tell whether an interstitial was shown, or may yet show once it has been fetched.
    bool showInterstitialIfNoCredits(std::string_view screen);
    bool showInterstitial(std::string_view screen);
    /// Keeps an interstitial that is still being fetched from showing when it arrives.
    void ignorePendingInterstitial();
    /// What the screen would show next, or null.
    Ref<InterstitialAd> hasInterstitialReadyForScreen(std::string_view screen) const;

    void showBannerIfNoCredits();
    void showBanner();
    void hideBanner();
    /// A banner was asked for and has not been hidden since.
    bool showingBanner() const { return showingBanner_; }
    /// In content units. A banner that shows is replaced by one at the new position.
    void setBannerPosition(double x, double y);
    /// Applies from the next banner on.
    void setBannerAnchorPoint(BannerAnchor anchor);

    bool hasIncentivizedOfferAvailable() const;
    std::vector<std::string_view> getIncentivizedOfferTypesAvaible() const;
    /// Plays a rewarded video; without `params` it has a close button. When no network has one,
    /// `callback` is never called.
    void showIncentivizedOffer(RewardCallback callback, std::string_view offerType,
                               std::optional<IncentivizedOfferParams> params = {});

    bool hasMoreGamesNetwork() const;
    void showMoreGames();

    /// Shows the configured web advertisement in `frame`, if there is one.
    void showFullscreenAd(const Bounds& frame);
    void hideFullscreenAd();

private:
    void load() override;
    bool mayInterrupt() const;
    void receive(const HttpResponse& response);
    void apply(const AdsDocument& document);
    void addNetwork(const NetworkEntry& entry);

    const KWAdsConfig* config_ = nullptr;
    bool showingBanner_ = false;
    Weak<Node> fullscreenAd_;
};

}  // namespace kw
