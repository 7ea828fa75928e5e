#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kwlibrary/KWAds/AdsDocument.h"
#include "kwlibrary/KWAds/KWAdNetworkModule.h"

namespace kw {

/// What the scheduler keeps for one screen tag.
struct InterstitialScreen {
    /// A loaded network, with the weight and rank that it has on this screen.
    struct Network : NetworkShare {
        std::string name;
    };

    double probability = 1;
    /// Seconds; 0 or less for none.
    double cutOffTimer = -1;
    /// By ascending rank.
    std::vector<Network> networks;
    /// The order of use: the drawn network, then the fallbacks.
    std::vector<std::string> networkList;
    /// Absent: the screen is not kept supplied until somebody asks for it.
    std::optional<std::vector<Ref<InterstitialAd>>> cache;
    /// Somebody still waits for this screen's interstitial.
    bool canDisplay = false;

    /// Adds the network with that share unless it is there already, and gives its share here.
    NetworkShare& use(const std::string& networkName, NetworkShare share);
    bool uses(const std::string& networkName) const;
    void drawNetworkList();
    /// The cached advertisement whose network comes first in the list, or null.
    Ref<InterstitialAd> readyAd() const;
    /// Whether chance lets an interstitial show this time.
    bool roll() const;
};

}  // namespace kw
