#pragma once

namespace kw {

/// Defines the bridges that serve rewarded videos beside one interstitial at a time: `KWAppLovin`
/// and `KWVungle`.
void defineVideoNetworks();

}  // namespace kw
