#pragma once

#include <string_view>

#include "platform/base/Value.h"
#include "platform/system/Plugins.h"

namespace kw {

/// The platform's library for named analytics events.
class AppAnalytics : public Plugin {
public:
    static constexpr std::string_view kPluginName = "appAnalytics";

    virtual void init(std::string_view apiKey) = 0;
    /// `params` is a record, or nothing.
    virtual void logEvent(std::string_view name, const Value& params) = 0;
};

}  // namespace kw
