/*
 * Reads product records and carries out purchases against the balances in KWCredits, leaving the
 * storage of counts to subclasses. A purchase happens in memory first: the credits move, then the
 * count goes up, and only then does save write the credits, followed by the counts. A store
 * transaction takes the same path but leaves a receipt with its purchase number, by which a later
 * delivery is recognised and an interrupted count repaired. The catalogue in use is shared through
 * one weak pointer.
 */
#include "kwlibrary/commerce/ProductCatalogue.h"

#include <algorithm>
#include <cmath>

#include "kwlibrary/commerce/KWCredits.h"
#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/core/KWTableToFile.h"
#include "platform/base/Facilities.h"

namespace kw {

namespace {

/// Named by its path, because that catalogue stands on this file.
constexpr std::string_view kDefaultCataloguePath = "kwlibrary.KWProducts";

// Far beyond any game's needs, and low enough that adding up never overflows.
constexpr int kLargestCount = 1'000'000'000;
// A double holds whole numbers exactly up to 2^53, about 9e15, so amounts within this limit lose
// nothing.
constexpr double kLargestQuantity = 1e15;

// The weak pointer does not keep the catalogue alive; once that is gone, productCatalogue falls
// back to the default path.
struct CurrentCatalogue : Object {
    Weak<ProductCatalogue> catalogue;
};

bool isAbsentOr(Value::Type type, const Value& value) {
    return value.isNothing() || value.type() == type;
}

/// An absent list is an empty one; a malformed one gives nothing.
std::optional<CreditList> parseCredits(const Value& list) {
    if (!list.isNothing() && !KWTableToFile::isList(list)) return std::nullopt;
    CreditList credits;
    for (const auto& [position, entry] : list.entries()) {
        const auto name = entry["name"].text();
        if (!name || !isAbsentOr(Value::Type::Number, entry["quantity"])) return std::nullopt;
        credits.push_back({*name, entry["quantity"].number()});
        // The test uses amount(), so a missing quantity is taken as 1, and a negative one is held
        // to the same size as a positive one.
        if (std::abs(credits.back().amount()) > kLargestQuantity) return std::nullopt;
    }
    return credits;
}

// A credit named in both lists appears twice and is granted twice: 10 as a purchase credit and 5
// as an extra add 15.
CreditList allGrantedBy(const Product& product) {
    CreditList credits = product.purchaseCredits;
    credits.insert(credits.end(), product.extraCredits.begin(), product.extraCredits.end());
    return credits;
}

[[noreturn]] void failUnsupported(std::string_view operation) {
    failIn("KWProduct", operation, "not offered by this catalogue");
}

}  // namespace

Ref<Product> ProductCatalogue::addProductFunctions(std::string_view name, const Value& record) {
    const auto purchaseCredits = parseCredits(record["purchaseCredits"]);
    const auto extraCredits = parseCredits(record["extraCredits"]);
    // An absent price comes back from parseCredits as an empty list, which would mean free. The
    // field is therefore looked at again when the product is made, to keep the two apart.
    const auto chargeCredits = parseCredits(record["chargeCredits"]);
    const auto isFlag = [&](const char* key) { return isAbsentOr(Value::Type::Flag, record[key]); };
    const bool isSound = KWTableToFile::isRecord(record) && purchaseCredits && extraCredits &&
                         chargeCredits && isAbsentOr(Value::Type::Text, record["productId"]) &&
                         isFlag("consumable") && isFlag("disableAnalytics") &&
                         isFlag("limitRestore");
    if (!isSound) return nullptr;

    return make<Product>(
        Product{.name = std::string(name),
                .purchaseCredits = *purchaseCredits,
                .extraCredits = *extraCredits,
                .chargeCredits = record["chargeCredits"].isNothing() ? std::nullopt : chargeCredits,
                .productId = record["productId"].text(),
                .consumable = record["consumable"].isSet(),
                .disableAnalytics = record["disableAnalytics"].isSet(),
                .limitRestore = record["limitRestore"].isSet(),
                .source = record});
}

void ProductCatalogue::buyProduct(const Product& product, bool fromIAP) {
    applyPurchase(product, fromIAP);
    save();
}

Grant ProductCatalogue::grantTransaction(const Product& product, std::string_view transactionId) {
    KWCredits& credits = KWCredits::shared();
    const auto receipt = credits.findReceipt(transactionId);
    // What is not used up may come again under the same id, as a restore.
    const bool isRepeat =
        receipt || (product.consumable && credits.wasReceiptClosed(transactionId));

    // With a receipt for purchase 3 and a count of 2, the count becomes 3. A count of 5 stays at
    // 5, so a late repeat never lowers it.
    if (receipt) {
        // The earlier delivery may have been cut off between the credits and the count.
        setPurchaseCount(product, std::max(*receipt, getPurchaseCount(product)));
    } else if (!isRepeat) {
        const int purchaseNumber = applyPurchase(product, true);
        if (!transactionId.empty()) credits.addReceipt(transactionId, purchaseNumber);
    }
    // A repeat saves as well, so a transaction whose first save failed can still be reported as
    // saved on a later delivery.
    return {.isRepeat = isRepeat, .isSaved = save()};
}

int ProductCatalogue::applyPurchase(const Product& product, bool fromIAP) {
    const int count = getPurchaseCount(product) + 1;
    const bool isCharged = !fromIAP && product.chargeCredits;
    // The credits move before the count is set, so an error in moveCredits leaves the count as it
    // was.
    moveCredits(isCharged ? *product.chargeCredits : CreditList(), allGrantedBy(product));
    setPurchaseCount(product, count);
    return count;
}

void ProductCatalogue::purchaseCreditsForProduct(const Product& product) {
    moveCredits({}, allGrantedBy(product));
    KWCredits::shared().saveCredits();
}

void ProductCatalogue::chargeCreditsForProduct(const Product& product) {
    moveCredits(product.chargeCredits.value_or(CreditList()), {});
    KWCredits::shared().saveCredits();
}

// The balances decide when there are purchase credits: if one of them has been spent down to zero,
// the product no longer counts as bought, even with a purchase count above zero.
bool ProductCatalogue::alreadyBoughtProduct(const Product& product) {
    const CreditList& credits = product.purchaseCredits;
    if (credits.empty()) return getPurchaseCount(product) > 0;
    return std::all_of(credits.begin(), credits.end(), [](const CreditEntry& entry) {
        return KWCredits::shared().getCredits(entry.name) != 0;
    });
}

void ProductCatalogue::resetPurchaseCount(const Product& /*product*/) {
    failUnsupported("resetPurchaseCount");
}

void ProductCatalogue::sellProduct(const Product& /*product*/) {
    failUnsupported("sellProduct");
}

void ProductCatalogue::refundProduct(const Product& /*product*/) {
    failUnsupported("refundProduct");
}

void ProductCatalogue::becomeCurrent() {
    facility<CurrentCatalogue>().catalogue = this;
}

void ProductCatalogue::moveCredits(const CreditList& taken, const CreditList& given) {
    KWCredits& credits = KWCredits::shared();
    // The first pass moves nothing. It finds a balance that cannot be changed before any has been.
    for (const double share : {0, 1}) {
        // For a price of 50, the first pass removes 0 and the second removes 50.
        for (const CreditEntry& entry : taken) {
            credits.removeCredits(entry.name, share * entry.amount(), true);
        }
        for (const CreditEntry& entry : given) {
            credits.addCredits(entry.name, share * entry.amount(), true);
        }
    }
}

bool ProductCatalogue::save() {
    KWCredits& credits = KWCredits::shared();
    // The order of the operands matters: a failed write of the credits skips saveCounts, while
    // credits without changes skip only their own write.
    return (!credits.hasUnsavedChanges() || credits.saveCredits()) && saveCounts();
}

int ProductCatalogue::toCount(const Value& stored) {
    // A value that yields no integer gives 0, and so does -4. The upper bound leaves room in an
    // int for the next purchase to add 1.
    return std::clamp(stored.integer().value_or(0), 0, kLargestCount);
}

ProductCatalogue& productCatalogue() {
    const Weak<ProductCatalogue>& current = facility<CurrentCatalogue>().catalogue;
    if (current) return *current;
    // The cast to a reference throws std::bad_cast if the module at that path is not a
    // ProductCatalogue.
    return dynamic_cast<ProductCatalogue&>(*modules().oldRequire(kDefaultCataloguePath));
}

}  // namespace kw
