/*
 * Declares the Store that forwards to Google Play billing; it holds no state, and results come
 * back through the listeners passed to init and loadProducts.
 */
#pragma once

#include "kwlibrary/core/KWRequire.h"
#include "platform/services/Store.h"

namespace kw {

/// Sells through the Google Play billing plug-in. Without the plug-in, every operation throws.
class KWGoogleIAPv3 : public Service<KWGoogleIAPv3>, public Store {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWGoogleIAPv3";

    // Answers without looking for the plug-in, so a missing one shows only when another operation
    // throws.
    bool canMakePurchases() override { return true; }
    void init(std::string_view currentStore, TransactionListener listener) override;
    void loadProducts(const std::vector<std::string>& productList,
                      ProductsListener listener) override;
    void purchase(const std::vector<std::string>& productList) override;
    void restore() override;
    bool finishTransaction(const StoreTransaction& transaction) override;
    bool consumePurchase(const std::string& productId) override;
};

}  // namespace kw
