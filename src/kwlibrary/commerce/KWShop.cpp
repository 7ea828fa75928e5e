/*
 * Sells products for credits or through the store and announces outcomes by notification. A
 * purchase with credits is settled within the call. A store purchase is only started here: its
 * result comes back later as a transaction notification, whose handler grants the product and
 * answers with the grant. If the store's list has not arrived, one product is parked until the
 * list or a timeout comes. Two named timers and the shared activity indicator span these steps, so
 * the handlers that end a purchase also stop or hide what an earlier step started.
 */
#include "kwlibrary/commerce/KWShop.h"

#include "kwlibrary/commerce/KWCredits.h"
#include "kwlibrary/commerce/KWShopTransaction.h"
#include "kwlibrary/commerce/ProductCatalogue.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/Payload.h"
#include "kwlibrary/services/KWAnalytics.h"
#include "platform/base/Console.h"
#include "platform/native/ActivityIndicator.h"
#include "platform/native/Alerts.h"

namespace kw {

namespace {

// Used separately for the product list and for the transaction, so a purchase that has to wait for
// both can take up to 180 s before it is given up.
constexpr double kStoreTimeout = 90'000;   // ms
constexpr double kRestorePeriod = 10'000;  // ms
constexpr std::string_view kLoadingProductsTimer = "loadingProductsTimer";
constexpr std::string_view kPurchaseTransactionTimer = "purchaseTransactionTimer";
// Button indices count from 1, so this is "Yes, please!", the second button in `showOffer`.
// Reordering those buttons means changing this too.
constexpr int kAcceptButton = 2;

KWShopTransaction& store() {
    return KWShopTransaction::shared();
}

// Can be called freely, since the store drops a request while an earlier one is still waiting.
void requestProductList() {
    store().loadOnlineProducts(productCatalogue().getIAPProductsList());
}

void post(std::string_view notification, const Ref<Product>& product) {
    KWNotification::shared().notify(notification, {toPayload(product)});
}

void sendEvent(std::string_view category, std::string_view action, std::string_view label) {
    KWAnalytics::shared().sendEventHit(category, action, label);
}

// `product` may be null, when a store request was refused or its id is not in the catalogue.
void endNotBought(const Ref<Product>& product) {
    activityIndicator().setVisible(false);
    post(kNotificationDidNotBuy, product);
}

// The notification goes out when the alert completes, whichever way it is closed, so listeners
// hear of it only after the player has seen the message. The lambda holds its own reference to the
// product until then.
void endNotAvailable(const Ref<Product>& product) {
    activityIndicator().setVisible(false);
    alerts().show({.title = "Error",
                   .message = "Product not available",
                   .buttons = {"OK"},
                   .onComplete = [product](const AlertEvent&) {
                       post(kNotificationProductNotAvailable, product);
                   }});
}

// Unlike `endNotAvailable`, this posts at once and does not wait for the alert to be answered.
void refuse(const Ref<Product>& product, std::string title, std::string message) {
    alerts().show({.title = std::move(title), .message = std::move(message), .buttons = {"OK"}});
    endNotBought(product);
}

/// `onAnswer` is not called for an offer that is dismissed without a button.
void showOffer(std::string title, std::string message,
               std::function<void(bool isAccepted)> onAnswer) {
    alerts().show({.title = std::move(title),
                   .message = std::move(message),
                   .buttons = {"Maybe later...", "Yes, please!"},
                   .onComplete = [onAnswer = std::move(onAnswer)](const AlertEvent& event) {
                       if (event.action != AlertAction::Clicked) return;
                       onAnswer(event.index == kAcceptButton);
                   }});
}

/// Grants and announces what the store reports as bought.
Grant grantFromStore(const Ref<Product>& product, std::string_view transactionId) {
    // A `limitRestore` product that already has a purchase count is not granted a second time.
    // `isSaved` is set all the same, so that the transaction gets finished and is not delivered
    // again. If a receipt exists for this id, the transaction has been here before, and
    // `grantTransaction` decides.
    if (!product->consumable && product->limitRestore && product->getPurchaseCount() > 0 &&
        !KWCredits::shared().findReceipt(transactionId)) {
        print("KWShop :: WARNING :: Purchasing non consumable item more than once");
        return {.isSaved = true};
    }
    // Not guarded here: an error has to reach `onTransactionComplete`, which then leaves the
    // transaction unfinished.
    const Grant grant = productCatalogue().grantTransaction(*product, transactionId);
    // A screen that fails over the news must not keep the purchase from being settled.
    if (!grant.isRepeat) guarded([&] { post(kNotificationDidBuy, product); });
    return grant;
}

// A missing value reads as an empty one, so a notification with too few values is handled like one
// with unset values.
Value argument(const Notification& notification, std::size_t index) {
    return index < notification.values.size() ? notification.values[index] : Value();
}

}  // namespace

Ref<Product> productOf(const Notification& notification) {
    return fromPayload<Product>(notification.payload());
}

void KWShop::init() {
    productCatalogue();
    store();

    KWNotification& center = KWNotification::shared();
    center.registerListener(kNotificationTransactionComplete, *this,
                            &KWShop::onTransactionComplete);
    center.registerListener(kNotificationTransactionCancelled, *this,
                            &KWShop::onTransactionCancelled);
    center.registerListener(kNotificationLoadedOnlineProducts, *this, &KWShop::onProductListLoaded);
    // Asked last, so that `onProductListLoaded` is already registered when the answer comes.
    requestProductList();
}

void KWShop::buy(Ref<Product> product, bool isIAP, const BuyOptions& options) {
    if (!product) return endNotAvailable(nullptr);
    // Only non-consumables are tested for ownership, and before the routes part, so the test
    // covers both credits and the store.
    if (!product->consumable && product->alreadyBoughtProduct()) {
        return refuse(product, "Attention", "You already bought this item.");
    }
    if (isIAP) return buyFromStore(product, options.blockInterface);
    buyWithCredits(product, options.offer);
}

void KWShop::buyWithCredits(Ref<Product> product, const StoreOffer& offer) {
    if (!product) return endNotAvailable(nullptr);
    if (product->hasEnoughChargedCredits()) {
        productCatalogue().buyProduct(*product);
        if (!product->disableAnalytics) sendEvent("KW-Product", "Virtual Purchase", product->name);
        return post(kNotificationDidBuy, product);
    }

    // If this gives no product, or one that the store does not sell, the player gets the plain
    // refusal below and no offer.
    const auto offered = offer.offerIAP ? productCatalogue().getProduct(*offer.offerIAP) : product;
    if (offered && offered->productIsIAP() && store().isIAPEnabled()) {
        return displayIAPOffer(offered, offer.offerMSG);
    }
    refuse(product, "Oops!", "Not enough credits to make purchase.");
}

void KWShop::buyFromStore(const Ref<Product>& product, bool blockInterface) {
    // Has to come first, as `productId` is dereferenced on the next line.
    if (!product->productId || !store().isIAPEnabled()) return endNotAvailable(product);
    const std::string productId = *product->productId;
    post(kNotificationWillBuyIAP, product);
    sendEvent("KW-In App Purchase", "Request", productId);

    const auto& listed = store().getOnlineProductsList();
    // There are three cases. A listed product, or any product when the list is bypassed, is bought
    // now. A product missing from a list that has arrived is not available. With no list yet, the
    // product is parked and comes back through `onProductListLoaded`.
    if (KWStore().bypassOnlineProducts || (listed && listed->contains(productId))) {
        // On false, the store has already posted a cancellation, and `onTransactionCancelled` has
        // turned it into `kNotificationDidNotBuy`. Posting here would announce the failure twice.
        if (!store().purchaseProductById(productId)) return;
        // If the store stays silent, listeners are told that nothing was bought. A transaction
        // that arrives after that is still granted, because `onTransactionComplete` does not
        // depend on the timer.
        startTimer(kPurchaseTransactionTimer, kStoreTimeout, [product] { endNotBought(product); });
    } else if (listed) {
        return endNotAvailable(product);
    } else {
        waitForProductList(product);
    }
    // Reached only while a purchase is under way or parked; the branches that have already ended
    // return before this.
    if (!blockInterface) activityIndicator().setVisible(true);
}

void KWShop::waitForProductList(const Ref<Product>& product) {
    // There is a single slot, so a newer request takes the place of an older one.
    pendingProduct_ = product;
    requestProductList();
    startTimer(kLoadingProductsTimer, kStoreTimeout, [this] {
        // Without this the store would still count the old request as waiting and ignore new ones.
        store().stopWaitingForOnlineProducts();
        // Emptying the slot keeps a late list from starting a purchase that the player has been
        // told is not available.
        endNotAvailable(std::exchange(pendingProduct_, nullptr));
    });
}

void KWShop::onProductListLoaded() {
    stopTimer(kLoadingProductsTimer);
    // The slot is empty when the list was requested at start-up or for a price. The list is
    // present by now, so `buyFromStore` cannot park the product again.
    if (const auto product = std::exchange(pendingProduct_, nullptr)) buyFromStore(product, false);
}

void KWShop::displayIAPOffer(Ref<Product> product, std::optional<std::string> message,
                             std::optional<std::string> title) {
    if (!product) return endNotAvailable(nullptr);
    showOffer(title.value_or("Oops!"),
              message.value_or("Not enough credits, would you like to buy this item?"),
              whileAlive([this, product](bool isAccepted) {
                  sendEvent("KW-IAP Offer", isAccepted ? "Accepted" : "Refused", product->name);
                  // Goes straight to the store route, so the ownership test in `buy` is not made
                  // here.
                  isAccepted ? buyFromStore(product, false) : endNotBought(product);
              }));
}

void KWShop::displayCreditsOffer(Ref<Product> product, std::optional<std::string> message,
                                 std::optional<std::string> title, StoreOffer offer) {
    if (!product) return endNotAvailable(nullptr);
    showOffer(title.value_or("Oops! None left."), message.value_or("Would you like to buy one?"),
              whileAlive([this, product, offer = std::move(offer)](bool isAccepted) {
                  sendEvent("KW-Credits Offer", isAccepted ? "Accept" : "Refuse", product->name);
                  // If the credits do not suffice, accepting can lead on to a second question, the
                  // store offer.
                  isAccepted ? buyWithCredits(product, offer) : endNotBought(product);
              }));
}

void KWShop::sellWithCredits(const Ref<Product>& product) {
    if (!product || !product->hasPurchasedCredits()) return;
    productCatalogue().sellProduct(*product);
    post(kNotificationDidSell, product);
}

void KWShop::refundWithCredits(const Ref<Product>& product) {
    if (!product || !product->hasPurchasedCredits() || !product->hasExtraCredits()) return;
    productCatalogue().refundProduct(*product);
    post(kNotificationDidRefund, product);
}

void KWShop::unlockProduct(const Ref<Product>& product) {
    if (product) ProductCatalogue::purchaseCreditsForProduct(*product);
}

// Owned products come back one by one as transactions, with no closing event used here, so a fixed
// 10 s stands for the whole restore. During that time even a transaction reported as a plain
// purchase is logged as a restore. On false the player has already been told.
void KWShop::restore() {
    if (!store().restorePurchases()) return;
    const auto setRestoreMode = [](bool isOn) {
        activityIndicator().setVisible(isOn);
        store().setLogAsRestore(isOn);
    };
    setRestoreMode(true);
    delayedCall(*this, kRestorePeriod, [setRestoreMode] { setRestoreMode(false); });
}

std::optional<std::string> KWShop::getLocalizedIAPPrice(const Product& product) {
    return product.productId ? getLocalizedIAPPrice(*product.productId) : std::nullopt;
}

std::optional<std::string> KWShop::getLocalizedIAPPrice(std::string_view productId) {
    const auto& listed = store().getOnlineProductsList();
    if (!listed) {
        requestProductList();
        return std::nullopt;
    }
    // The map compares with `std::less<>`, so the view is looked up without building a string.
    const auto entry = listed->find(productId);
    return entry == listed->end() ? std::nullopt : entry->second.localizedPrice;
}

// The first event answers the "Request" that `buyFromStore` sent in the same category. The second
// counts the sale beside the "Virtual Purchase" of `buyWithCredits`.
void KWShop::logIAPPurchase(std::string_view productId, bool isRestore) {
    sendEvent("KW-In App Purchase", isRestore ? "Restore" : "Purchase", productId);
    sendEvent("KW-Product", "IAP", productId);
}

// The returned `Grant` tells `KWShopTransaction::complete` whether to log and finish the
// transaction. Restores and redelivered transactions arrive here too, so no purchase need have
// been started beforehand.
Value KWShop::onTransactionComplete(const Notification& notification) {
    const std::string productId = argument(notification, 0).text().value_or("");
    const bool isRestore = argument(notification, 1).isSet();
    const std::string transactionId = argument(notification, 2).text().value_or("");
    stopTimer(kPurchaseTransactionTimer);

    const Ref<Product> product = productCatalogue().getProductForId(productId);
    if (!product) {
        print("KWShop :: WARNING :: The store reported the unknown product ", productId);
        activityIndicator().setVisible(false);
        return {};
    }

    Grant grant;
    if (!guarded([&] { grant = grantFromStore(product, transactionId); })) {
        // Left unfinished, the transaction comes again, and may be granted once the credits can
        // take it. Until then the screen that waits for it must hear that nothing was bought.
        endNotBought(product);
        return toPayload(make<Grant>(Grant{.hasFailed = true}));
    }
    // A saved consumable leaves the indicator on until the store reports it consumed or declines
    // to consume it. One that is not saved is not consumed.
    if (product->consumable && grant.isSaved) {
        store().consumePurchase(productId);
    } else {
        activityIndicator().setVisible(false);
    }
    // Repeats are skipped so that a redelivered transaction counts once. The guard keeps a failing
    // analytics call from costing the answer below.
    if (!grant.isRepeat) guarded([&] { logIAPPurchase(productId, isRestore); });
    return toPayload(make<Grant>(grant));
}

void KWShop::onTransactionCancelled(const Notification& notification) {
    // Stopped first, or the timeout would later announce the same failure again.
    stopTimer(kPurchaseTransactionTimer);
    const auto productId = notification.payload().text();
    endNotBought(productId ? productCatalogue().getProductForId(*productId) : nullptr);
}

}  // namespace kw
