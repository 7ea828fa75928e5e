#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/KWNatives/KWNGoogleAnalytics.h"
#include "kwlibrary/core/ErrorHits.h"
#include "kwlibrary/core/KWRequire.h"
#include "platform/base/Value.h"

namespace kw {

class AppAnalytics;
struct HttpResponse;

/// A setting that differs from store to store.
struct AnalyticsKeys {
    std::string iOS;
    std::string android;
    std::string amazon;

    /// That of the store which this build targets, if it targets one.
    std::optional<std::string> forStore() const;
};

struct KWAnalyticsConfig {
    static constexpr std::string_view kConfigName = "KWAnalyticsConfig";

    /// The web-analytics property.
    std::optional<AnalyticsKeys> propertyId;
    /// The remote document with the sample rate. Empty: none is fetched.
    std::string url;
    /// The app-analytics API key.
    std::optional<AnalyticsKeys> flurry;
};

struct EventHitDetails {
    std::optional<std::string> label;
    std::optional<double> value;
};

/// Event hits by category, then by action.
using HitConfig = std::map<std::string, std::map<std::string, EventHitDetails>>;

/// The one door through which usage is reported. In a debug build the hits are only printed.
class KWAnalytics : public Service<KWAnalytics>, public ErrorHitSender {
public:
    static constexpr std::string_view kModulePath = kAnalyticsModulePath;

    /// Also sends a view hit.
    void setScreenName(std::string_view screenName);
    /// Names the screen "GameLevel-Level3" or "GameLevel-Pack2-Level7".
    void setGameLevel(int level);
    void setGameLevel(int pack, int level);
    void sendViewHit();

    void sendEventHit(std::string_view category, std::string_view action, HitText label = {},
                      std::optional<double> value = {});
    void sendMultipleHits(const HitConfig& hitConfig);
    /// An event labelled "<10", "10~20" or ">30" by where `value` lies among ascending bounds.
    void sendSegmentedValueHit(std::string_view category, std::string_view action,
                               const std::vector<double>& segments, double value);
    /// The multiples of a positive `step` up to `maxValue`.
    static std::vector<double> buildSegments(double step, double maxValue);

    /// Also sends the event ("KW-Social", network, action).
    void sendSocialHit(std::string_view network, std::string_view action, HitText target = {});
    void sendTimingHit(std::string_view category, double value, std::string_view name,
                       HitText label = {});
    void sendPurchaseHit(std::string_view productId, double price, std::string_view currencyCode);
    void sendErrorHit(std::string_view description) override;

    /// A named event for the app-analytics library; `params` is a record or nothing.
    void logEvent(std::string_view name, const Value& params = {});

    void dispatchLocalHits();
    bool isDryRunEnabled();
    void setDryRun(bool enabled);
    void setLocalDispatchPeriod(double dispatchPeriodInSeconds);
    void setAppOptOut(bool optOut);
    /// In percent.
    void setSampleRate(double sampleRate);

private:
    void load() override;
    void startTracker(const AnalyticsKeys& propertyId, const std::string& url);
    void startAppAnalytics(const std::optional<AnalyticsKeys>& apiKey);
    void logInstallOnce();
    void applyRemoteConfig(const HttpResponse& response);

    Ref<WebAnalytics> web_;
    Ref<AppAnalytics> app_;
};

}  // namespace kw
