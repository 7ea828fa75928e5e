#include "kwlibrary/old/KWAnalyticsV1.h"

#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWDevices.h"
#include "kwlibrary/core/PrintTable.h"
#include "kwlibrary/services/KWAnalytics.h"
#include "platform/base/Console.h"

namespace kw::old {

namespace {

class InertAnalytics : public AppAnalytics {
public:
    void init(std::string_view /*apiKey*/) override {}
    void logEvent(std::string_view /*name*/, const Value& /*params*/) override {}
};

Ref<AppAnalytics> findLibrary() {
    if (platform().ios || platform().android) {
        if (auto library = plugins().find<AppAnalytics>(AppAnalytics::kPluginName)) return library;
    }
    return make<InertAnalytics>();
}

std::optional<std::string> appKey() {
    const auto keys = serviceConfigOrDefault<KWAnalyticsConfig>().flurry;
    return keys ? keys->forStore() : std::nullopt;
}

void printEvent(std::string_view name, const Value& params) {
    print(name);
    if (params.isTable()) printTable(params);
}

}  // namespace

void KWAnalyticsV1::load() {
    print("Using old analytics !!!");
    analytics_ = findLibrary();
    if (const auto key = appKey(); key && !key->empty()) analytics_->init(*key);

    console().unhandledError.listen(*this, [this](const ErrorEvent& error) {
        logEvent("veltoError",
                 Value::record({{"error", error.errorMessage}, {"stackTrace", error.stackTrace}}));
    });
    if (configKW().debug) {
        appEventRoute().replacement = printEvent;
    } else {
        appEventRoute().replacement = whileAlive(&KWAnalyticsV1::logGuarded);
    }
}

void KWAnalyticsV1::sendEventHit(std::string_view category, std::string_view action,
                                 std::optional<std::string_view> label,
                                 std::optional<double> value) {
    std::string name = concat(category, "-", action);
    if (label) name += concat("-", *label);
    if (value) name += concat("-", *value);
    logEvent(name);
}

void KWAnalyticsV1::sendSocialHit(std::string_view network, std::string_view action,
                                  std::optional<std::string_view> target) {
    sendEventHit(network, action, target);
}

void KWAnalyticsV1::logEvent(std::string_view name, const Value& params) {
    appEventRoute().logEvent(*analytics_, name, params);
}

void KWAnalyticsV1::logGuarded(std::string_view name, const Value& params) {
    if (!oldLogEvent(name, params)) oldLogEvent("analyticsError", Value::record({{"event", name}}));
}

bool KWAnalyticsV1::oldLogEvent(std::string_view name, const Value& params) {
    // Not `guarded`, whose report would come back here as one more event to log.
    try {
        analytics_->logEvent(name, params);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace kw::old
