/*
 * Takes interstitials from request to closing. A request that passes `admit` shows a cached ad, or
 * one that a network already holds, or else queues its screen so that `showDeferred` can show the
 * ad later. `workQueue` prepares the queued screens one by one, and every display or invalidation
 * queues again the screens whose caches have run empty. `onScreenTimer_` is the gate they share:
 * while it is pending, requests are refused and no preparation starts.
 */
#include "kwlibrary/KWAds/KWInterstitial.h"

#include <algorithm>
#include <cstdint>

#include "kwlibrary/KWAds/InterstitialPreparation.h"
#include "kwlibrary/core/KWNotification.h"
#include "kwlibrary/core/KWTableToFile.h"
#include "platform/system/Device.h"

namespace kw {

namespace {

constexpr std::string_view kInterstitialInfoFile = "KWInterstitialInfo.json";
constexpr const char* kShowCountKey = "showCount";

// Seconds away from the app.
constexpr double kSuspendTimeToMarkNoAdOnScreen = 30;
constexpr double kSuspendTimeToInvalidateCheck = 28'800;

ScreenEntry defaultScreenEntry() {
    return {.prob = 0.3, .initialLoadPriority = -1, .ignoreCutOff = true};
}

std::vector<ScreenNetwork> everyNetwork() {
    std::vector<ScreenNetwork> networks;
    for (const std::string& name : KWInterstitial::getAvailableNetworks()) {
        networks.push_back({name});
    }
    return networks;
}

/// The screens that are prepared as soon as they are known, in that order.
std::vector<std::string> initialScreens(const ScreenEntries& entries) {
    // The multimap sorts by priority and keeps equal ones in the order of `entries`. A missing
    // priority counts as infinity and comes last; a negative one leaves the screen out. Priorities
    // of 2, none, -1 and 1 for a, b, c and d give d, a, b.
    std::multimap<double, std::string> byPriority;
    for (const auto& [tag, entry] : entries) {
        const double priority =
            entry.initialLoadPriority.value_or(std::numeric_limits<double>::infinity());
        if (priority >= 0) byPriority.emplace(priority, tag);
    }
    std::vector<std::string> tags;
    for (const auto& entry : byPriority) {
        tags.push_back(entry.second);
    }
    return tags;
}

void warn(std::string_view text) {
    print("KWAds :: WARNING :: ", text);
}

}  // namespace

void KWInterstitial::load() {
    showCount_ =
        KWTableToFile::loadPlayerData(kInterstitialInfoFile)[kShowCountKey].number().value_or(0);
    // Without this, a resume that no suspend preceded would measure the time away from zero and
    // exceed both limits.
    suspendTime_ = eventLoop().wallTime();
    device().systemEvent.listen(*this, &KWInterstitial::onSystemEvent);
}

// Configuration

std::vector<std::string> KWInterstitial::getAvailableNetworks() {
    return {kDummyInterstitialNetwork,
            "chartboost",
            "playhaven",
            "mopub",
            "vungle",
            "mmedia",
            "smaato",
            "applovin",
            "inmobi",
            "adx-1",
            "adx-2",
            "nativex",
            "mobilecore",
            "tapjoy"};
}

std::optional<std::string> KWInterstitial::getNetworkModule(std::string_view name) {
    return adNetworkModulePath(AdRole::Interstitial, name);
}

void KWInterstitial::setDebugMode(bool debugMode) {
    // The mode filters networks only at the moment `addNetwork` runs. Those loaded earlier stay,
    // so it has to be set first.
    if (debugMode && !networks_.find(kDummyInterstitialNetwork)) {
        loadNetwork({.name = kDummyInterstitialNetwork, .interstitial = kDummyShare});
    }
    debugMode_ = debugMode;
}

void KWInterstitial::addNetwork(const NetworkEntry& entry) {
    const bool isTestNetwork = entry.name == kDummyInterstitialNetwork;
    if (entry.enabled && isTestNetwork == debugMode_) loadNetwork(entry);
}

void KWInterstitial::loadNetwork(const NetworkEntry& entry) {
    const auto path = getNetworkModule(entry.name);
    if (!path) return;
    networks_.add(*path, entry, entry.interstitial,
                  {.interstitial = {.close = whileAlive(&KWInterstitial::close),
                                    .invalidate = whileAlive(&KWInterstitial::invalidate)}});
}

void KWInterstitial::addScreensInfo(const ScreenEntries& entries) {
    // The default screen gets no cache here unless `entries` lists it. `admit` creates one on the
    // first request that falls back to it, and until then `queueEmptyScreens` passes it over.
    addScreen(kDefaultScreen, defaultScreenEntry());
    for (const auto& [tag, entry] : entries) {
        addScreen(tag, entry);
        if (auto& cache = screens_[tag].cache; !cache) cache.emplace();
    }
    // A loop of its own, because queueing may start a preparation at once, and `addToCaches`
    // offers an ad only to the screens that exist by then.
    for (const std::string& tag : initialScreens(entries)) {
        queuedCacheScreen(tag);
    }
}

void KWInterstitial::addScreen(const std::string& tag, const ScreenEntry& entry) {
    InterstitialScreen& screen = screens_[tag];
    screen.probability = entry.prob;
    // With -1 the test in `admit` cannot refuse, since the time elapsed is not below zero.
    screen.cutOffTimer = entry.ignoreCutOff ? -1 : settings_.cutOffTimer;

    std::vector<ScreenNetwork> wanted = entry.networks ? *entry.networks : everyNetwork();
    if (debugMode_) wanted.push_back({kDummyInterstitialNetwork});
    screen.networks.clear();
    for (const ScreenNetwork& item : wanted) {
        const auto* loaded = networks_.find(item.name);
        // Names that are not loaded are skipped, which is why `everyNetwork` may list networks
        // that this game has not enabled.
        if (!loaded) continue;
        NetworkShare& share = screen.use(item.name, *loaded);
        share.weight = item.interstitialWeight.value_or(share.weight);
        share.rank = item.interstitialBackfillPriority.value_or(share.rank);
    }
    // Stable, so that networks of equal rank keep the order in which the screen names them.
    std::stable_sort(screen.networks.begin(), screen.networks.end(),
                     [](const auto& a, const auto& b) { return a.rank < b.rank; });
    // `findUncachedAd` walks this list and may do so before the first `prepare`, so one is drawn
    // already.
    screen.drawNetworkList();
}

// The result can still be missing from `screens_`: before `addScreensInfo` even the default screen
// is. `admit` and `hasInterstitialReady` therefore look again.
std::string KWInterstitial::configuredTag(std::string_view tag) const {
    return std::string(screens_.contains(tag) ? tag : kDefaultScreen);
}

InterstitialNetwork& KWInterstitial::network(const std::string& name) const {
    return *networks_.find(name)->network;
}

// Requests

bool KWInterstitial::showInterstitial(std::string_view requestedTag) {
    const std::string tag = configuredTag(requestedTag);
    if (!admit(tag)) return false;

    const InterstitialScreen& screen = screens_.at(tag);
    if (const auto cached = screen.readyAd()) {
        if (!screen.roll()) return false;
        display(cached, tag);
    } else if (const auto uncached = findUncachedAd(tag)) {
        display(uncached, tag);
    } else {
        queuedCacheScreen(tag, true);
    }
    return true;
}

// Counts before it checks, so refused requests count too, and the saved count carries over to the
// next run. With `showAfterCalls` at 3, requests 1 to 3 are refused and the fourth is the first
// that can pass.
bool KWInterstitial::admit(const std::string& tag) {
    KWTableToFile::write(Value::record({{kShowCountKey, ++showCount_}}), kInterstitialInfoFile);

    const auto refuse = [](std::string_view reason) {
        warn(reason);
        return false;
    };
    if (showCount_ <= settings_.showAfterCalls) return refuse("Still skipping calls");
    if (isInterstitialOnScreen()) return refuse("Interstitial currently on screen, ignoring call");
    if (!screens_.contains(tag)) return refuse("Unknown screen, KWInterstitial not configurated");

    InterstitialScreen& screen = screens_.at(tag);
    // Lifts an earlier `ignorePendingInterstitial`. This precedes the cut-off test, so even a
    // request refused there lifts it.
    screen.canDisplay = true;
    if (!screen.cache) screen.cache.emplace();

    const double now = eventLoop().now() / 1000;
    // Both times are in seconds. With a cut-off of 60 and a last time of 100, a request at 150 is
    // refused and one at 160 passes. The initial minus infinity lets the first request through.
    // The time noted is that of the admitted request, whether or not an ad follows.
    if (now - lastTimeShown_ < screen.cutOffTimer) return false;
    lastTimeShown_ = now;
    return true;
}

Ref<InterstitialAd> KWInterstitial::hasInterstitialReady(std::string_view tag) const {
    const auto screen = screens_.find(configuredTag(tag));
    return screen == screens_.end() ? nullptr : screen->second.readyAd();
}

void KWInterstitial::ignorePendingInterstitial() {
    for (auto& entry : screens_) {
        entry.second.canDisplay = false;
    }
}

Ref<InterstitialAd> KWInterstitial::findUncachedAd(const std::string& tag) const {
    for (const std::string& name : screens_.at(tag).networkList) {
        if (auto ad = network(name).getPreparedInterstitial(tag)) {
            // `display` finds the network again by this name.
            ad->network = name;
            return ad;
        }
    }
    return nullptr;
}

// Runs from the event loop after the preparation has ended, so it checks anew: meanwhile the
// display may have been called off, another interstitial may have appeared, or the ad may have
// left the cache.
void KWInterstitial::showDeferred(const std::string& tag) {
    const InterstitialScreen& screen = screens_.at(tag);
    if (!screen.canDisplay) return warn("Display aborted due to ignore pending");
    if (isInterstitialOnScreen() || !screen.roll()) return;
    if (const auto ad = screen.readyAd()) display(ad, tag);
}

void KWInterstitial::display(const Ref<InterstitialAd>& ad, const std::string& tag) {
    KWNotification::shared().notify(kKWWillBlockUI);
    onScreenTimer_.cancel();
    // The callback does nothing; only the pending state counts. It is set before the network
    // displays, so that a closing reported during that call finds a timer to cancel, and so that
    // the screens queued below wait until the interstitial is gone.
    onScreenTimer_ = eventLoop().schedule(kTimeToAutocancelInterstitialOnScreen, kfEmpty);
    network(ad->network).displayInterstitial(ad, tag);
    // An ad may lie in the caches of several screens and has to leave them all once it is shown.
    removeFromCaches(ad);
    queuedCacheScreen(tag);
    queueEmptyScreens();
}

void KWInterstitial::close() {
    onScreenTimer_.cancel();
    safeCall([] { KWNotification::shared().notify(kKWInterstitialClosedEvent); });
    // Preparation resumes from the event loop, not inside the network's own closing call.
    eventLoop().schedule(0, whileAlive(&KWInterstitial::workQueue));
}

// The queue

void KWInterstitial::queuedCacheScreen(const std::string& tag, bool showsWhenReady) {
    // A tag is queued at most once. A repeated request can set `showsWhenReady` but not clear it,
    // and this works even for the screen being prepared, as `onPreparationEnded` reads the flag
    // only at the end.
    const auto queued = std::find_if(cacheQueue_.begin(), cacheQueue_.end(),
                                     [&](const QueuedScreen& other) { return other.tag == tag; });
    if (queued == cacheQueue_.end()) {
        cacheQueue_.push_back({tag, showsWhenReady});
    } else if (showsWhenReady) {
        queued->showsWhenReady = true;
    }
    workQueue();
}

void KWInterstitial::queueEmptyScreens() {
    for (const auto& [tag, screen] : screens_) {
        if (screen.cache && !screen.readyAd()) queuedCacheScreen(tag);
    }
}

void KWInterstitial::workQueue() {
    if (isPreparing_ || cacheQueue_.empty() || isInterstitialOnScreen()) return;
    isPreparing_ = true;
    // `prepare` may report before it returns, as it does for a probability of 0. Passing the
    // result through the event loop keeps the queue from changing underneath it.
    prepare(cacheQueue_.front().tag, whileAlive([this](bool success) {
                eventLoop().schedule(0,
                                     whileAlive([this, success] { onPreparationEnded(success); }));
            }));
}

void KWInterstitial::prepare(const std::string& tag, const std::function<void(bool)>& onResult) {
    InterstitialScreen& screen = screens_.at(tag);
    // Such a screen fails without asking a network, and `onPreparationEnded` then takes it off the
    // queue.
    if (screen.probability == 0) return onResult(false);

    screen.drawNetworkList();
    if (screen.networkList.empty()) {
        warn(concat("No networks configured for ", tag));
        return onResult(false);
    }
    InterstitialPreparation preparation{.screen = tag,
                                        .onPrepared = whileAlive(&KWInterstitial::addToCaches),
                                        .onResult = onResult};
    for (const std::string& name : screen.networkList) {
        preparation.sources.push_back({name, &network(name)});
    }
    startPreparation(std::move(preparation));
}

void KWInterstitial::onPreparationEnded(bool success) {
    // The front is still the screen that was prepared, because others are only appended meanwhile.
    // It is copied before the erase. A failed screen is not retried until something queues it
    // again.
    const QueuedScreen ended = cacheQueue_.front();
    cacheQueue_.erase(cacheQueue_.begin());
    isPreparing_ = false;
    if (success && ended.showsWhenReady) {
        eventLoop().schedule(0, whileAlive([this, ended] { showDeferred(ended.tag); }));
    }
    workQueue();
}

// The caches

void KWInterstitial::addToCaches(const Ref<InterstitialAd>& ad) {
    // Removing first prevents duplicates when an ad is reported twice. An ad bound to a screen
    // goes to that screen alone; an unbound one goes to every screen that has a cache and uses its
    // network.
    removeFromCaches(ad);
    for (auto& [tag, screen] : screens_) {
        const bool serves = ad->screen ? ad->screen == tag : screen.uses(ad->network);
        if (serves && screen.cache) screen.cache->push_back(ad);
    }
}

void KWInterstitial::removeFromCaches(const Ref<InterstitialAd>& ad) {
    for (auto& entry : screens_) {
        if (entry.second.cache) std::erase(*entry.second.cache, ad);
    }
}

void KWInterstitial::invalidate(const Ref<InterstitialAd>& ad) {
    removeFromCaches(ad);
    queueEmptyScreens();
}

void KWInterstitial::validateCaches() {
    // Collected first, so that an ad shared by several screens is checked once and no cache
    // changes while it is being walked.
    std::vector<Ref<InterstitialAd>> ads;
    for (const auto& entry : screens_) {
        if (!entry.second.cache) continue;
        for (const auto& ad : *entry.second.cache) {
            if (std::find(ads.begin(), ads.end(), ad) == ads.end()) ads.push_back(ad);
        }
    }
    for (const auto& ad : ads) {
        if (!network(ad->network).validateCache(ad)) removeFromCaches(ad);
    }
    queueEmptyScreens();
}

void KWInterstitial::onSystemEvent(const SystemEvent& event) {
    if (event.type == SystemEventType::ApplicationSuspend) suspendTime_ = eventLoop().wallTime();
    if (event.type != SystemEventType::ApplicationResume) return;

    // After 45 seconds away an interstitial still counted as showing is closed, and the caches
    // stay. After nine hours, 32,400 seconds, the caches are checked as well, and closing first
    // lets the emptied screens be prepared again.
    const double timeAway = eventLoop().wallTime() - suspendTime_;
    if (timeAway > kSuspendTimeToMarkNoAdOnScreen && isInterstitialOnScreen()) close();
    if (timeAway > kSuspendTimeToInvalidateCheck) validateCaches();
}

// The same address under two tags is one ad that both screens share.
void KWInterstitial::printDebugInformation() const {
    print("screensNetworkList");
    for (const auto& [tag, screen] : screens_) {
        std::string line = tag + ":";
        for (const std::string& name : screen.networkList) {
            line += " " + name;
        }
        print(line);
    }
    print("screensCache");
    for (const auto& [tag, screen] : screens_) {
        if (!screen.cache) continue;
        print(tag, ": ");
        for (const auto& ad : *screen.cache) {
            const auto identity = format("0x%x", reinterpret_cast<std::uintptr_t>(ad.get()));
            print(format("\t[%s - %s/%s]", identity, ad->network, ad->screen.value_or("nil")));
        }
    }
}

}  // namespace kw
