#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Value.h"
#include "platform/system/Plugins.h"

namespace kw {

/// What a store says about something that it sells.
struct StoreProduct {
    std::string productIdentifier;
    std::string title;
    std::string description;
    Value price;
    /// The price as the player reads it, in their own currency.
    std::optional<std::string> localizedPrice;
    /// Millionths of the currency's unit, as a number or a numeric text. Only Google gives it.
    Value priceAmountMicros;
    std::string priceCurrencyCode;
};

enum class TransactionState { Purchased, Restored, Failed, Cancelled, Consumed, Other };

/// Values of `StoreTransaction::errorType`.
inline constexpr int kStoreErrorAlreadyOwned = 7;
inline constexpr int kStoreErrorUserCancelled = -1005;

struct StoreTransaction {
    TransactionState state = TransactionState::Other;
    std::string productIdentifier;
    /// The same at every delivery of one purchase. Empty in a store that never delivers twice.
    std::string identifier;
    bool isError = false;
    int errorType = 0;
    std::string errorString;
    /// A record of whatever else the store attaches, which comes back to it untouched.
    Value details;
};

using TransactionListener = std::function<void(const StoreTransaction&)>;
using ProductsListener = std::function<void(const std::vector<StoreProduct>&)>;

/// What it takes to sell through a store.
class Store {
public:
    virtual ~Store() = default;

    virtual bool canMakePurchases() = 0;
    /// Starts the store, or starts it again. `listener` hears of every transaction from now on,
    /// beginning with those that an earlier run left unfinished.
    virtual void init(std::string_view currentStore, TransactionListener listener) = 0;
    virtual void loadProducts(const std::vector<std::string>& productList,
                              ProductsListener listener) = 0;
    virtual void purchase(const std::vector<std::string>& productList) = 0;
    /// Has everything that the player owns reported again.
    virtual void restore() = 0;
    /// Says that the transaction has been dealt with. True once the store is sure never to deliver
    /// it again.
    virtual bool finishTransaction(const StoreTransaction& transaction) = 0;
    /// Uses up a purchase so that it can be made again; a `Consumed` transaction follows. False in
    /// a store that has no such step.
    virtual bool consumePurchase(const std::string& /*productId*/) { return false; }
};

/// The platform's own store service.
class StoreService : public Plugin, public Store {
public:
    static constexpr std::string_view kPluginName = "store";
};

/// The Google Play billing plug-in, version 3.
class GoogleBilling : public Plugin {
public:
    static constexpr std::string_view kPluginName = "googleBilling";

    virtual void init(TransactionListener listener) = 0;
    virtual void loadProducts(const std::vector<std::string>& productList,
                              ProductsListener listener) = 0;
    virtual void purchase(const std::string& productId) = 0;
    virtual void restore() = 0;
    /// See `Store::finishTransaction`.
    virtual bool finishTransaction(const StoreTransaction& transaction) = 0;
    virtual void consumePurchase(const std::vector<std::string>& productList) = 0;
};

}  // namespace kw
