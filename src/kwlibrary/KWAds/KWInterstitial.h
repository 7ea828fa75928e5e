#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/KWAds/AdNetworks.h"
#include "kwlibrary/KWAds/InterstitialScreen.h"
#include "kwlibrary/core/KWRequire.h"
#include "platform/time/EventLoop.h"

namespace kw {

struct SystemEvent;

inline constexpr std::string_view kKWInterstitialClosedEvent = "closedInterstitial";
/// Milliseconds after which an interstitial whose closing nobody reported counts as gone.
inline constexpr double kTimeToAutocancelInterstitialOnScreen = 15'000;

/// Decides whether a screen shows an interstitial, from which network, and when. It keeps each
/// screen's cache supplied, one screen at a time and never while an interstitial shows.
class KWInterstitial : public Service<KWInterstitial> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWAds.KWInterstitial";
    /// Stands in for every tag that is not configured.
    static constexpr const char* kDefaultScreen = "defaultScreen";

    // A screen takes the settings and the networks that are there when it is added.
    void setConfiguration(const InterstitialSettings& settings) { settings_ = settings; }
    /// In test mode only the test network is loaded.
    void setDebugMode(bool debugMode);
    void addNetwork(const NetworkEntry& entry);
    /// Configures the default screen and these, and starts to prepare them.
    void addScreensInfo(const ScreenEntries& entries);

    /// Counts the request. True when an interstitial was shown, or may show once it is prepared.
    bool showInterstitial(std::string_view tag);
    /// What the screen would show next, or null.
    Ref<InterstitialAd> hasInterstitialReady(std::string_view tag) const;
    /// What is still being prepared for a request will be cached, but not shown.
    void ignorePendingInterstitial();

    static std::vector<std::string> getAvailableNetworks();
    static std::optional<std::string> getNetworkModule(std::string_view name);
    void printDebugInformation() const;

private:
    struct QueuedScreen {
        std::string tag;
        bool showsWhenReady = false;
    };

    void load() override;
    void loadNetwork(const NetworkEntry& entry);
    void addScreen(const std::string& tag, const ScreenEntry& entry);
    std::string configuredTag(std::string_view tag) const;
    InterstitialNetwork& network(const std::string& name) const;

    bool admit(const std::string& tag);
    Ref<InterstitialAd> findUncachedAd(const std::string& tag) const;
    void showDeferred(const std::string& tag);
    void display(const Ref<InterstitialAd>& ad, const std::string& tag);
    bool isInterstitialOnScreen() const { return onScreenTimer_.isPending(); }
    void close();

    void queuedCacheScreen(const std::string& tag, bool showsWhenReady = false);
    void queueEmptyScreens();
    void workQueue();
    void prepare(const std::string& tag, const std::function<void(bool)>& onResult);
    void onPreparationEnded(bool success);

    void addToCaches(const Ref<InterstitialAd>& ad);
    void removeFromCaches(const Ref<InterstitialAd>& ad);
    void invalidate(const Ref<InterstitialAd>& ad);
    void validateCaches();
    void onSystemEvent(const SystemEvent& event);

    InterstitialSettings settings_;
    bool debugMode_ = false;
    LoadedNetworks<InterstitialNetwork> networks_;
    std::map<std::string, InterstitialScreen, std::less<>> screens_;

    /// The first screen is being prepared while `isPreparing_`.
    std::vector<QueuedScreen> cacheQueue_;
    bool isPreparing_ = false;
    /// Pending for as long as an interstitial counts as showing.
    Alarm onScreenTimer_;

    double showCount_ = 0;
    /// Seconds on the run-time clock.
    double lastTimeShown_ = -std::numeric_limits<double>::infinity();
    /// Seconds on the wall clock.
    double suspendTime_ = 0;
};

}  // namespace kw
