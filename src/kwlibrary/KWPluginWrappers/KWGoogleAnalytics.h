/*
 * Declares a service with the same `WebAnalytics` interface as the plug-in behind it, so code
 * written against that interface can use the bridge whether or not the plug-in is present. `load`
 * supplies the only state, the plug-in reference, on which the overrides depend.
 */
#pragma once

#include "kwlibrary/KWNatives/KWNGoogleAnalytics.h"
#include "kwlibrary/core/KWRequire.h"

namespace kw {

/// The bridge to the web-analytics plug-in. Without the plug-in every hit is dropped.
class KWGoogleAnalytics : public Service<KWGoogleAnalytics>, public WebAnalytics {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWPluginWrappers.KWGoogleAnalytics";

    void newTracker(std::string_view propertyId) override;
    void setScreenName(std::string_view screenName) override;
    void sendViewHit() override;
    void dispatchLocalHits() override;
    // Also false when there is no plug-in to ask.
    bool isDryRunEnabled() override;
    void setDryRun(bool enabled) override;
    void setLocalDispatchPeriod(double dispatchPeriodInSeconds) override;
    void setAppOptOut(bool optOut) override;
    void setSampleRate(double sampleRate) override;
    void sendSocialHit(std::string_view network, std::string_view action, HitText target) override;
    void sendTimingHit(std::string_view category, double value, std::string_view name,
                       HitText label) override;
    void sendEventHit(std::string_view category, std::string_view action, HitText label,
                      std::optional<double> value) override;
    void sendPurchaseHit(std::string_view productId, double price,
                         std::string_view currencyCode) override;
    void sendErrorHit(std::string_view description) override;

private:
    // Sets `plugin_`; the operations have no effect until this has run.
    void load() override;

    // Null when the app carries no such plug-in, which each override has to allow for.
    Ref<KWNGoogleAnalytics> plugin_;
};

}  // namespace kw
