/*
 * Hands each store operation to the Google Play billing plug-in, which does the work and calls the
 * listeners. The plug-in is looked up anew for every call and nothing is kept here between calls.
 */
#include "kwlibrary/commerce/KWGoogleIAPv3.h"

#include <stdexcept>

namespace kw {

namespace {

Ref<GoogleBilling> billing() {
    auto plugin = plugins().find<GoogleBilling>(GoogleBilling::kPluginName);
    // A plain exception, because on a desktop this is routine and needs no stack trace.
    if (!plugin) throw std::runtime_error("the billing plug-in is missing");
    return plugin;
}

}  // namespace

void KWGoogleIAPv3::init(std::string_view /*currentStore*/, TransactionListener listener) {
    billing()->init(std::move(listener));
}

void KWGoogleIAPv3::loadProducts(const std::vector<std::string>& productList,
                                 ProductsListener listener) {
    billing()->loadProducts(productList, std::move(listener));
}

void KWGoogleIAPv3::purchase(const std::vector<std::string>& productList) {
    // Each id becomes a purchase of its own. An empty list never looks for the plug-in, so it does
    // not throw.
    for (const std::string& productId : productList) {
        billing()->purchase(productId);
    }
}

void KWGoogleIAPv3::restore() {
    billing()->restore();
}

bool KWGoogleIAPv3::finishTransaction(const StoreTransaction& transaction) {
    return billing()->finishTransaction(transaction);
}

bool KWGoogleIAPv3::consumePurchase(const std::string& productId) {
    // The plug-in takes a list, here of one id. The result says only that the request was passed
    // on.
    billing()->consumePurchase({productId});
    return true;
}

}  // namespace kw
