#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/KWAds/AdNetworks.h"
#include "kwlibrary/core/KWRequire.h"

namespace kw {

/// Plays rewarded videos: from a network drawn by weight among those that have one ready, or else
/// from the best-ranked fallback that has.
class KWIncentivizedInterstitial : public Service<KWIncentivizedInterstitial> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWAds.KWIncentivizedInterstitial";

    void addNetwork(const NetworkEntry& entry);
    void setConfiguration(const IncentivizedSettings& settings);

    /// Some network has a video, even one whose weight and rank keep it from playing.
    bool hasOfferAvailable() const;
    /// When no network can play, `callback` is never called.
    void showIncentivizedInterstitial(RewardCallback callback, bool showCloseButton);

    static std::vector<std::string> getAvailableNetworks();
    static std::optional<std::string> getNetworkModule(std::string_view name);

private:
    LoadedNetworks<RewardedVideoNetwork> networks_;
};

}  // namespace kw
