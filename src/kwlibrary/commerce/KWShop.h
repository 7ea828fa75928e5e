#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kwlibrary/commerce/Product.h"
#include "kwlibrary/core/KWNotification.h"
#include "kwlibrary/core/KWTimer.h"

namespace kw {

// Each of these carries the product; see `productOf`.
inline constexpr std::string_view kNotificationDidBuy = "ShopNotificationDidBuy";
inline constexpr std::string_view kNotificationDidNotBuy = "ShopNotificationDidNotBuy";
inline constexpr std::string_view kNotificationProductNotAvailable =
    "ShopNotificationProductNotAvailable";
inline constexpr std::string_view kNotificationWillBuyIAP = "ShopNotificationWillBuyIAP";
inline constexpr std::string_view kNotificationDidSell = "ShopNotificationDidSell";
inline constexpr std::string_view kNotificationDidRefund = "ShopNotificationDidRefund";

/// The product that a shop notification is about. Null only when a purchase failed without one.
Ref<Product> productOf(const Notification& notification);

/// What the store offers when a purchase with credits finds too few.
struct StoreOffer {
    /// The name of the product to offer. Absent: the product that was asked for.
    std::optional<std::string> offerIAP;
    std::optional<std::string> offerMSG;
};

struct BuyOptions {
    StoreOffer offer;
    /// Keeps the activity indicator off during a store purchase.
    bool blockInterface = false;
};

/// The one place where the game sells. Every outcome is announced by a notification.
class KWShop : public Service<KWShop>, private TimerControls {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWShop";

    /// Buys through the store when `isIAP`, else with credits. `product` may be null, which the
    /// player is told.
    void buy(Ref<Product> product, bool isIAP, const BuyOptions& options = {});
    /// Buys with credits, without asking whether the product is already owned.
    void buyWithCredits(Ref<Product> product, const StoreOffer& offer = {});

    /// Asks the player whether to buy the product through the store.
    void displayIAPOffer(Ref<Product> product, std::optional<std::string> message = {},
                         std::optional<std::string> title = {});
    /// Asks the player whether to buy the product with credits.
    void displayCreditsOffer(Ref<Product> product, std::optional<std::string> message = {},
                             std::optional<std::string> title = {}, StoreOffer offer = {});

    /// These do nothing unless the player still has the credits that they would take back.
    void sellWithCredits(const Ref<Product>& product);
    void refundWithCredits(const Ref<Product>& product);
    /// Grants the product's credits, and neither charges, counts nor announces.
    void unlockProduct(const Ref<Product>& product);

    /// Has the store report what the player owns; each product arrives as a purchase.
    void restore();

    /// Absent until the store's list has arrived, which asking sets in motion.
    std::optional<std::string> getLocalizedIAPPrice(const Product& product);
    std::optional<std::string> getLocalizedIAPPrice(std::string_view productId);

    /// Sends the events of a completed store transaction.
    void logIAPPurchase(std::string_view productId, bool isRestore);

private:
    void load() override { init(); }
    void init();

    void buyFromStore(const Ref<Product>& product, bool blockInterface);
    void waitForProductList(const Ref<Product>& product);
    void onProductListLoaded();
    Value onTransactionComplete(const Notification& notification);
    void onTransactionCancelled(const Notification& notification);

    /// The product whose store purchase waits for the product list.
    Ref<Product> pendingProduct_;
};

}  // namespace kw
