/*
 * Defines the abstract interface for buying through Amazon's store: purchases come back through
 * the callback given to `init`, product details through the listener passed to `loadItems`.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Store.h"

namespace kw {

// A record may also describe a purchase that did not happen, so check `status` before relying on
// the rest.
struct AmazonPurchase {
    std::string requestId;
    std::string userId;
    std::string purchaseToken;
    std::string prodId;
    std::string status;  ///< "SUCCESSFUL", "ALREADY_ENTITLED", or why there was no purchase.
};

/// Purchases through the Amazon store.
class KWNAmazonIAP : public Plugin {
public:
    static constexpr std::string_view kPluginName = "KWNAmazonIAP";

    virtual void init(std::function<void(const AmazonPurchase&)> onPurchase) = 0;
    virtual void loadItems(const std::vector<std::string>& productList,
                           ProductsListener listener) = 0;
    virtual void purchase(const std::string& productId) = 0;
    virtual void restore() = 0;
};

}  // namespace kw
