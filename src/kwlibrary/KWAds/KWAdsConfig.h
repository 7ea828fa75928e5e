#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kw {

struct KWAdsConfig {
    static constexpr std::string_view kConfigName = "KWAdsConfig";

    /// Where the remote configuration lies, for each store's build.
    std::string urliOS, urlAndroid, urlAmazon;
    /// The product that the remove-ads overlay sells.
    std::string removeAdsProductName;
    /// While this credit is above 0, banners and interstitials are withheld.
    std::optional<std::string> noAdsCredit;
    /// Away from Android and iOS, drops a configuration that asks for the test networks.
    bool disableDummyOnSimulator = false;

    /// Where a touch on a test advertisement leads.
    std::string makerWebSite;
    /// The page that the remove-ads overlay frames.
    std::string fullscreenAdUrl;
    int smaatoPublisherId = 0;
};

}  // namespace kw
