/*
 * Completes a product row with the means to buy it. A product sold through the store takes
 * precedence and gets a price caption; otherwise one that credits can buy gets a labelled button,
 * and a product that is neither gets no button.
 */
#include "game/Screens/ContentShop/ContentShopProductCell.h"

#include "game/KWConfig/KWAudioConfig.h"
#include "game/Screens/ContentShop/ContentShopStylesheet.h"
#include "kwlibrary/commerce/KWShop.h"
#include "platform/base/Format.h"

namespace kw::game {

ContentShopProductCell::ContentShopProductCell(const Params& params) : ShopRow(params) {
    const ButtonCallback onRelease = whileAlive(&ContentShopProductCell::buy);
    if (product->productIsIAP()) {
        // When the shop has no localized price the caption is empty, but the button is added all
        // the same.
        addCaption(KWShop::shared().getLocalizedIAPPrice(*product).value_or(""),
                   ContentShopStylesheet::Price);
        addBuyButton(
            {.id = "btBuy", .style = ContentShopStylesheet::BuyIAP, .onRelease = onRelease});
    } else if (product->productIsCreditPurchaseable()) {
        // Shows the amount charged in the given type of credit, or plain "BUY" when no type was
        // named.
        const std::string label = params.chargeCredit
                                      ? concat(product->chargedCreditsOfType(*params.chargeCredit))
                                      : "BUY";
        addBuyButton({.id = "btBuy",
                      .style = ContentShopStylesheet::BuyCredits,
                      .label = label,
                      .onRelease = onRelease});
    }
}

void ContentShopProductCell::buy() {
    playSound(kSFXButton1);
    // The flag comes from the same test that chose the button, so the purchase takes the route the
    // row shows.
    KWShop::shared().buy(product, product->productIsIAP());
}

}  // namespace kw::game
