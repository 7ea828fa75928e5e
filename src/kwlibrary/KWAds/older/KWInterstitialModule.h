#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "kwlibrary/core/KWRequire.h"
#include "platform/base/Value.h"

namespace kw {

/// The older interface for interstitials, in which one call fetches and shows. No role uses it.
/// This is also its template: a module whose operations do nothing.
class KWInterstitialModule : public Module {
public:
    static constexpr std::string_view kModulePath =
        "kwlibrary.KWAds.KWInterstitial.KWInterstitialModule";

    using Event = std::function<void()>;
    using LoadedCallback = std::function<void(bool loaded)>;

    /// Either callback may be empty. Throws when the settings lack something that is needed.
    virtual void init(const Value& /*settings*/, Event /*didClick*/, Event /*didClose*/) {}
    /// Shows an interstitial when it arrives; the callback tells whether one did.
    virtual void showInterstitial(const std::string& /*screenName*/, LoadedCallback /*callback*/) {}
    /// Fetches one ahead of time.
    virtual void cacheScreen(const std::string& /*screenName*/) {}

    virtual void interstitialEnabled(bool /*isEnabled*/) {}
    void adsEnabled(bool isEnabled) { interstitialEnabled(isEnabled); }
};

}  // namespace kw
