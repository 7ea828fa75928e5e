#pragma once

#include <optional>
#include <string_view>

#include "kwlibrary/core/KWRequire.h"
#include "platform/services/AppAnalytics.h"

namespace kw::old {

/// The first analytics front end, which reports everything as named events of the platform's
/// app-analytics library, unhandled errors too. Its app keys are `KWAnalyticsConfig::flurry`.
///
/// Loading it changes how anybody's events reach that library. In a debug build they are only
/// printed. Otherwise a failure of the library is reported to it once, and never to the caller.
class KWAnalyticsV1 : public Service<KWAnalyticsV1> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.old.KWAnalytics-v1";

    /// Logs one event, named by joining what is given: "Level-Start-Pack1-3".
    void sendEventHit(std::string_view category, std::string_view action,
                      std::optional<std::string_view> label = {}, std::optional<double> value = {});
    void sendSocialHit(std::string_view network, std::string_view action,
                       std::optional<std::string_view> target = {});

private:
    void load() override;
    void logEvent(std::string_view name, const Value& params = {});
    void logGuarded(std::string_view name, const Value& params);
    /// The library's own logging. Tells whether it went well.
    bool oldLogEvent(std::string_view name, const Value& params);

    /// One that does nothing, where the device has none.
    Ref<AppAnalytics> analytics_;
};

}  // namespace kw::old
