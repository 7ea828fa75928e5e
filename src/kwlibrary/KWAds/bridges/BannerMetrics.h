#pragma once

#include <optional>
#include <string>

#include "kwlibrary/KWAds/KWAdNetworkModule.h"

/// Plug-ins measure in pixels or in points, according to the device. These convert.
namespace kw::BannerMetrics {

// The nominal sizes, and the names under which plug-ins know them.
inline constexpr Size kPhoneSize = {320, 50};
inline constexpr Size kLargeSize = {728, 90};
inline constexpr const char* kPhoneName = "phone";
inline constexpr const char* kSmallName = "smallBanner";
inline constexpr const char* kLargeName = "largeBanner";

/// Content units to a pixel of the display.
double unitsPerPixel();
/// Content units to a point of an iPad: two pixels on a fine display, and one anywhere else.
double unitsPerPoint();
/// Content units to one unit of a nominal size, which Android scales by the display's density.
double unitsPerNominal();

Size scaled(Size size, double factor);

/// A banner's size in content units on this device, given its nominal size on a tablet.
Size bannerSize(Size tabletSize);

/// The top-left corner of a banner whose anchor lies at `position`.
Vec2 topLeftCorner(Vec2 position, std::optional<BannerAnchor> anchor, Size size);

Vec2 toPluginCoordinates(Vec2 position);

}  // namespace kw::BannerMetrics
