#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/commerce/ProductCatalogue.h"
#include "kwlibrary/commerce/ProductRows.h"
#include "kwlibrary/core/KWRequire.h"

namespace kw::old {

/// The products that live in memory only, by name. A game may define some as this module.
struct RuntimeProducts {
    static constexpr std::string_view kModulePath = "configKWProducts";

    std::map<std::string, Ref<Product>, std::less<>> byName;
};

/// The first catalogue in the library's database, which takes the place of `KWProducts` as it
/// loads. It counts no purchases and knows no extra credits: the balances alone say what is owned.
/// A runtime product hides a row of the same name or store id.
class KWProductsDBV1 : public Service<KWProductsDBV1>, public ProductCatalogue {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.old.KWProductsDB-v1";

    /// Stores a row for each product, also when there is one already.
    void createDB(const std::vector<Product>& productsTable);

    Ref<Product> getProduct(std::string_view productName) override;
    Ref<Product> getProductForId(std::string_view productId) override;
    /// Of the rows only.
    std::vector<std::string> getIAPProductsList() override;
    /// Keeps the record itself as a runtime product. A lookup clears its `extraCredits` and
    /// `limitRestore`.
    void addNewProduct(Ref<Product> product) override;

    /// Never for a consumable; always for any other product without purchase credits.
    bool alreadyBoughtProduct(const Product& product) override;
    /// 1 for a product that is already bought, else 0.
    int getPurchaseCount(const Product& product) override;

private:
    void load() override;
    // With no count to keep, these two write the row of a bought product back.
    void setPurchaseCount(const Product& product, int count) override;
    bool saveCounts() override;

    RuntimeProducts& runtimeProducts();

    std::optional<ProductRows> rows_;
    /// Serves a game that has defined none.
    RuntimeProducts ownProducts_;
};

}  // namespace kw::old
