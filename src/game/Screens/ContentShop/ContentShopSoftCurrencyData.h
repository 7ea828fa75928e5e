#pragma once

#include <string_view>
#include <vector>

#include "game/Screens/ScreenParams.h"

namespace kw::game {

inline constexpr std::string_view kSoftCurrencyDataPath =
    "Screens.ContentShop.ContentShopSoftCurrencyData";

/// The rows of the four solution packs.
std::vector<ShopRowSpec> ContentShopSoftCurrencyData();

}  // namespace kw::game
