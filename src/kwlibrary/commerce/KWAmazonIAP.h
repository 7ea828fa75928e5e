#pragma once

#include "kwlibrary/KWNatives/KWNAmazonIAP.h"
#include "kwlibrary/core/KWRequire.h"

namespace kw {

/// Sells through the Amazon plug-in, whose restores arrive as purchases. Without the plug-in,
/// every operation does nothing.
class KWAmazonIAP : public Service<KWAmazonIAP>, public Store {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWAmazonIAP";

    bool canMakePurchases() override { return plugin_ != nullptr; }
    void init(TransactionListener listener);
    void init(std::string_view currentStore, TransactionListener listener) override;
    void loadProducts(const std::vector<std::string>& productList,
                      ProductsListener listener) override;
    /// Buys only the last of the list.
    void purchase(const std::vector<std::string>& productList) override;
    void restore() override;
    bool finishTransaction(const StoreTransaction& /*transaction*/) override { return true; }

private:
    void load() override;

    Ref<KWNAmazonIAP> plugin_;
};

}  // namespace kw
