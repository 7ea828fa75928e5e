/*
 * Declares the catalogue that keeps its products in memory and only their counters on disk.
 * Products are found by name, and counters are stored under the same name, so renaming a product
 * separates it from its counts.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/commerce/ProductCatalogue.h"
#include "kwlibrary/core/KWRequire.h"

namespace kw {

struct KWProductsConfig {
    static constexpr std::string_view kConfigName = "KWProductsConfig";

    // Each is copied at load, so the catalogue does not hand out the configuration's own objects.
    std::vector<Product> products;
};

/// The catalogue that starts from the game's configuration, and counts purchases and sales in
/// "KWProductsFile.json".
class KWProducts : public Service<KWProducts>, public ProductCatalogue {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWProducts";

    Ref<Product> getProduct(std::string_view productName) override;
    Ref<Product> getProductForId(std::string_view productId) override;
    std::vector<std::string> getIAPProductsList() override;
    void addNewProduct(Ref<Product> product) override;
    bool hasNonConsumableIAP() const;

    int getPurchaseCount(const Product& product) override;
    void resetPurchaseCount(const Product& product) override;
    void sellProduct(const Product& product) override;
    void refundProduct(const Product& product) override;

private:
    void load() override;
    void setPurchaseCount(const Product& product, int count) override;
    bool saveCounts() override;

    void requireConfig(std::string_view operation) const;
    // The common part of selling and refunding, which differ only in `alsoTaken`: empty for a
    // sale, the extra credits for a refund.
    void takeBack(const Product& product, const CreditList& alsoTaken);
    int count(const Product& product, std::string_view counter) const;
    void setCount(const Product& product, std::string_view counter, int value);

    bool hasConfig_ = false;
    // By product name. A null entry must never be added, since the searches dereference each one.
    std::map<std::string, Ref<Product>, std::less<>> products_;
    // A record for each counted product, with its counters inside.
    Value counts_;
};

using KWProductManager = KWProducts;

}  // namespace kw
