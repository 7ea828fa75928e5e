/*
 * Plays a store without contacting one: init copies the ids from the catalogue, and each later
 * request is answered through a listener after a random delay. A purchase goes from the delay to a
 * confirmation alert and then to report, while a restore goes from the delay straight to report.
 * The listener given to init receives all transactions, so init has to come before purchase and
 * restore.
 */
#include "kwlibrary/commerce/KWDummyStore.h"

#include "kwlibrary/commerce/ProductCatalogue.h"
#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWTimer.h"
#include "platform/base/Random.h"
#include "platform/native/Alerts.h"
#include "platform/system/Device.h"
#include "platform/time/Calendar.h"
#include "platform/time/EventLoop.h"

namespace kw {

namespace {

constexpr int kShortestDelay = 500;  // ms
constexpr int kLongestDelay = 1500;  // ms
constexpr int kBuyButton = 1;

std::string dateText() {
    const LocalDate now = toLocalDate(eventLoop().wallTime());
    // Pads all fields but the year to two digits, so minute 7 becomes 07.
    return format("%d-%.2d-%.2d %.2d:%.2d:%.2d", now.year, now.month, now.day, now.hour, now.minute,
                  now.second);
}

}  // namespace

bool KWDummyStore::canMakePurchases() {
    return configKW().debug && KWStore().dummystore;
}

void KWDummyStore::init(std::string_view /*currentStore*/, TransactionListener listener) {
    print("WARNING: using KWDummyStore");
    // A second init starts afresh, so products that have left the catalogue are dropped.
    products_.clear();
    for (const std::string& id : productCatalogue().getIAPProductsList()) {
        // A database lists the id of a malformed row, but has no product for it.
        if (const auto product = productCatalogue().getProductForId(id)) {
            products_[id] = product->consumable;
        }
    }
    listener_ = std::move(listener);
}

void KWDummyStore::loadProducts(const std::vector<std::string>& /*productList*/,
                                ProductsListener listener) {
    std::vector<StoreProduct> products;
    for (const auto& [id, isConsumable] : products_) {
        products.push_back({.productIdentifier = id,
                            .title = format("Product '%s'", id),
                            .description = "N/A",
                            .price = "0.00",
                            .localizedPrice = "R$ 12,34"});
    }
    // The list and the listener are stored in the call, since it runs after this method has
    // returned.
    afterDelay([products, listener = std::move(listener)] { listener(products); });
}

void KWDummyStore::purchase(const std::vector<std::string>& productList) {
    // Has to precede the use of front(), which is undefined for an empty list.
    checkIn(productList.size() == 1, "KWDummyStore", "purchase", "expected exactly one product");
    afterDelay([this, productId = productList.front()] { askToConfirm(productId); });
}

void KWDummyStore::restore() {
    afterDelay([this] {
        // Walks a copy, because the listener runs inside the loop and may call init, which
        // rebuilds products_.
        for (const auto& [id, isConsumable] : std::map(products_)) {
            if (!isConsumable) report(TransactionState::Restored, id);
        }
    });
}

void KWDummyStore::afterDelay(std::function<void()> call) {
    // Waits between 500 and 1500 ms, drawn anew for each call.
    delayedCall(*this, rng().between(kShortestDelay, kLongestDelay), std::move(call));
}

void KWDummyStore::askToConfirm(const std::string& productId) {
    const auto onAnswer = [this, productId](const AlertEvent& answer) {
        // The app is told that it is back before the result arrives, so the listener runs in a
        // resumed app.
        device().systemEvent.emitGuarded({.type = SystemEventType::ApplicationResume});
        // Buttons count from 1 in the order given to the alert, so "Buy" is 1. Any other index is
        // reported as cancelled.
        const bool isBought = answer.index == kBuyButton;
        report(isBought ? TransactionState::Purchased : TransactionState::Cancelled, productId);
    };
    device().systemEvent.emitGuarded({.type = SystemEventType::ApplicationSuspend});
    alerts().show({.title = "KWDummyStore",
                   .message = format("Confirm purchase for '%s'", productId),
                   .buttons = {"Buy", "Cancel"},
                   .onComplete = whileAlive(onAnswer)});
}

void KWDummyStore::report(TransactionState state, const std::string& productId) {
    // Calls a copy, because a listener that calls init would otherwise replace the function while
    // it runs.
    const TransactionListener listener = listener_;
    listener({.state = state,
              .productIdentifier = productId,
              .details = Value::record({{"date", dateText()}})});
}

}  // namespace kw
