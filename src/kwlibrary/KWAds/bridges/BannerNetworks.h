#pragma once

namespace kw {

/// Defines the bridges that serve banners, one interstitial at a time, or both: `KWAdX`,
/// `KWAmazonAds`, `KWInMobi`, `KWMMedia`, `KWMoPub`, `KWMobileCore` and `KWSmaato`.
void defineBannerNetworks();

}  // namespace kw
