/*
 * Keeps the rewarded-video networks that are enabled and have a module path, and plays one video
 * per request. A request draws by weight, then tries the fallbacks by rank, and hands the callback
 * on to the chosen network. Nothing is queued: a request that finds no offer ends with a printed
 * warning.
 */
#include "kwlibrary/KWAds/KWIncentivizedInterstitial.h"

#include <algorithm>

namespace kw {

void KWIncentivizedInterstitial::addNetwork(const NetworkEntry& entry) {
    const auto path = getNetworkModule(entry.name);
    if (!entry.enabled || !path) return;
    // `add` may yield null; the network then gets no incentivized setup.
    if (auto* network = networks_.add(*path, entry, entry.incentivized)) {
        network->additionalIncentivizedSetup(entry.incentivizedParams);
    }
}

void KWIncentivizedInterstitial::setConfiguration(const IncentivizedSettings& /*settings*/) {
    print("Nothing for now");
}

bool KWIncentivizedInterstitial::hasOfferAvailable() const {
    return std::any_of(networks_.begin(), networks_.end(),
                       [](const auto& entry) { return entry.second.network->hasOfferAvailable(); });
}

void KWIncentivizedInterstitial::showIncentivizedInterstitial(RewardCallback callback,
                                                              bool showCloseButton) {
    const auto hasOffer = [this](const std::string& name) {
        // The result of `find` is used unchecked, so this must be asked only about names that
        // `networks_` itself supplies.
        return networks_.find(name)->network->hasOfferAvailable();
    };
    auto chosen = networks_.draw(hasOffer);
    if (!chosen) chosen = networks_.bestFallback(hasOffer);
    if (!chosen) return print("KWAds :: Warning :: No incentivized offer at the moment");
    networks_.find(*chosen)->network->showIncentivizedInterstitial(std::move(callback),
                                                                   showCloseButton);
}

std::vector<std::string> KWIncentivizedInterstitial::getAvailableNetworks() {
    return {"vungle", "applovin", "chartboost", "tapjoy"};
}

std::optional<std::string> KWIncentivizedInterstitial::getNetworkModule(std::string_view name) {
    return adNetworkModulePath(AdRole::IncentivizedInterstitial, name);
}

}  // namespace kw
