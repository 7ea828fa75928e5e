#pragma once

namespace kw {

/// Defines the bridges that keep an interstitial for each screen: `KWChartboost`, `KWPlayhaven` and
/// `KWTapJoy`.
void definePlacementNetworks();

}  // namespace kw
