#pragma once

#include <string_view>

#include "game/Screens/ContentShop/ShopRow.h"

namespace kw::game {

/// A row that sells its product through the store, or failing that for credits.
class ContentShopProductCell : public ShopRow {
public:
    static constexpr std::string_view kModulePath = "Screens.ContentShop.ContentShopProductCell";

    explicit ContentShopProductCell(const Params& params);

private:
    void buy();
};

}  // namespace kw::game
