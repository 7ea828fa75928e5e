#include "kwlibrary/commerce/KWProductsDB.h"

#include "kwlibrary/commerce/KWCredits.h"
#include "kwlibrary/commerce/KWRemoteIAP.h"
#include "kwlibrary/core/KWDB.h"
#include "kwlibrary/core/KWTable.h"
#include "platform/system/Device.h"

namespace kw {

namespace {

constexpr std::string_view kPurchaseCount = "purchaseCount";

StoredClass productClass() {
    return {.table = "product",
            .attributes = {{"purchaseCredits", "serializable"},
                           {"extraCredits", "serializable"},
                           {"chargeCredits", "serializable"},
                           {"productId"},
                           {"consumable", "bool"},
                           {"disableAnalytics", "bool"},
                           {"name"},
                           {std::string(kPurchaseCount), "number"}}};
}

Value toList(const CreditList& credits) {
    Value list = Value::list();
    for (const auto& [name, quantity] : credits) {
        list.append(Value::record({{"name", name}, {"quantity", quantity}}));
    }
    return list;
}

Value toRow(const Product& product) {
    return Value::record(
        {{"name", product.name},
         {"purchaseCredits", toList(product.purchaseCredits)},
         {"extraCredits", toList(product.extraCredits)},
         {"chargeCredits", product.chargeCredits ? toList(*product.chargeCredits) : Value()},
         {"productId", product.productId},
         {"consumable", product.consumable},
         {"disableAnalytics", product.disableAnalytics},
         {kPurchaseCount, 0}});
}

}  // namespace

void KWProductsDB::load() {
    becomeCurrent();
    KWDB::shared();
    KWCredits::shared();
    KWRemoteIAP::shared();

    store_.emplace(KWDB::fileName);
    store_->createTable(productClass());
    device().systemEvent.listen(*this, [this](const SystemEvent& event) {
        if (event.type == SystemEventType::ApplicationExit) store_->close();
    });
}

void KWProductsDB::createDB(const std::vector<Product>& productsTable) {
    for (const Product& product : productsTable) {
        store_->create(productClass(), toRow(product));
    }
}

Ref<Product> KWProductsDB::getProduct(std::string_view productName) {
    const auto found = temporary_.find(productName);
    return found != temporary_.end() ? found->second : findStored("name", productName);
}

Ref<Product> KWProductsDB::getProductForId(std::string_view productId) {
    for (const auto& [name, product] : temporary_) {
        if (product->productId == productId) return product;
    }
    return findStored("productId", productId);
}

std::vector<std::string> KWProductsDB::getIAPProductsList() {
    std::vector<std::string> ids;
    for (const auto& [name, product] : temporary_) {
        if (product->productId) ids.push_back(*product->productId);
    }
    for (const Value& row : store_->findWhere(productClass(), "productId <> ?", {""})) {
        ids.push_back(row["productId"].toString());
    }
    return ids;
}

void KWProductsDB::addNewProduct(Ref<Product> product) {
    const auto copy = make<Product>(*product);
    copy->source = table::copy(product->source);
    temporary_[copy->name] = copy;
}

int KWProductsDB::getPurchaseCount(const Product& product) {
    const StoredProduct* entry = storedEntryOf(product);
    return entry ? entry->row[kPurchaseCount].integer().value_or(0)
                 : temporaryCounts_[product.name];
}

void KWProductsDB::setPurchaseCount(const Product& product, int count) {
    if (StoredProduct* entry = storedEntryOf(product)) {
        entry->row.set(kPurchaseCount, count);
        entry->hasUnsavedCount = true;
    } else {
        temporaryCounts_[product.name] = count;
    }
}

bool KWProductsDB::saveCounts() {
    for (auto& [id, entry] : stored_) {
        if (entry.hasUnsavedCount) store_->save(productClass(), entry.row);
        entry.hasUnsavedCount = false;
    }
    return true;
}

Ref<Product> KWProductsDB::findStored(std::string_view attribute, std::string_view value) {
    const Value row = store_->findFirst(productClass(), attribute, value);
    if (row.isNothing()) return nullptr;

    StoredProduct& entry = stored_[row["id"]];
    if (!entry.product) entry = {addProductFunctions(row["name"].text().value_or(""), row), row};
    return entry.product;
}

KWProductsDB::StoredProduct* KWProductsDB::storedEntryOf(const Product& product) {
    for (auto& [id, entry] : stored_) {
        if (entry.product.get() == &product) return &entry;
    }
    return nullptr;
}

}  // namespace kw
