#pragma once

#include <map>
#include <string>
#include <string_view>

#include "kwlibrary/KWAds/AdsDocument.h"
#include "kwlibrary/KWAds/KWAdNetworkModule.h"
#include "kwlibrary/core/KWMath.h"
#include "kwlibrary/core/KWRequire.h"

namespace kw {

/// Posted when a network's more-games screen, or the library's own page, has closed.
inline constexpr std::string_view kMoreGamesClosedNotification = "kMoreGamesClosedNotification";

/// Shows the more-games screen of an advertising network.
class KWAdsMoreGames : public Service<KWAdsMoreGames> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWAds.KWAdsMoreGames";

    /// Leaves out a network that is not usable, so that the library's own page shows instead.
    void addNetwork(const NetworkEntry& entry);
    bool hasMoreGamesNetwork() const { return !candidates().empty(); }
    /// Draws a network by weight. Does nothing when there is none.
    void showMoreGames();

private:
    using Candidate = Weighted<MoreGamesNetwork*>;

    std::vector<Candidate> candidates() const;

    std::map<std::string, Candidate> networks_;
};

}  // namespace kw
