#pragma once

#include <string_view>

#include "platform/system/Plugins.h"

namespace kw {

/// Reports the install and each purchase to an attribution service.
class KWNAppTracker : public Plugin {
public:
    static constexpr std::string_view kPluginName = "KWNAppTracker";

    virtual void init(std::string_view developerKey, std::string_view appId) = 0;
    virtual bool logPurchase(std::string_view productId, double price,
                             std::string_view currencyCode) = 0;
};

}  // namespace kw
