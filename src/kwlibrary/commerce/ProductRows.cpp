/*
 * Keeps products as rows of one table and hands out each well-formed row as a single shared
 * Product, cached by row id. A change goes into the cached product's source and marks its id, and
 * saveChanges later writes the marked rows. That has to happen before the exit event closes the
 * store.
 */
#include "kwlibrary/commerce/ProductRows.h"

#include "kwlibrary/commerce/ProductCatalogue.h"
#include "kwlibrary/core/KWDB.h"
#include "platform/system/Device.h"

namespace kw {

namespace {

Value toList(const CreditList& credits) {
    Value list = Value::list();
    for (const auto& [name, quantity] : credits) {
        list.append(Value::record({{"name", name}, {"quantity", quantity}}));
    }
    return list;
}

}  // namespace

ProductRows::ProductRows(std::vector<Attribute> columns)
    : class_{.table = "product", .attributes = std::move(columns)}, store_(KWDB::fileName) {
    store_.createTable(class_);
    device().systemEvent.listen(*this, [this](const SystemEvent& event) {
        if (event.type == SystemEventType::ApplicationExit) store_.close();
    });
}

Value ProductRows::rowOf(const Product& product) {
    // A product without a price gets an empty Value here, not an empty list, so that reading the
    // row back does not make it free.
    return Value::record(
        {{"name", product.name},
         {"purchaseCredits", toList(product.purchaseCredits)},
         {"extraCredits", toList(product.extraCredits)},
         {"chargeCredits", product.chargeCredits ? toList(*product.chargeCredits) : Value()},
         {"productId", product.productId},
         {"consumable", product.consumable},
         {"disableAnalytics", product.disableAnalytics}});
}

void ProductRows::add(const Value& row) {
    store_.create(class_, row);
}

Ref<Product> ProductRows::find(std::string_view column, std::string_view value) {
    const Value row = store_.findFirst(class_, column, value);
    if (row.isNothing()) return nullptr;

    // A cached product wins over the row just read, which keeps changes that are not saved yet. A
    // malformed row leaves null here and is parsed again next time.
    Ref<Product>& product = found_[row["id"]];
    if (!product) {
        product = ProductCatalogue::addProductFunctions(row["name"].text().value_or(""), row);
    }
    return product;
}

std::vector<std::string> ProductRows::storeIds() {
    std::vector<std::string> ids;
    for (const Value& row : store_.findWhere(class_, "productId <> ?", {""})) {
        ids.push_back(row["productId"].toString());
    }
    return ids;
}

bool ProductRows::holds(const Product& product) const {
    const auto entry = found_.find(product.source["id"]);
    return entry != found_.end() && entry->second.get() == &product;
}

// Call this only for a product that passes holds: saveChanges looks the id up with at, which
// throws for one that was never cached.
void ProductRows::change(const Product& product, std::string_view column, const Value& value) {
    product.source.set(column, value);
    changed_.insert(product.source["id"]);
}

void ProductRows::saveChanges() {
    // An id is erased only after its row has been saved, so an error leaves it and those behind it
    // for the next call.
    for (auto id = changed_.begin(); id != changed_.end(); id = changed_.erase(id)) {
        store_.save(class_, found_.at(*id)->source);
    }
}

}  // namespace kw
