#include "game/Screens/ContentShop/ContentShopSoftCurrencyData.h"

#include "game/Constants.h"
#include "game/Screens/ContentShop/ContentShopProductCell.h"
#include "game/Screens/ContentShop/ContentShopStylesheet.h"

namespace kw::game {

namespace {

/// The row fills in the quantity as it is built, so that it follows a remote change of the pack.
ShopRowSpec solutionsRow(std::string_view productName, const char* iconFrame) {
    return {.config = std::string(ContentShopProductCell::kModulePath),
            .params = ShopRowParams{.productId = std::string(productName),
                                    .description = "%s Solutions",
                                    .descriptionCredit = std::string(kCreditSolutions),
                                    .image = ContentShopStylesheet::atlas().image(iconFrame)}};
}

}  // namespace

std::vector<ShopRowSpec> ContentShopSoftCurrencyData() {
    return {solutionsRow(kProductSolutionsPack1, "product_icon1"),
            solutionsRow(kProductSolutionsPack2, "product_icon2"),
            solutionsRow(kProductSolutionsPack3, "product_icon3"),
            solutionsRow(kProductSolutionsPack4, "product_icon4")};
}

}  // namespace kw::game
