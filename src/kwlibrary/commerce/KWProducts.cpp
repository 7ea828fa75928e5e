/*
 * Holds the products in memory by name and their counters in a table that goes to a file. Loading
 * fills the products from the configuration first, then lets KWRemoteIAP ask for more, which
 * arrive through addNewProduct. Lookups by name or store id and the list of store ids insist on
 * the configuration; the counters do not. Selling and refunding both run through takeBack, which
 * moves credits, raises a counter and saves.
 */
#include "kwlibrary/commerce/KWProducts.h"

#include <algorithm>

#include "kwlibrary/commerce/KWCredits.h"
#include "kwlibrary/commerce/KWRemoteIAP.h"
#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWTableToFile.h"
#include "platform/system/Device.h"

namespace kw {

namespace {

constexpr std::string_view kFileName = "KWProductsFile.json";
constexpr std::string_view kPurchaseCount = "purchaseCount";
constexpr std::string_view kSellingCount = "sellingCount";

}  // namespace

void KWProducts::load() {
    KWCredits::shared();
    if (const auto* config = serviceConfig<KWProductsConfig>()) {
        hasConfig_ = true;
        // The configured products go in before the remote ones are asked for, because a later
        // product replaces an earlier one of the same name.
        for (const Product& product : config->products) {
            addNewProduct(make<Product>(product));
        }
    }
    KWRemoteIAP::shared();

    counts_ = KWTableToFile::loadPlayerData(kFileName);
    device().systemEvent.listen(*this, [this](const SystemEvent& event) {
        if (event.isLeaving()) save();
    });
}

Ref<Product> KWProducts::getProduct(std::string_view productName) {
    requireConfig("getProduct");
    const auto found = products_.find(productName);
    return found == products_.end() ? nullptr : found->second;
}

Ref<Product> KWProducts::getProductForId(std::string_view productId) {
    requireConfig("getProductForId");
    for (const auto& [name, product] : products_) {
        // A product without a store id matches nothing. If two share an id, the one whose name
        // sorts first wins.
        if (product->productId == productId) return product;
    }
    return nullptr;
}

std::vector<std::string> KWProducts::getIAPProductsList() {
    requireConfig("getIAPProductsList");
    std::vector<std::string> ids;
    for (const auto& [name, product] : products_) {
        if (product->productId) ids.push_back(*product->productId);
    }
    return ids;
}

void KWProducts::addNewProduct(Ref<Product> product) {
    // The counters are kept apart under the product's name, so a replacement carries on with the
    // counts of its predecessor.
    products_[product->name] = product;
}

bool KWProducts::hasNonConsumableIAP() const {
    return std::any_of(products_.begin(), products_.end(), [](const auto& entry) {
        return entry.second->productIsIAP() && !entry.second->consumable;
    });
}

int KWProducts::getPurchaseCount(const Product& product) {
    return count(product, kPurchaseCount);
}

void KWProducts::resetPurchaseCount(const Product& product) {
    setPurchaseCount(product, 0);
    save();
}

void KWProducts::sellProduct(const Product& product) {
    takeBack(product, {});
}

void KWProducts::refundProduct(const Product& product) {
    takeBack(product, product.extraCredits);
}

void KWProducts::setPurchaseCount(const Product& product, int count) {
    setCount(product, kPurchaseCount, count);
}

bool KWProducts::saveCounts() {
    return KWTableToFile::write(counts_, kFileName);
}

void KWProducts::requireConfig(std::string_view operation) const {
    // Products added later do not make up for a missing configuration: the flag is set only in
    // load.
    checkIn(hasConfig_, "KWProduct", operation, "KWProductsConfig not found!");
}

void KWProducts::takeBack(const Product& product, const CreditList& alsoTaken) {
    // Works on a copy, as the product's own list must not grow by the extra credits of a refund.
    CreditList taken = product.purchaseCredits;
    taken.insert(taken.end(), alsoTaken.begin(), alsoTaken.end());
    moveCredits(taken, product.chargeCredits.value_or(CreditList()));
    // Refunds count here too, so one sale and one refund make 2. The purchase count is left as it
    // is.
    setCount(product, kSellingCount, count(product, kSellingCount) + 1);
    save();
}

int KWProducts::count(const Product& product, std::string_view counter) const {
    return toCount(counts_[product.name][counter]);
}

void KWProducts::setCount(const Product& product, std::string_view counter, int value) {
    // A counter can only be set inside a table, so the first one creates the product's record.
    // Later ones join it: a purchaseCount of 3 survives the setting of sellingCount.
    if (!counts_[product.name].isTable()) counts_.set(product.name, Value::record());
    counts_[product.name].set(counter, value);
}

}  // namespace kw
