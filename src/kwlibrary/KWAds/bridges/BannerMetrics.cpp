#include "kwlibrary/KWAds/bridges/BannerMetrics.h"

#include "kwlibrary/core/KWDevices.h"
#include "platform/system/Device.h"
#include "platform/system/Viewport.h"

namespace kw::BannerMetrics {

namespace {

/// An iPad with fewer units to a pixel than this has two pixels to a point.
constexpr double kFineDisplayLimit = 0.3;
/// Dots per inch at which Android draws a nominal unit as one pixel.
constexpr double kBaseDensity = 160;

}  // namespace

double unitsPerPixel() {
    return 1 / viewport().contentScale();
}

double unitsPerPoint() {
    const bool isFine = platform().iPad && unitsPerPixel() < kFineDisplayLimit;
    return unitsPerPixel() * (isFine ? 2 : 1);
}

double unitsPerNominal() {
    if (!platform().android) return unitsPerPoint();
    const double density = device().profile().approximateDpi.value_or(kBaseDensity);
    return unitsPerPixel() * density / kBaseDensity;
}

Size scaled(Size size, double factor) {
    return {size.width * factor, size.height * factor};
}

Size bannerSize(Size tabletSize) {
    if (platform().tablet) return scaled(tabletSize, unitsPerNominal());
    return platform().android ? scaled(kPhoneSize, unitsPerNominal()) : kPhoneSize;
}

Vec2 topLeftCorner(Vec2 position, std::optional<BannerAnchor> anchor, Size size) {
    return anchor ? position - Vec2{anchor->dx * size.width, anchor->dy * size.height} : position;
}

Vec2 toPluginCoordinates(Vec2 position) {
    const Vec2 onScreen = position - viewport().screenOrigin();
    return platform().android || platform().iPad ? onScreen * (1 / unitsPerPoint()) : onScreen;
}

}  // namespace kw::BannerMetrics
