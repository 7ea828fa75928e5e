/*
 * Passes usage hits to a web-analytics sink and named events to an optional app-analytics library.
 * Loading picks the sink, starts the tracker for the current store and subscribes to unhandled
 * errors; the install hit and the remote sample rate follow later through callbacks. The send
 * methods forward to web_, which load must have set because they use it without a check. Only
 * logEvent goes to app_, and it does nothing while that is empty.
 */
#include "kwlibrary/services/KWAnalytics.h"

#include <algorithm>

#include "kwlibrary/KWPluginWrappers/KWGoogleAnalytics.h"
#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWDevices.h"
#include "kwlibrary/core/KWSettingsFile.h"
#include "kwlibrary/core/KWTableToFile.h"
#include "kwlibrary/core/KWTimer.h"
#include "kwlibrary/services/PrintingAnalytics.h"
#include "platform/base/Json.h"
#include "platform/net/Network.h"
#include "platform/services/AppAnalytics.h"

namespace kw {

namespace {

constexpr std::string_view kName = "KWAnalytics";
constexpr std::string_view kLoggedInstall = "kLoggedInstall";
constexpr double kFullSampleRate = 100;

// A build with none of the store flags set is labelled "Apple" here, whereas
// AnalyticsKeys::forStore gives nothing for it.
std::string_view storeLabel() {
    if (KWStore().google) return "Google";
    return KWStore().amazon ? "Amazon" : "Apple";
}

// The search finds the first bound greater than the value, so a value equal to a bound belongs to
// the segment above it. With bounds 10, 20 and 30, a value of 5 gives "<10", 10 gives "10~20" and
// 30 gives ">30". The bounds must be ascending, and there must be at least one, because front and
// back are read.
std::string segmentLabel(const std::vector<double>& bounds, double value) {
    const auto above = std::upper_bound(bounds.begin(), bounds.end(), value);
    if (above == bounds.begin()) return concat("<", bounds.front());
    if (above == bounds.end()) return concat(">", bounds.back());
    return concat(*(above - 1), "~", *above);
}

}  // namespace

std::optional<std::string> AnalyticsKeys::forStore() const {
    if (KWStore().google) return android;
    if (KWStore().apple) return iOS;
    if (KWStore().amazon) return amazon;
    return std::nullopt;
}

void KWAnalytics::load() {
    web_ = configKW().debug ? newPrintingAnalytics() : refTo(KWGoogleAnalytics::shared());

    const auto config = serviceConfigOrDefault<KWAnalyticsConfig>();
    if (config.propertyId) {
        startTracker(*config.propertyId, config.url);
    } else {
        print("KWAnalytics:: WARNING :: Analytics configuration not found");
    }
    // Stands outside the branch above, so unhandled errors reach web_ even when no property is
    // configured.
    console().unhandledError.listen(
        *this, [this](const ErrorEvent& error) { sendErrorHit(error.errorMessage); });
    startAppAnalytics(config.flurry);
}

void KWAnalytics::startTracker(const AnalyticsKeys& propertyId, const std::string& url) {
    if (const auto id = propertyId.forStore()) web_->newTracker(*id);
    // The settings store is what loads this module, so it cannot be asked until that is over.
    delayedCall(*this, 0, [this] { logInstallOnce(); });
    // The answer comes after loading, so hits sent before it are not subject to the downloaded
    // rate.
    if (!url.empty()) network().request({.url = url}, whileAlive(&KWAnalytics::applyRemoteConfig));
}

// app_ is set only on iOS or Android, with the plugin present and a configuration given. Otherwise
// it stays empty and logEvent drops its events.
void KWAnalytics::startAppAnalytics(const std::optional<AnalyticsKeys>& apiKey) {
    if (!platform().ios && !platform().android) return;
    const auto library = plugins().find<AppAnalytics>(AppAnalytics::kPluginName);
    if (!library) return;
    if (!apiKey) {
        print("KWAnalytics :: Warning :: No flurry configuration found, loading empty module");
        return;
    }
    app_ = library;
    if (const auto key = apiKey->forStore(); key && !key->empty()) app_->init(*key);
}

void KWAnalytics::logInstallOnce() {
    if (KWSettings::shared().read(kLoggedInstall).isSet()) return;
    sendEventHit("KW-General", "Install", storeLabel());
    // Written after the hit: if sending throws, the flag stays unset and the next load tries
    // again.
    KWSettings::shared().write(kLoggedInstall, true);
}

void KWAnalytics::applyRemoteConfig(const HttpResponse& response) {
    if (!response.isSuccess() || response.body.empty()) {
        print("KWAnalytics :: Error ::  Download of analytics information failed");
        return;
    }
    const Value document = json::decode(response.body).value_or(Value());
    if (!KWTableToFile::isRecord(document)) return;
    // A record without a numeric sampleRate sets the full 100 percent, while a failed download or
    // a document that is no record leaves the rate as it was.
    setSampleRate(document["sampleRate"].number().value_or(kFullSampleRate));
}

void KWAnalytics::setScreenName(std::string_view screenName) {
    web_->setScreenName(screenName);
    sendViewHit();
}

void KWAnalytics::setGameLevel(int level) {
    setScreenName(format("GameLevel-Level%d", level));
}

void KWAnalytics::setGameLevel(int pack, int level) {
    setScreenName(format("GameLevel-Pack%d-Level%d", pack, level));
}

void KWAnalytics::sendViewHit() {
    web_->sendViewHit();
}

void KWAnalytics::sendEventHit(std::string_view category, std::string_view action, HitText label,
                               std::optional<double> value) {
    web_->sendEventHit(category, action, label, value);
}

void KWAnalytics::sendMultipleHits(const HitConfig& hitConfig) {
    // The maps are sorted, so hits go out by category and then by action, not in the order the
    // caller wrote them.
    for (const auto& [category, actions] : hitConfig) {
        for (const auto& [action, details] : actions) {
            sendEventHit(category, action, details.label, details.value);
        }
    }
}

void KWAnalytics::sendSegmentedValueHit(std::string_view category, std::string_view action,
                                        const std::vector<double>& segments, double value) {
    checkIn(!segments.empty(), kName, "sendSegmentedValueHit", "there are no segments");
    sendEventHit(category, action, segmentLabel(segments, value), value);
}

std::vector<double> KWAnalytics::buildSegments(double step, double maxValue) {
    // With a step of 0 the bound would never pass a maximum of 0 or more, and the loop would not
    // end.
    checkIn(step > 0, kName, "buildSegments", "the step must be positive");
    std::vector<double> segments;
    // A step of 10 and a maximum of 35 give 10, 20 and 30. A maximum below the step gives an empty
    // list, which sendSegmentedValueHit refuses.
    for (double bound = step; bound <= maxValue; bound += step) {
        segments.push_back(bound);
    }
    return segments;
}

void KWAnalytics::sendSocialHit(std::string_view network, std::string_view action, HitText target) {
    web_->sendSocialHit(network, action, target);
    // In the event the network takes the place of the action, and the action becomes the label;
    // the target appears in the social hit alone.
    sendEventHit("KW-Social", network, action);
}

void KWAnalytics::sendTimingHit(std::string_view category, double value, std::string_view name,
                                HitText label) {
    web_->sendTimingHit(category, value, name, label);
}

void KWAnalytics::sendPurchaseHit(std::string_view productId, double price,
                                  std::string_view currencyCode) {
    web_->sendPurchaseHit(productId, price, currencyCode);
}

void KWAnalytics::sendErrorHit(std::string_view description) {
    web_->sendErrorHit(description);
}

void KWAnalytics::logEvent(std::string_view name, const Value& params) {
    if (app_) appEventRoute().logEvent(*app_, name, params);
}

void KWAnalytics::dispatchLocalHits() {
    web_->dispatchLocalHits();
}

bool KWAnalytics::isDryRunEnabled() {
    return web_->isDryRunEnabled();
}

void KWAnalytics::setDryRun(bool enabled) {
    web_->setDryRun(enabled);
}

void KWAnalytics::setLocalDispatchPeriod(double dispatchPeriodInSeconds) {
    web_->setLocalDispatchPeriod(dispatchPeriodInSeconds);
}

void KWAnalytics::setAppOptOut(bool optOut) {
    web_->setAppOptOut(optOut);
}

void KWAnalytics::setSampleRate(double sampleRate) {
    web_->setSampleRate(sampleRate);
}

}  // namespace kw
