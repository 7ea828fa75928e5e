/*
 * Answers from two layers: products added during this run, held in memory, and rows of the
 * database table. Lookups try the memory first and fall back on the rows. Counts follow the same
 * split, but there the choice depends on whether the product itself came from a row. Loading must
 * have finished before any other call, because rows_ is empty until then.
 */
#include "kwlibrary/commerce/KWProductsDB.h"

#include <algorithm>

#include "kwlibrary/commerce/KWCredits.h"
#include "kwlibrary/commerce/KWRemoteIAP.h"
#include "kwlibrary/core/KWDB.h"
#include "kwlibrary/core/KWTable.h"

namespace kw {

namespace {

constexpr std::string_view kPurchaseCount = "purchaseCount";

std::vector<Attribute> columns() {
    return {{"purchaseCredits", "serializable"},
            {"extraCredits", "serializable"},
            {"chargeCredits", "serializable"},
            {"productId"},
            {"consumable", "bool"},
            {"disableAnalytics", "bool"},
            {"name"},
            {std::string(kPurchaseCount), "number"}};
}

}  // namespace

void KWProductsDB::load() {
    // Comes before KWRemoteIAP is loaded, since its products are added to whichever catalogue is
    // current.
    becomeCurrent();
    KWDB::shared();
    KWCredits::shared();
    KWRemoteIAP::shared();
    rows_.emplace(columns());
}

void KWProductsDB::createDB(const std::vector<Product>& productsTable) {
    for (const Product& product : productsTable) {
        const Value row = ProductRows::rowOf(product);
        // The count is a column of the table but no part of a Product, so a new row gets it here.
        row.set(kPurchaseCount, 0);
        rows_->add(row);
    }
}

Ref<Product> KWProductsDB::getProduct(std::string_view productName) {
    const auto found = temporary_.find(productName);
    return found != temporary_.end() ? found->second : rows_->find("name", productName);
}

Ref<Product> KWProductsDB::getProductForId(std::string_view productId) {
    for (const auto& [name, product] : temporary_) {
        if (product->productId == productId) return product;
    }
    return rows_->find("productId", productId);
}

std::vector<std::string> KWProductsDB::getIAPProductsList() {
    std::vector<std::string> ids;
    for (const auto& [name, product] : temporary_) {
        if (product->productId) ids.push_back(*product->productId);
    }
    const auto storedIds = rows_->storeIds();
    // Nothing removes duplicates: an id that is in both layers can be listed twice.
    ids.insert(ids.end(), storedIds.begin(), storedIds.end());
    return ids;
}

void KWProductsDB::addNewProduct(Ref<Product> product) {
    const auto copy = make<Product>(*product);
    // The copied product gets a source record of its own too, so that it shares none with the
    // caller's product.
    copy->source = table::copy(product->source);
    temporary_[copy->name] = copy;
}

bool KWProductsDB::alreadyBoughtProduct(const Product& product) {
    return std::all_of(
        product.purchaseCredits.begin(), product.purchaseCredits.end(),
        [](const CreditEntry& entry) { return KWCredits::shared().getCredits(entry.name) != 0; });
}

int KWProductsDB::getPurchaseCount(const Product& product) {
    return rows_->holds(product) ? toCount(product.source[kPurchaseCount])
                                 : temporaryCounts_[product.name];
}

void KWProductsDB::setPurchaseCount(const Product& product, int count) {
    if (rows_->holds(product)) {
        rows_->change(product, kPurchaseCount, count);
    } else {
        temporaryCounts_[product.name] = count;
    }
}

bool KWProductsDB::saveCounts() {
    // Row changes wait until this call. It yields no result to pass on, so the answer is true
    // whenever it returns.
    rows_->saveChanges();
    return true;
}

}  // namespace kw
