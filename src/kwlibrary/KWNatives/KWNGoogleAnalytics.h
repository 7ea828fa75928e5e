/*
 * Separates the operations of a web-analytics service from the plug-in type that supplies them, so
 * that a native plug-in and a bridge forwarding to it can share the same signatures.
 */
#pragma once

#include <optional>
#include <string_view>

#include "platform/system/Plugins.h"

namespace kw {

/// A text that a hit may leave out.
using HitText = std::optional<std::string_view>;

/// The operations of a web-analytics service.
class WebAnalytics {
public:
    // Virtual, so that an implementation can be deleted through a `WebAnalytics` pointer.
    virtual ~WebAnalytics() = default;

    virtual void newTracker(std::string_view propertyId) = 0;
    virtual void setScreenName(std::string_view screenName) = 0;
    virtual void sendViewHit() = 0;
    virtual void dispatchLocalHits() = 0;
    virtual bool isDryRunEnabled() = 0;
    virtual void setDryRun(bool enabled) = 0;
    virtual void setLocalDispatchPeriod(double dispatchPeriodInSeconds) = 0;
    virtual void setAppOptOut(bool optOut) = 0;
    /// In percent.
    virtual void setSampleRate(double sampleRate) = 0;
    // The texts are views, `target` included, so an implementation that keeps them past the call
    // must copy them.
    virtual void sendSocialHit(std::string_view network, std::string_view action,
                               HitText target) = 0;
    virtual void sendTimingHit(std::string_view category, double value, std::string_view name,
                               HitText label) = 0;
    // An absent `value` is distinct from a value of 0.
    virtual void sendEventHit(std::string_view category, std::string_view action, HitText label,
                              std::optional<double> value) = 0;
    virtual void sendPurchaseHit(std::string_view productId, double price,
                                 std::string_view currencyCode) = 0;
    virtual void sendErrorHit(std::string_view description) = 0;
};

// Adds no operations of its own: it joins the plug-in base to the analytics operations.
class KWNGoogleAnalytics : public Plugin, public WebAnalytics {
public:
    static constexpr std::string_view kPluginName = "KWNGoogleAnalytics";
};

}  // namespace kw
