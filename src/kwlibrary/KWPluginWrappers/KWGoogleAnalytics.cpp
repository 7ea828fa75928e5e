/*
 * Passes each analytics operation to the native plug-in with its arguments unchanged. `load` looks
 * the plug-in up once; the forwarding methods share that reference and test it before use, so
 * callers need no check of their own. Nothing is queued or remembered here: whatever is sent or
 * set while the reference is null has no later effect.
 */
#include "kwlibrary/KWPluginWrappers/KWGoogleAnalytics.h"

#include "kwlibrary/KWNatives/NativePlugin.h"

namespace kw {

// A missing plug-in is reported here; the forwarding methods then stay silent.
void KWGoogleAnalytics::load() {
    plugin_ = findNativePlugin<KWNGoogleAnalytics>();
}

void KWGoogleAnalytics::newTracker(std::string_view propertyId) {
    if (plugin_) plugin_->newTracker(propertyId);
}

void KWGoogleAnalytics::setScreenName(std::string_view screenName) {
    if (plugin_) plugin_->setScreenName(screenName);
}

void KWGoogleAnalytics::sendViewHit() {
    if (plugin_) plugin_->sendViewHit();
}

void KWGoogleAnalytics::dispatchLocalHits() {
    if (plugin_) plugin_->dispatchLocalHits();
}

bool KWGoogleAnalytics::isDryRunEnabled() {
    // False means either that dry run is off or that there is no plug-in, so it does not prove
    // that hits are being sent.
    return plugin_ && plugin_->isDryRunEnabled();
}

// Without the plug-in the flag is not kept, so `isDryRunEnabled` still gives false after
// `setDryRun(true)`.
void KWGoogleAnalytics::setDryRun(bool enabled) {
    if (plugin_) plugin_->setDryRun(enabled);
}

void KWGoogleAnalytics::setLocalDispatchPeriod(double dispatchPeriodInSeconds) {
    if (plugin_) plugin_->setLocalDispatchPeriod(dispatchPeriodInSeconds);
}

void KWGoogleAnalytics::setAppOptOut(bool optOut) {
    if (plugin_) plugin_->setAppOptOut(optOut);
}

void KWGoogleAnalytics::setSampleRate(double sampleRate) {
    if (plugin_) plugin_->setSampleRate(sampleRate);
}

void KWGoogleAnalytics::sendSocialHit(std::string_view network, std::string_view action,
                                      HitText target) {
    if (plugin_) plugin_->sendSocialHit(network, action, target);
}

void KWGoogleAnalytics::sendTimingHit(std::string_view category, double value,
                                      std::string_view name, HitText label) {
    if (plugin_) plugin_->sendTimingHit(category, value, name, label);
}

void KWGoogleAnalytics::sendEventHit(std::string_view category, std::string_view action,
                                     HitText label, std::optional<double> value) {
    // An absent label or value is passed on as absent, not replaced by a default.
    if (plugin_) plugin_->sendEventHit(category, action, label, value);
}

void KWGoogleAnalytics::sendPurchaseHit(std::string_view productId, double price,
                                        std::string_view currencyCode) {
    if (plugin_) plugin_->sendPurchaseHit(productId, price, currencyCode);
}

void KWGoogleAnalytics::sendErrorHit(std::string_view description) {
    if (plugin_) plugin_->sendErrorHit(description);
}

}  // namespace kw
