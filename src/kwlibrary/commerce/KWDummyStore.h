#pragma once

#include <functional>
#include <map>

#include "kwlibrary/core/KWRequire.h"
#include "platform/services/Store.h"

namespace kw {

/// The test store of debug builds. It takes its time as a real one does, sends the app to the
/// background for each purchase, and restores every non-consumable, bought or not.
class KWDummyStore : public Service<KWDummyStore>, public Store {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWDummyStore";

    bool canMakePurchases() override;
    void init(std::string_view currentStore, TransactionListener listener) override;
    /// Answers with the catalogue's store products, whichever are asked for.
    void loadProducts(const std::vector<std::string>& productList,
                      ProductsListener listener) override;
    void purchase(const std::vector<std::string>& productList) override;
    void restore() override;
    bool finishTransaction(const StoreTransaction& /*transaction*/) override { return true; }

private:
    void afterDelay(std::function<void()> call);
    void askToConfirm(const std::string& productId);
    void report(TransactionState state, const std::string& productId);

    TransactionListener listener_;
    /// Whether each store id is consumable.
    std::map<std::string, bool> products_;
};

}  // namespace kw
