/*
 * Keeps the usable more-games networks by name and draws one by weight when the screen is asked
 * for. Adding a name again replaces its entry.
 */
#include "kwlibrary/KWAds/KWAdsMoreGames.h"

#include "kwlibrary/KWAds/AdNetworks.h"
#include "kwlibrary/core/KWNotification.h"

namespace kw {

void KWAdsMoreGames::addNetwork(const NetworkEntry& entry) {
    const auto path = adNetworkModulePath(AdRole::MoreGames, entry.name);
    auto* network = entry.enabled && path ? require<MoreGamesNetwork>(*path) : nullptr;
    if (!network) return;
    // An init that throws for missing settings and one that returns false both end as false, so
    // neither kind of network gets a listener or an entry.
    const auto isUsable = safeCall([&] { return network->init(entry.networkParams, {}); });
    if (!isUsable.value_or(false)) return;

    network->registerMoreGamesClosedListener(
        [] { KWNotification::shared().notify(kMoreGamesClosedNotification); });
    networks_[entry.name] = {network, entry.moreGamesWeight};
}

void KWAdsMoreGames::showMoreGames() {
    if (const auto network = drawNumberFromDistribution(candidates())) (*network)->showMoreGames();
}

std::vector<KWAdsMoreGames::Candidate> KWAdsMoreGames::candidates() const {
    std::vector<Candidate> weighted;
    for (const auto& entry : networks_) {
        if (entry.second.freq > 0) weighted.push_back(entry.second);
    }
    return weighted;
}

}  // namespace kw
