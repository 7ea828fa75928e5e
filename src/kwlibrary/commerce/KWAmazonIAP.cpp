/*
 * Adapts the native Amazon purchase plugin to the store interface. load looks for the plugin, and
 * init hands it a callback that turns each purchase into a StoreTransaction for the listener.
 * Without the plugin, every later call does nothing and no listener is called.
 */
#include "kwlibrary/commerce/KWAmazonIAP.h"

#include "kwlibrary/KWNatives/NativePlugin.h"

namespace kw {

namespace {

StoreTransaction toTransaction(const AmazonPurchase& purchase) {
    // An item the player already owns counts as purchased. Every other status, failures included,
    // becomes Cancelled.
    const bool isOwned = purchase.status == "SUCCESSFUL" || purchase.status == "ALREADY_ENTITLED";
    return {.state = isOwned ? TransactionState::Purchased : TransactionState::Cancelled,
            .productIdentifier = purchase.prodId,
            .details = Value::record({{"requestId", purchase.requestId},
                                      {"userId", purchase.userId},
                                      {"purchaseToken", purchase.purchaseToken}})};
}

}  // namespace

void KWAmazonIAP::load() {
    plugin_ = findNativePlugin<KWNAmazonIAP>();
}

void KWAmazonIAP::init(TransactionListener listener) {
    if (!plugin_) return;
    plugin_->init([listener = std::move(listener)](const AmazonPurchase& purchase) {
        listener(toTransaction(purchase));
    });
}

void KWAmazonIAP::init(std::string_view /*currentStore*/, TransactionListener listener) {
    init(std::move(listener));
}

void KWAmazonIAP::loadProducts(const std::vector<std::string>& productList,
                               ProductsListener listener) {
    if (plugin_) plugin_->loadItems(productList, std::move(listener));
}

void KWAmazonIAP::purchase(const std::vector<std::string>& productList) {
    // Buys only the last product listed: "a", "b" buys "b". The empty test is needed because
    // back() on an empty vector is undefined.
    if (plugin_ && !productList.empty()) plugin_->purchase(productList.back());
}

void KWAmazonIAP::restore() {
    if (plugin_) plugin_->restore();
}

}  // namespace kw
