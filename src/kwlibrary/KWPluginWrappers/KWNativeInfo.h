#pragma once

#include <string>
#include <string_view>

#include "kwlibrary/core/KWRequire.h"
#include "platform/base/Geometry.h"

namespace kw {

class KWNNativeInfo;

/// What it takes to place a native view or to speak for the device on the web. Without the plug-in
/// the answers are worked out from the device's profile.
class KWNativeInfo : public Service<KWNativeInfo> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWPluginWrappers.KWNativeInfo";

    std::string getUserAgent() const;
    /// Content units to a native point, on each axis.
    static Vec2 calculateVeltoToNativeScale();
    /// Where a point of the content area lies in native points, from the screen's corner.
    Vec2 convertVeltoPointToNative(double x, double y) const;

    /// Pixels to a density-independent point; 1 on a device that reports no density.
    static double densityFactor();

private:
    void load() override;

    Ref<KWNNativeInfo> plugin_;
};

}  // namespace kw
