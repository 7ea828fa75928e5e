#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kwlibrary/KWAds/KWAdNetworkModule.h"

namespace kw {

struct InterstitialPreparation {
    struct Source {
        std::string name;
        InterstitialNetwork* network = nullptr;
    };

    std::string screen;
    /// In the order in which they are asked; at least one.
    std::vector<Source> sources;
    /// Receives every advertisement that arrives, also after the result.
    InterstitialCallback onPrepared;
    /// Called once: true at the first success, false when the last network has failed.
    std::function<void(bool success)> onResult;
};

/// Asks the first network for an interstitial. One that fails, or is silent for 5 seconds, brings
/// in the next; a silent one is still heard until 15 seconds have passed.
void startPreparation(InterstitialPreparation preparation);

}  // namespace kw
