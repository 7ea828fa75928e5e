#pragma once

#include <string>
#include <string_view>

#include "kwlibrary/KWNatives/KWNAppTracker.h"
#include "kwlibrary/core/KWRequire.h"

namespace kw {

struct KWAppTrackerConfig {
    static constexpr std::string_view kConfigName = "KWAppTrackerConfig";

    std::string developerKey;
};

/// The bridge to the attribution service, which loading it starts. A debug build leaves it alone.
class KWAppTracker : public Service<KWAppTracker> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWPluginWrappers.KWAppTracker";

    /// The plug-in's answer; false when nothing was reported.
    bool logPurchase(std::string_view productId, double price, std::string_view currencyCode);

private:
    void load() override;

    Ref<KWNAppTracker> plugin_;
};

}  // namespace kw
