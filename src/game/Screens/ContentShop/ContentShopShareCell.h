#pragma once

#include <string_view>

#include "game/Screens/ContentShop/ShopRow.h"

namespace kw::game {

/// Posted when a product has been granted in return for a post.
inline constexpr std::string_view kDidBuyFacebookNotification = "kDidBuyFacebookNotification";

/// A row whose product is paid for with a post on the player's wall. The product is then bought
/// with credits, so it should charge none. The game's own shop has no such row.
class ContentShopShareCell : public ShopRow {
public:
    static constexpr std::string_view kModulePath = "Screens.ContentShop.ContentShopShareCell";

    explicit ContentShopShareCell(const Params& params);

private:
    void buyFacebookButtonEvent();
    void onShareEnded(bool isGranted);
};

}  // namespace kw::game
