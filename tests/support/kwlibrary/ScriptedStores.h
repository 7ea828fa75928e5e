#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "kwlibrary/KWNatives/KWNAmazonIAP.h"
#include "kwlibrary/KWNatives/KWNAppTracker.h"
#include "platform/base/Format.h"
#include "platform/services/Store.h"
#include "support/platform/AddPlugin.h"

/// Stores that do nothing by themselves. Each notes what it is asked, as "purchase id" and the
/// like, and keeps the listeners, through which the test answers.
namespace kw::test {

// Inherited beside the interface that a double implements. The data is public for the test and the
// helpers are protected for the doubles.
struct StoreScript {
    std::vector<std::string> calls;
    // Holds the listener of the latest product request; a new request replaces it.
    ProductsListener answerProducts;
    TransactionListener deliver;

protected:
    // Appends each id after a space, so "consume" with ids "a" and "b" is noted as "consume a b",
    // and a call without ids as the bare word.
    void note(std::string call, const std::vector<std::string>& ids = {}) {
        for (const std::string& id : ids) {
            call += " " + id;
        }
        calls.push_back(std::move(call));
    }

    // The product ids are not passed on to here, so a test sees that products were requested, but
    // not which.
    void noteProductRequest(ProductsListener listener) {
        note("load");
        answerProducts = std::move(listener);
    }

    // Reports success in every case, so a test of a failed finish needs a different double.
    bool noteFinish(const StoreTransaction& transaction) {
        note("finish", {transaction.productIdentifier});
        return true;
    }
};

class ScriptedBilling : public GoogleBilling, public StoreScript {
public:
    // Leaves no line in `calls`, unlike the `init` of ScriptedStoreService.
    void init(TransactionListener listener) override { deliver = std::move(listener); }
    void loadProducts(const std::vector<std::string>&, ProductsListener listener) override {
        noteProductRequest(std::move(listener));
    }
    void purchase(const std::string& id) override { note("purchase", {id}); }
    void restore() override { note("restore"); }
    bool finishTransaction(const StoreTransaction& done) override { return noteFinish(done); }
    void consumePurchase(const std::vector<std::string>& ids) override { note("consume", ids); }
};

class ScriptedStoreService : public StoreService, public StoreScript {
public:
    // Only `canMakePurchases` looks at this: a purchase made while it is false is still noted.
    bool isOpen = true;

    bool canMakePurchases() override { return isOpen; }
    void init(std::string_view currentStore, TransactionListener listener) override {
        note(concat("init ", currentStore));
        deliver = std::move(listener);
    }
    void loadProducts(const std::vector<std::string>&, ProductsListener listener) override {
        noteProductRequest(std::move(listener));
    }
    void purchase(const std::vector<std::string>& ids) override { note("purchase", ids); }
    void restore() override { note("restore"); }
    bool finishTransaction(const StoreTransaction& done) override { return noteFinish(done); }
};

class ScriptedAmazon : public KWNAmazonIAP, public StoreScript {
public:
    // Purchases are answered through this and not through the inherited `deliver`, which `init`
    // leaves unset here.
    std::function<void(const AmazonPurchase&)> report;

    void init(std::function<void(const AmazonPurchase&)> onPurchase) override {
        report = std::move(onPurchase);
    }
    void loadItems(const std::vector<std::string>&, ProductsListener listener) override {
        noteProductRequest(std::move(listener));
    }
    void purchase(const std::string& id) override { note("purchase", {id}); }
    void restore() override { note("restore"); }
};

class ScriptedAppTracker : public KWNAppTracker {
public:
    std::vector<std::string> calls;
    bool isBroken = false;

    void init(std::string_view developerKey, std::string_view appId) override {
        calls.push_back(concat("init ", developerKey, " ", appId));
    }
    bool logPurchase(std::string_view id, double price, std::string_view currency) override {
        // Throws before the line is added, so a failed purchase leaves nothing in `calls`.
        if (isBroken) throw std::runtime_error("offline");
        calls.push_back(concat("purchase ", id, " ", price, " ", currency));
        return true;
    }
};

}  // namespace kw::test
