#pragma once

#include <functional>
#include <string_view>

#include "platform/base/Facilities.h"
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

/// The way of every event to that library, where a module may step in for the rest of the run.
class AppEventRoute : public virtual Object {
public:
    /// Is handed each event in the library's place.
    std::function<void(std::string_view name, const Value& params)> replacement;

    void logEvent(AppAnalytics& library, std::string_view name, const Value& params) const {
        replacement ? replacement(name, params) : library.logEvent(name, params);
    }
};

inline AppEventRoute& appEventRoute() {
    return facility<AppEventRoute>();
}

}  // namespace kw
