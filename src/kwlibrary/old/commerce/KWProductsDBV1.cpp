#include "kwlibrary/old/commerce/KWProductsDBV1.h"

#include "kwlibrary/commerce/KWCredits.h"
#include "kwlibrary/commerce/KWProducts.h"
#include "kwlibrary/commerce/KWRemoteIAP.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWDB.h"

namespace kw::old {

namespace {

std::vector<Attribute> columns() {
    return {{"purchaseCredits", "serializable"},
            {"chargeCredits", "serializable"},
            {"productId"},
            {"consumable", "bool"},
            {"disableAnalytics", "bool"},
            {"name"}};
}

/// The remote product list is written for later catalogues too, and may use their fields.
Ref<Product> withoutLaterFields(Ref<Product> product) {
    product->extraCredits.clear();
    product->limitRestore = false;
    return product;
}

}  // namespace

void KWProductsDBV1::load() {
    serviceConfig<KWProductsConfig>();
    KWDB::shared();
    KWCredits::shared();
    KWRemoteIAP::shared();
    rows_.emplace(columns());
    becomeCurrent();
}

void KWProductsDBV1::createDB(const std::vector<Product>& productsTable) {
    for (const Product& product : productsTable) {
        rows_->add(ProductRows::rowOf(product));
    }
}

Ref<Product> KWProductsDBV1::getProduct(std::string_view productName) {
    const auto& products = runtimeProducts().byName;
    const auto found = products.find(productName);
    return found != products.end() ? withoutLaterFields(found->second)
                                   : rows_->find("name", productName);
}

Ref<Product> KWProductsDBV1::getProductForId(std::string_view productId) {
    for (const auto& [name, product] : runtimeProducts().byName) {
        if (product->productId == productId) return withoutLaterFields(product);
    }
    return rows_->find("productId", productId);
}

std::vector<std::string> KWProductsDBV1::getIAPProductsList() {
    return rows_->storeIds();
}

void KWProductsDBV1::addNewProduct(Ref<Product> product) {
    runtimeProducts().byName[product->name] = product;
}

bool KWProductsDBV1::alreadyBoughtProduct(const Product& product) {
    if (product.consumable) return false;
    return product.purchaseCredits.empty() || ProductCatalogue::alreadyBoughtProduct(product);
}

int KWProductsDBV1::getPurchaseCount(const Product& product) {
    return alreadyBoughtProduct(product) ? 1 : 0;
}

void KWProductsDBV1::setPurchaseCount(const Product& product, int /*count*/) {
    if (!rows_->holds(product)) return;
    const Value row = ProductRows::rowOf(product);
    for (const Attribute& column : columns()) {
        rows_->change(product, column.name, row[column.name]);
    }
}

bool KWProductsDBV1::saveCounts() {
    rows_->saveChanges();
    return true;
}

RuntimeProducts& KWProductsDBV1::runtimeProducts() {
    constexpr std::string_view kPath = RuntimeProducts::kModulePath;
    auto* defined = modules().isDefined(kPath) ? require<RuntimeProducts>(kPath) : nullptr;
    return defined ? *defined : ownProducts_;
}

}  // namespace kw::old
