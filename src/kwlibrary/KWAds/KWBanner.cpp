/*
 * Runs banner requests one at a time. A request sets the lock to Waiting, and the network's answer
 * or the time limit reaches onReport: a loaded banner frees the lock and starts the cycle timer,
 * while a failure goes through dropCurrentNetwork to the waiting request or a fallback. Hiding
 * while an answer is due only marks the lock Canceled, so the next network is not asked until the
 * current one has answered or run out of time.
 */
#include "kwlibrary/KWAds/KWBanner.h"

#include "kwlibrary/core/KWNotification.h"

namespace kw {

namespace {

// In milliseconds.
constexpr double kAnswerTimeLimit = 15'000;
/// Keeps the fallback out of the failing network's own call.
constexpr double kFailureDelay = 1;

}  // namespace

void KWBanner::addNetwork(const NetworkEntry& entry) {
    if (debugMode_) {
        return print("KWBanner :: Warning :: Banner in Debug Mode, will load only Dummy Module");
    }
    if (!entry.enabled) return;
    const auto path = getNetworkModule(entry.name);
    // The test network is refused here, so a remote entry cannot load it; only setDebugMode does.
    if (!path || entry.name == kDummyBannerNetwork) {
        return print("Warning :: KWAds :: Couldn't find module for network \t", entry.name);
    }
    const auto blockUI = [] { KWNotification::shared().notify(kKWWillBlockUI); };
    networks_.add(*path, entry, entry.banner, {.banner = {blockUI}});
}

void KWBanner::setDebugMode(bool debugMode) {
    debugMode_ = debugMode;
    if (!debugMode) return;
    networks_.add(*getNetworkModule(kDummyBannerNetwork),
                  {.name = kDummyBannerNetwork, .networkParams = Value::record()}, kDummyShare);
}

void KWBanner::showBanner(std::optional<std::string> name) {
    // With nothing to draw the name is empty, and the lookup below then ends in the warning.
    if (!name) name = drawNetwork();
    if (lock_ != Lock::None) {
        nextRequest_ = name;
        return;
    }
    if (debugMode_) name = kDummyBannerNetwork;
    const auto* loaded = networks_.find(*name);
    if (!loaded) {
        return print(
            "KWAds :: Warning : Trying to display banner from unavailable network or no network "
            "enabled");
    }

    // All of this state is set before the network is called, because an answer from inside that
    // call would otherwise be dropped by onReport as late.
    currentNetwork_ = *name;
    lock_ = Lock::Waiting;
    hasActiveBanner_ = true;
    failureTimer_ = eventLoop().schedule(kAnswerTimeLimit,
                                         whileAlive([this] { onReport(false, currentNetwork_); }));
    loaded->network->showBanner(
        position_, anchor_,
        whileAlive([this, asked = *name](bool isLoaded, std::optional<std::string> reported) {
            onReport(isLoaded, reported.value_or(asked));
        }));
}

void KWBanner::hideBanner() {
    if (lock_ != Lock::None) lock_ = Lock::Canceled;
    cycleTimer_.cancel();
    if (std::exchange(hasActiveBanner_, false)) {
        // The lookup succeeds because hasActiveBanner_ is set only after the same name was found
        // in showBanner.
        networks_.find(currentNetwork_)->network->hideBanner();
    }
    nextRequest_.reset();
}

std::vector<std::string> KWBanner::getAvailableNetworks() {
    return {"mopub",  "mmedia", "smaato", "amazon",           "applovin",
            "inmobi", "adx-1",  "adx-2",  kDummyBannerNetwork};
}

std::optional<std::string> KWBanner::getNetworkModule(std::string_view name) {
    return adNetworkModulePath(AdRole::Banner, name);
}

std::string KWBanner::drawNetwork() const {
    return networks_.draw([](const std::string&) { return true; }).value_or("");
}

void KWBanner::onReport(bool loaded, const std::string& name) {
    // A network may answer late or repeatedly. Only the current one counts, and only while an
    // answer is due.
    if (lock_ == Lock::None || name != currentNetwork_) {
        if (loaded) {
            print("KWBanner :: Warning :: Somehow reached an unreachable state (late response)");
        }
        return;
    }
    failureTimer_.cancel();
    if (loaded) return onLoaded();
    // The lock stays held during this delay, so a success reported meanwhile still cancels the
    // failure.
    failureTimer_ = eventLoop().schedule(kFailureDelay, whileAlive(&KWBanner::dropCurrentNetwork));
}

void KWBanner::onLoaded() {
    usedBackfill_.clear();
    if (lock_ == Lock::Canceled) return dropCurrentNetwork();

    lock_ = Lock::None;
    cycleTimer_.cancel();
    if (settings_.cyclingPeriod <= 0) return;
    // The period is in seconds and the timer in milliseconds: 30 becomes 30000. Showing without a
    // name makes a new draw.
    cycleTimer_ = eventLoop().schedule(settings_.cyclingPeriod * 1000, whileAlive([this] {
                                           hideBanner();
                                           showBanner();
                                       }));
}

void KWBanner::dropCurrentNetwork() {
    // The lock and the waiting request are both taken before hideBanner, which would mark a held
    // lock as Canceled and discard the request.
    const bool isBannerWanted = std::exchange(lock_, Lock::None) == Lock::Waiting;
    const auto request = nextRequest_;
    hideBanner();
    if (request) {
        showBanner(request);
    } else if (isBannerWanted) {
        showFallback();
    }
}

void KWBanner::showFallback() {
    // If A was drawn and only B and C have ranks, failures lead to B, then C, then an end.
    // Clearing the set lets a later request use them again.
    const auto fallback = networks_.bestFallback([this](const std::string& name) {
        return name != currentNetwork_ && !usedBackfill_.contains(name);
    });
    if (!fallback) return usedBackfill_.clear();
    usedBackfill_.insert(*fallback);
    showBanner(fallback);
}

}  // namespace kw
