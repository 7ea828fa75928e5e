#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Store.h"

namespace kw {

/// The store of a machine that has no billing. Everything is free and the player is told so, but
/// in every other way it keeps a real store's promises: a purchase is in the ledger before anyone
/// hears of it, and is delivered at each launch until it has been finished.
class LocalStore : public StoreService {
public:
    /// In the documents directory.
    static constexpr std::string_view kLedgerFile = "LocalStoreLedger.json";
    /// The button that confirms a purchase.
    static constexpr std::string_view kConfirmLabel = "Get";

    /// False while the ledger cannot be read, since it must not be written then.
    bool canMakePurchases() override { return loadLedger(); }
    void init(std::string_view currentStore, TransactionListener listener) override;
    void loadProducts(const std::vector<std::string>& productList,
                      ProductsListener listener) override;
    void purchase(const std::vector<std::string>& productList) override;
    void restore() override;
    bool finishTransaction(const StoreTransaction& transaction) override;
    bool consumePurchase(const std::string& productId) override;

private:
    /// Something that the player owns. Consuming it strikes it out.
    struct Purchase {
        std::string id;
        std::string productId;
        bool isFinished = false;
    };

    static std::optional<std::vector<Purchase>> parseLedger(std::string_view text);
    bool loadLedger();
    bool saveLedger();
    Purchase* findPurchase(std::string_view id);

    void askToConfirm(const std::string& productId);
    void recordPurchase(const std::string& productId);
    bool refuseIfOwned(const std::string& productId);

    void later(std::function<void()> call);
    void report(StoreTransaction transaction);
    void reportPurchase(const std::string& id, bool isRestoring);

    TransactionListener listener_;
    std::vector<Purchase> ledger_;
    bool isLedgerLoaded_ = false;
    bool hasUnsavedChanges_ = false;
};

}  // namespace kw
