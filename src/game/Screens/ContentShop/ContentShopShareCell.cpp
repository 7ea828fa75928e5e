#include "game/Screens/ContentShop/ContentShopShareCell.h"

#include "game/Screens/ContentShop/ContentShopStylesheet.h"
#include "kwlibrary/commerce/KWShop.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/social/KWFB.h"

namespace kw::game {

namespace {

constexpr double kDescriptionX = -20;

/// Tells whether the shop granted the product, which it says only by its notification.
bool buyForPost(const Ref<Product>& product) {
    bool isGranted = false;
    Object purchase;
    KWNotification& center = KWNotification::shared();
    center.registerListener(kNotificationDidBuy, purchase, [&](const Notification& note) {
        isGranted |= productOf(note) == product;
    });
    KWShop::shared().buy(product, /*isIAP=*/false);
    if (isGranted) center.notify(kDidBuyFacebookNotification);
    return isGranted;
}

}  // namespace

ContentShopShareCell::ContentShopShareCell(const Params& params)
    : ShopRow(params,
              {.plate = ContentShopStylesheet::SharePlate(), .descriptionCenterX = kDescriptionX}) {
    addBuyButton({.id = "btShare",
                  .style = ContentShopStylesheet::BuyFacebook,
                  .onRelease = whileAlive(&ContentShopShareCell::buyFacebookButtonEvent)});
}

void ContentShopShareCell::buyFacebookButtonEvent() {
    buyButton->setEnabled(false);
    // The player has earned the product even if the shop has been closed in the meantime.
    const auto reward = [product = product, row = Weak(this)](const SocialResult& result) {
        const bool isGranted = !result.isError && buyForPost(product);
        if (row) row->onShareEnded(isGranted);
    };
    KWFB::shared().postToWall(
        {.requestParams = feedParams(serviceConfigOrDefault<KWFBConfig>().shareInfo),
         .callback = reward});
}

void ContentShopShareCell::onShareEnded(bool isGranted) {
    buyButton->setEnabled(!isGranted);
    update();
}

}  // namespace kw::game
