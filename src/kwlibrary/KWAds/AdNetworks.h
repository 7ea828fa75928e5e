#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "kwlibrary/KWAds/AdsDocument.h"
#include "kwlibrary/KWAds/KWAdNetworkModule.h"
#include "kwlibrary/core/KWMath.h"
#include "kwlibrary/core/KWUtil.h"
#include "platform/base/Console.h"

namespace kw {

inline constexpr const char* kDummyBannerNetwork = "dummyBanner";
inline constexpr const char* kDummyInterstitialNetwork = "dummyInterstitial";
/// What the test networks are loaded with.
inline constexpr NetworkShare kDummyShare = {.weight = 100, .rank = 1};

/// The path of the module behind a network's name, if the role accepts that name. Banners and
/// interstitials also accept an instance name such as "adx-2".
std::optional<std::string> adNetworkModulePath(AdRole role, std::string_view name);

/// The module at `path`, or its instance for `name` if it has instances. Null when it cannot be
/// loaded.
KWAdNetworkModule* findAdNetwork(std::string_view path, const std::string& name);

/// The networks that one role has loaded, by name. They live as long as the run.
template <class Network>
class LoadedNetworks {
public:
    struct Loaded : NetworkShare {
        Network* network = nullptr;
    };

    /// `loadWarning` is printed, with the name, for a module that cannot be loaded.
    explicit LoadedNetworks(
        std::string_view loadWarning = "KWAds :: Warning :: Couldn't load module for network ")
        : loadWarning_(loadWarning) {}

    /// Loads and initialises the entry's network, and keeps it in place of any of that name. Null
    /// when it is left out: an error in its settings is reported and costs only this network.
    Network* add(std::string_view path, const NetworkEntry& entry, NetworkShare share,
                 const AdCallbacks& callbacks = {}) {
        auto* network = dynamic_cast<Network*>(findAdNetwork(path, entry.name));
        if (!network) {
            print(loadWarning_, "\t", entry.name);
            return nullptr;
        }
        if (!safeCall([&] { network->init(entry.networkParams, callbacks); })) return nullptr;
        networks_[entry.name] = {share, network};
        return network;
    }

    /// Null when nothing is loaded under that name.
    const Loaded* find(const std::string& name) const {
        const auto found = networks_.find(name);
        return found == networks_.end() ? nullptr : &found->second;
    }

    /// Draws by weight among the networks whose name `isEligible` accepts.
    template <class F>
    std::optional<std::string> draw(F isEligible) const {
        std::vector<Weighted<std::string>> candidates;
        for (const auto& [name, loaded] : networks_) {
            if (loaded.weight > 0 && isEligible(name)) candidates.push_back({name, loaded.weight});
        }
        if (candidates.size() == 1) return candidates.front().number;
        return candidates.empty() ? std::nullopt : drawNumberFromDistribution(candidates);
    }

    /// The best-ranked fallback among the networks whose name `isEligible` accepts.
    template <class F>
    std::optional<std::string> bestFallback(F isEligible) const {
        std::optional<std::string> best;
        for (const auto& [name, loaded] : networks_) {
            const bool isBetter = loaded.rank > 0 && (!best || loaded.rank < find(*best)->rank);
            if (isBetter && isEligible(name)) best = name;
        }
        return best;
    }

    auto begin() const { return networks_.begin(); }
    auto end() const { return networks_.end(); }

private:
    std::string_view loadWarning_;
    std::map<std::string, Loaded> networks_;
};

}  // namespace kw
