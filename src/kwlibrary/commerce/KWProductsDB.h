#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/commerce/ProductCatalogue.h"
#include "kwlibrary/commerce/ProductRows.h"
#include "kwlibrary/core/KWRequire.h"

namespace kw {

/// The catalogue as the table "product" of the library's database. A game that wants it loads it
/// before the shop, in place of `KWProducts`. It cannot sell back, refund or reset a count.
class KWProductsDB : public Service<KWProductsDB>, public ProductCatalogue {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWProductsDB";

    /// Stores a row for each product, also when there is one already.
    void createDB(const std::vector<Product>& productsTable);

    Ref<Product> getProduct(std::string_view productName) override;
    Ref<Product> getProductForId(std::string_view productId) override;
    std::vector<std::string> getIAPProductsList() override;
    /// Keeps a copy for this run, which hides a row of the same name or store id.
    void addNewProduct(Ref<Product> product) override;

    /// None of its purchase credits stands at zero. Unlike `KWProducts`, it does not fall back on
    /// the count, so a product without purchase credits always counts as bought.
    bool alreadyBoughtProduct(const Product& product) override;
    /// A product without a row is counted for this run only.
    int getPurchaseCount(const Product& product) override;

private:
    void load() override;
    void setPurchaseCount(const Product& product, int count) override;
    bool saveCounts() override;

    std::optional<ProductRows> rows_;
    std::map<std::string, Ref<Product>, std::less<>> temporary_;
    std::map<std::string, int> temporaryCounts_;
};

}  // namespace kw
