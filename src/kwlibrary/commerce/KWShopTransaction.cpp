/*
 * Connects the game to one store adapter and passes its reports to the shop as notifications.
 * Loading picks the adapter and starts it with a callback; product lists return through
 * `onProductsLoaded` and transactions through `onTransaction`. A completed transaction is
 * announced, and the `Grant` that a listener returns decides whether it is logged and finished.
 * Finishing has to follow a saved grant, because an unfinished transaction is delivered again.
 * Requests to buy or restore first pass `isStoreOpen`, which on refusal tells the player and the
 * shop and restarts the adapter.
 */
#include "kwlibrary/commerce/KWShopTransaction.h"

#include <exception>

#include "kwlibrary/KWPluginWrappers/KWAppTracker.h"
#include "kwlibrary/commerce/KWAmazonIAP.h"
#include "kwlibrary/commerce/KWCredits.h"
#include "kwlibrary/commerce/KWDummyStore.h"
#include "kwlibrary/commerce/KWGoogleIAPv3.h"
#include "kwlibrary/commerce/ProductCatalogue.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWDevices.h"
#include "kwlibrary/core/KWNotification.h"
#include "kwlibrary/core/KWTimer.h"
#include "kwlibrary/core/Payload.h"
#include "kwlibrary/services/KWAnalytics.h"
#include "platform/base/Console.h"
#include "platform/native/ActivityIndicator.h"
#include "platform/native/Alerts.h"

namespace kw {

namespace {

constexpr double kFailureNoticeDelay = 100;  // ms
constexpr double kMicrosPerUnit = 1'000'000;

struct Price {
    double amount = 0;
    std::string currencyCode;
};

/// Runs `call`, and gives the message of the error that it throws, if it does.
std::optional<std::string> errorOf(const std::function<void()>& call) {
    // Only errors derived from `std::exception` become a message; others pass on to the caller.
    try {
        call();
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

void showAlert(std::string title, std::string message) {
    alerts().show({.title = std::move(title), .message = std::move(message), .buttons = {"OK"}});
}

void postCancelled(const Value& productId) {
    KWNotification::shared().notify(kNotificationTransactionCancelled, {productId});
}

std::string chooseStore() {
    const StoreFlags& flags = KWStore();
    // The flags add up as 0 or 1, so google and amazon together give 2 and fail the first check,
    // and none gives 0 and fails the second.
    const int enabled = flags.apple + flags.google + flags.amazon;
    check(enabled <= 1, "ERROR : KWShopTransaction - Multiple stores enabled!");
    check(enabled == 1, "ERROR : KWShopTransaction - No stores enabled!");
    if (flags.apple) return "apple";
    return flags.google ? "google" : "amazon";
}

// With the apple flag the purchase is logged with amount 0 in USD, without reading the store's
// price. For google the price comes in millionths: 1990000 becomes 1.99. Otherwise, or when the
// text is not a number, there is no price and `logPurchase` sends nothing.
std::optional<Price> priceToLog(const StoreProduct& product) {
    if (KWStore().apple) return Price{0, "USD"};
    if (!KWStore().google) return std::nullopt;
    const auto micros = textToNumber(product.priceAmountMicros.toString());
    if (!micros) return std::nullopt;
    return Price{*micros / kMicrosPerUnit, product.priceCurrencyCode};
}

}  // namespace

void KWShopTransaction::load() {
    check(require<KWConfig>(KWConfig::kModulePath) != nullptr,
          "ERROR : KWShopTransaction - KWStore not found!");
    const StoreFlags& flags = KWStore();
    check(flags.apple || flags.google || flags.amazon,
          "ERROR : KWShopTransaction - KWStore not configured!");

    productCatalogue();
    KWAnalytics::shared();
    // Selling does not depend on attribution, so one that fails to start is only printed.
    require(KWAppTracker::kModulePath);

    // The dummy store needs the debug setting as well as its own flag. It replaces only the
    // adapter: `chooseStore` still demands exactly one real store flag.
    if (configKW().debug && flags.dummystore) {
        adapter_ = refTo(KWDummyStore::shared());
    } else if (flags.amazon) {
        adapter_ = refTo(KWAmazonIAP::shared());
    } else if (flags.google) {
        adapter_ = refTo(KWGoogleIAPv3::shared());
    } else {
        usePlatformStore();
    }
    init();
}

void KWShopTransaction::init() {
    // Set before the adapter starts, so `isIAPEnabled` says that the build names a store, not that
    // the adapter came up.
    currentStore_ = chooseStore();
    auto error = errorOf([this] { startAdapter(); });
    // Only google has a fallback: the platform's own store is tried once in its place. An error
    // that remains is printed, and the game goes on.
    if (error && KWStore().google) {
        KWAnalytics::shared().sendErrorHit("Could't load Google IAP v3: " + *error);
        usePlatformStore();
        error = errorOf([this] { startAdapter(); });
    }
    if (error) print("WARNING : KWShopTransaction : init - ", *error);
}

void KWShopTransaction::usePlatformStore() {
    adapter_ = plugins().find<StoreService>(StoreService::kPluginName);
}

void KWShopTransaction::startAdapter() {
    // Having no adapter is not an error here. `loadOnlineProducts` and `isStoreOpen` test for it
    // again.
    if (adapter_) adapter_->init(currentStore_, whileAlive(&KWShopTransaction::onTransaction));
}

void KWShopTransaction::loadOnlineProducts(const std::vector<std::string>& iAPProductsList) {
    // The caller of a dropped request loses nothing, as the answer to the earlier one is announced
    // to all listeners.
    if (isLoadingProducts_ || !adapter_) return;
    adapter_->loadProducts(iAPProductsList, whileAlive(&KWShopTransaction::onProductsLoaded));
    isLoadingProducts_ = true;
}

void KWShopTransaction::onProductsLoaded(const std::vector<StoreProduct>& products) {
    isLoadingProducts_ = false;
    // Replaces the former list, and makes it present even when `products` is empty. The shop
    // relies on the difference: with an empty list a product is not available, with an absent one
    // it waits.
    onlineProductList_.emplace();
    for (const StoreProduct& product : products) {
        (*onlineProductList_)[product.productIdentifier] = product;
    }
    KWNotification::shared().notify(kNotificationLoadedOnlineProducts);
}

bool KWShopTransaction::purchaseProductById(const std::string& productId) {
    if (!isStoreOpen("Store purchases are currently not available, please try again later")) {
        return false;
    }
    adapter_->purchase({productId});
    // True means only that the request was handed over; the result comes through `onTransaction`.
    return true;
}

bool KWShopTransaction::restorePurchases() {
    if (!isStoreOpen(
            "Restoring your purchases is currently not available, please try again later")) {
        return false;
    }
    adapter_->restore();
    return true;
}

bool KWShopTransaction::isStoreOpen(std::string_view apology) {
    if (adapter_ && adapter_->canMakePurchases()) return true;
    showAlert("Store Alert", std::string(apology));
    // Sent without an id, so the shop announces the failure with a null product.
    postCancelled({});
    // Starts the store again so that a later request may succeed; this one is still refused.
    init();
    return false;
}

void KWShopTransaction::consumePurchase(const std::string& productId) {
    // If the store declines, no Consumed state can be counted on to hide the indicator that the
    // shop left on.
    if (!adapter_ || !adapter_->consumePurchase(productId)) activityIndicator().setVisible(false);
}

void KWShopTransaction::onTransaction(const StoreTransaction& transaction) {
    const TransactionState state = transaction.state;
    if (state == TransactionState::Purchased || state == TransactionState::Restored) {
        return complete(transaction);
    }

    // Failures are explained to the player only on iOS or with google. Elsewhere a failed
    // transaction marked `isError` becomes a plain cancellation, with no alert.
    if (state == TransactionState::Failed && (platform().ios || KWStore().google)) {
        reportFailure(transaction);
    } else if (state == TransactionState::Cancelled || transaction.isError) {
        postCancelled(transaction.productIdentifier);
    } else if (state == TransactionState::Consumed) {
        activityIndicator().setVisible(false);
    }
    // The states handled here grant nothing, so they are finished without waiting for an answer.
    // Purchases and restores returned above, as `complete` finishes them only under a condition.
    adapter_->finishTransaction(transaction);
}

void KWShopTransaction::complete(const StoreTransaction& transaction) {
    // A plain purchase also counts as a restore while the shop has restore logging switched on.
    const bool isRestore = transaction.state == TransactionState::Restored || logsAsRestore_;
    const auto answers = KWNotification::shared().notify(
        kNotificationTransactionComplete,
        {transaction.productIdentifier, isRestore, transaction.identifier});

    // This stands when no listener answers with a `Grant`, as for a product that the catalogue
    // does not know; the transaction is then finished. If several answer, the last one counts.
    Grant grant{.isSaved = true};
    for (const Value& answer : answers) {
        if (const auto answered = fromPayload<Grant>(answer)) grant = *answered;
    }
    if (!isRestore && !grant.isRepeat && !grant.hasFailed) {
        logPurchase(transaction.productIdentifier);
    }

    // Left unfinished, it is delivered again, and its receipt keeps it from being granted twice.
    if (grant.isSaved && adapter_->finishTransaction(transaction)) {
        // Closed only after the store has accepted the finish, since the receipt is needed for as
        // long as the transaction can come again.
        KWCredits::shared().closeReceipt(transaction.identifier);
    }
}

void KWShopTransaction::reportFailure(const StoreTransaction& transaction) {
    // The id is copied because the call runs after this method has returned, when `transaction`
    // may be gone.
    delayedCall(*this, kFailureNoticeDelay,
                [productId = transaction.productIdentifier] { postCancelled(productId); });

    // Error types are looked at only for google; with other stores the 0 leads to the general
    // alert. A player who cancelled gets no alert, but the cancellation is still posted.
    const int googleError = KWStore().google ? transaction.errorType : 0;
    if (googleError == kStoreErrorAlreadyOwned) {
        showAlert(
            "You already own this item!",
            "You already own this item! Use the restore purchase button to download it again.");
    } else if (googleError != kStoreErrorUserCancelled) {
        showAlert("Transaction failed", transaction.errorString);
    }
}

void KWShopTransaction::logPurchase(const std::string& productId) {
    // The price is known only from the store's list, so a product bought without being listed is
    // not logged.
    if (!onlineProductList_ || !onlineProductList_->contains(productId)) return;
    const auto price = priceToLog(onlineProductList_->at(productId));
    if (!price) return;

    KWAnalytics& analytics = KWAnalytics::shared();
    // Each service is run on its own, so that a failure in the first is reported and the second
    // still gets the purchase.
    const auto logOn = [&](std::string_view service, const std::function<void()>& log) {
        if (const auto error = errorOf(log)) {
            analytics.sendErrorHit(format("Could't log purchase on %s: %s", service, *error));
        }
    };
    logOn("AppsFlyer", [&] {
        KWAppTracker::shared().logPurchase(productId, price->amount, price->currencyCode);
    });
    logOn("GA", [&] { analytics.sendPurchaseHit(productId, price->amount, price->currencyCode); });
}

}  // namespace kw
