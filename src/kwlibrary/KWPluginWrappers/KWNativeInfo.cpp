/*
 * Supplies a user agent and converts content coordinates to native points. Both ask the plug-in
 * first and fall back on fixed texts or on arithmetic from the viewport and the device's density.
 * The scale and density helpers are static and never consult the plug-in, so they can be used
 * without the service instance.
 */
#include "kwlibrary/KWPluginWrappers/KWNativeInfo.h"

#include "kwlibrary/KWNatives/KWNNativeInfo.h"
#include "kwlibrary/KWNatives/NativePlugin.h"
#include "kwlibrary/core/KWDevices.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "platform/system/Device.h"
#include "platform/system/Viewport.h"

namespace kw {

namespace {

constexpr const char* kAndroidUserAgent =
    "Mozilla/5.0 (Linux; U; Android 2.2; en-us; Nexus One Build/FRF91) AppleWebKit/533.1 "
    "(KHTML, like Gecko) Version/4.0 Mobile Safari/533.1";
constexpr const char* kIPhoneUserAgent =
    "Mozilla/5.0 (iPhone; U; CPU iPhone OS 4_2 like Mac OS X; en) AppleWebKit/533.17.9 "
    "(KHTML, like Gecko) Version/5.0.2 Mobile/8F190 Safari/6533.18.5";

/// The density at which a point is one pixel.
constexpr double kBaselineDpi = 160;
/// An iPad with fewer content units to a pixel than this has two pixels to a point.
constexpr double kRetinaUnitsPerPixel = 0.3;

double pixelsPerPoint(double unitsPerPixel) {
    if (platform().android) return KWNativeInfo::densityFactor();
    return unitsPerPixel < kRetinaUnitsPerPixel ? 2 : 1;
}

}  // namespace

void KWNativeInfo::load() {
    plugin_ = findNativePlugin<KWNNativeInfo>();
}

std::string KWNativeInfo::getUserAgent() const {
    if (!plugin_) return kIPhoneUserAgent;
    // An empty answer counts as none, and a fixed text for the platform replaces it.
    if (std::string userAgent = plugin_->getUserAgent(); !userAgent.empty()) return userAgent;
    return platform().android ? kAndroidUserAgent : kIPhoneUserAgent;
}

Vec2 KWNativeInfo::calculateVeltoToNativeScale() {
    // Other than on Android and tablets, a content unit is taken to be one native point.
    if (!platform().android && !platform().tablet) return {1, 1};
    const double unitsPerPixel = 1 / viewport().contentScale();
    // Units per pixel times pixels per point gives units per point. On an iPad, a content scale of
    // 2 gives 0.5 × 1 = 0.5, and a content scale of 4 gives 0.25 × 2 = 0.5.
    const double scale = unitsPerPixel * pixelsPerPoint(unitsPerPixel);
    return {scale, scale};
}

Vec2 KWNativeInfo::convertVeltoPointToNative(double x, double y) const {
    if (plugin_) {
        // A plug-in may be present and still decline the conversion, so its answer is tested
        // separately.
        if (const auto point = plugin_->convertVeltoPointToNative(x, y)) return *point;
    }
    const Vec2 scale = calculateVeltoToNativeScale();
    // The screen's corner need not be at content (0, 0), so it is subtracted before scaling. With
    // a left edge of -20 and a scale of 0.5, x = 30 becomes 100.
    return {(x - screenLeft()) / scale.x, (y - screenTop()) / scale.y};
}

double KWNativeInfo::densityFactor() {
    // A density of 240 dpi gives 1.5.
    return device().profile().approximateDpi.value_or(kBaselineDpi) / kBaselineDpi;
}

}  // namespace kw
