#pragma once

#include <string_view>

namespace kw {

/// How the core reaches analytics without including it: the module at `kAnalyticsModulePath`
/// implements this, and is found with `require<ErrorHitSender>`.
class ErrorHitSender {
public:
    virtual ~ErrorHitSender() = default;
    virtual void sendErrorHit(std::string_view description) = 0;
};

inline constexpr std::string_view kAnalyticsModulePath = "kwlibrary.KWAnalytics";

}  // namespace kw
