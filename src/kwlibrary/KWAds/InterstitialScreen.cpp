/*
 * Orders the networks of one screen and finds the advertisement to show. Networks come in through
 * use, drawNetworkList turns their weights and ranks into an order, and readyAd walks that order
 * through the cache, so a network added later is not considered until the next draw.
 */
#include "kwlibrary/KWAds/InterstitialScreen.h"

#include <algorithm>

#include "kwlibrary/core/KWMath.h"

namespace kw {

NetworkShare& InterstitialScreen::use(const std::string& networkName, NetworkShare share) {
    for (Network& network : networks) {
        if (network.name == networkName) return network;
    }
    // The reference points into the vector, so it must not be kept past the next call that adds a
    // network.
    return networks.emplace_back(Network{share, networkName});
}

bool InterstitialScreen::uses(const std::string& networkName) const {
    return std::any_of(networks.begin(), networks.end(),
                       [&](const Network& network) { return network.name == networkName; });
}

void InterstitialScreen::drawNetworkList() {
    std::vector<Weighted<std::string>> candidates;
    for (const Network& network : networks) {
        if (network.weight > 0) candidates.push_back({network.name, network.weight});
    }
    const auto drawn = candidates.empty() ? std::nullopt : drawNumberFromDistribution(candidates);

    networkList.clear();
    if (drawn) networkList.push_back(*drawn);
    for (const Network& network : networks) {
        // With A drawn and B and C at ranks 1 and 0, the list is A, B. If nothing was drawn, the
        // comparison holds for every name.
        if (network.rank > 0 && network.name != drawn) networkList.push_back(network.name);
    }
}

Ref<InterstitialAd> InterstitialScreen::readyAd() const {
    if (!cache) return nullptr;
    for (const std::string& name : networkList) {
        // The newest first: a bridge shows only the advertisement that it loaded last.
        const auto found = std::find_if(cache->rbegin(), cache->rend(),
                                        [&](const auto& ad) { return ad->network == name; });
        if (found != cache->rend()) return *found;
    }
    return nullptr;
}

bool InterstitialScreen::roll() const {
    return rng().unit() < probability;
}

}  // namespace kw
