#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/KWAds/AdNetworks.h"
#include "kwlibrary/core/KWRequire.h"
#include "platform/time/EventLoop.h"

namespace kw {

/// Shows a banner from a network drawn by weight, falls back on the others by rank, and draws anew
/// at a fixed period. Only one network is asked at a time.
class KWBanner : public Service<KWBanner> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWAds.KWBanner";

    void addNetwork(const NetworkEntry& entry);
    void setConfiguration(const BannerSettings& settings) { settings_ = settings; }
    /// In test mode only the test network is loaded and asked.
    void setDebugMode(bool debugMode);

    /// Asks that network, or a drawn one. While another has yet to answer, the latest request
    /// waits.
    void showBanner(std::optional<std::string> name = {});
    void hideBanner();

    // These apply from the next banner on.
    void setBannerPosition(double x, double y) { position_ = {x, y}; }
    void setAnchorPoint(BannerAnchor anchor) { anchor_ = anchor; }

    static std::vector<std::string> getAvailableNetworks();
    static std::optional<std::string> getNetworkModule(std::string_view name);

private:
    /// Whether the current network owes an answer, and whether its banner is still wanted.
    enum class Lock { None, Waiting, Canceled };

    std::string drawNetwork() const;
    void onReport(bool loaded, const std::string& name);
    void onLoaded();
    void dropCurrentNetwork();
    void showFallback();

    LoadedNetworks<BannerNetwork> networks_{
        "Warning :: KWAds :: Couldn't load module for network "};
    BannerSettings settings_;
    bool debugMode_ = false;
    Vec2 position_;
    std::optional<BannerAnchor> anchor_;

    std::string currentNetwork_;
    Lock lock_ = Lock::None;
    bool hasActiveBanner_ = false;
    std::optional<std::string> nextRequest_;
    /// The fallbacks asked since the last banner that loaded.
    std::set<std::string> usedBackfill_;
    /// Gives up on the current network.
    Alarm failureTimer_;
    Alarm cycleTimer_;
};

}  // namespace kw
