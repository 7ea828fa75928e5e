#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/core/KWRequire.h"
#include "platform/services/Store.h"

namespace kw {

/// Carries the store id, whether it counts as a restore, and the transaction's identifier. The
/// listener answers with its `Grant` as a payload.
inline constexpr std::string_view kNotificationTransactionComplete =
    "NotificationTransactionComplete";
/// Carries the store id, or nothing when no purchase could be started.
inline constexpr std::string_view kNotificationTransactionCancelled =
    "NotificationTransactionCancelled";
inline constexpr std::string_view kNotificationLoadedOnlineProducts =
    "NotificationLoadedOnlineProducts";

/// The store's products by store id.
using OnlineProductList = std::map<std::string, StoreProduct, std::less<>>;

/// The game's one connection to a store, used by the shop alone. It turns what the store reports
/// into notifications, and finishes a purchase only when the shop has its grant on the disk.
class KWShopTransaction : public Service<KWShopTransaction> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWShopTransaction";

    /// Starts the build's store. Runs as the module loads, and after each refused request.
    void init();
    bool isIAPEnabled() const { return !currentStore_.empty(); }

    /// Ignored while an earlier request is waiting for its answer.
    void loadOnlineProducts(const std::vector<std::string>& iAPProductsList);
    /// Gives up waiting, so that the list can be asked for again. A late answer still counts.
    void stopWaitingForOnlineProducts() { isLoadingProducts_ = false; }
    /// Absent until the store has answered.
    const std::optional<OnlineProductList>& getOnlineProductsList() const {
        return onlineProductList_;
    }

    /// False when the store refuses at once, of which the player and the shop have been told.
    bool purchaseProductById(const std::string& productId);
    bool restorePurchases();
    void consumePurchase(const std::string& productId);

    /// While set, a purchase counts as a restore, and its price is not logged.
    void setLogAsRestore(bool isRestore) { logsAsRestore_ = isRestore; }

private:
    void load() override;
    void usePlatformStore();
    void startAdapter();
    bool isStoreOpen(std::string_view apology);

    void onProductsLoaded(const std::vector<StoreProduct>& products);
    void onTransaction(const StoreTransaction& transaction);
    void complete(const StoreTransaction& transaction);
    void reportFailure(const StoreTransaction& transaction);
    void logPurchase(const std::string& productId);

    /// Null when the platform's own store is needed and there is none.
    Ref<Store> adapter_;
    std::string currentStore_;
    std::optional<OnlineProductList> onlineProductList_;
    bool isLoadingProducts_ = false;
    bool logsAsRestore_ = false;
};

}  // namespace kw
