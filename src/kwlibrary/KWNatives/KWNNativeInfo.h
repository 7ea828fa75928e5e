#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Geometry.h"
#include "platform/system/Plugins.h"

namespace kw {

/// Facts about the device that only native code can find out.
class KWNNativeInfo : public Plugin {
public:
    static constexpr std::string_view kPluginName = "KWNNativeInfo";

    /// Empty when the device has none.
    virtual std::string getUserAgent() = 0;
    /// Absent in a plug-in that does not offer the conversion.
    virtual std::optional<Vec2> convertVeltoPointToNative(double /*x*/, double /*y*/) { return {}; }
};

}  // namespace kw
