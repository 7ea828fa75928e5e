/*
 * Answers questions about one product by comparing its credit lists with the balances in
 * KWCredits, and by asking the current catalogue about ownership and purchase counts. The record
 * holds neither balances nor counts, so an answer can change between calls while the product stays
 * the same.
 */
#include "kwlibrary/commerce/Product.h"

#include <algorithm>

#include "kwlibrary/commerce/KWCredits.h"
#include "kwlibrary/commerce/ProductCatalogue.h"
#include "kwlibrary/core/Diagnostics.h"

namespace kw {

namespace {

double balanceOf(const CreditEntry& entry) {
    return KWCredits::shared().getCredits(entry.name);
}

// An empty list passes, which is what makes an empty price free.
bool playerHas(const CreditList& credits) {
    return std::all_of(credits.begin(), credits.end(),
                       [](const CreditEntry& entry) { return balanceOf(entry) >= entry.amount(); });
}

// Entries of the same name are not added up: for gold 5 followed by gold 3 the result is 5.
std::optional<double> firstAmountOf(std::string_view name, const CreditList& credits) {
    for (const CreditEntry& entry : credits) {
        if (entry.name == name) return entry.amount();
    }
    return std::nullopt;
}

}  // namespace

bool Product::alreadyBoughtProduct() const {
    return productCatalogue().alreadyBoughtProduct(*this);
}

bool Product::hasEnoughChargedCredits() const {
    return chargeCredits && playerHas(*chargeCredits);
}

bool Product::hasPurchasedCredits() const {
    return playerHas(purchaseCredits);
}

bool Product::hasExtraCredits() const {
    return playerHas(extraCredits);
}

bool Product::canBuyProductWithCredits() const {
    return (consumable || !alreadyBoughtProduct()) && hasEnoughChargedCredits();
}

// An extra counts only when no purchase credit has the name: 10 as a purchase credit and 5 as an
// extra gives 10, not 15.
double Product::purchasedCreditsOfType(std::string_view type) const {
    if (const auto amount = firstAmountOf(type, purchaseCredits)) return *amount;
    return firstAmountOf(type, extraCredits).value_or(0);
}

double Product::chargedCreditsOfType(std::string_view type) const {
    return chargeCredits ? firstAmountOf(type, *chargeCredits).value_or(0) : 0;
}

std::optional<double> Product::quantityChargeCredit(std::string_view creditName) const {
    for (const CreditEntry& entry : chargeCredits.value_or(CreditList())) {
        // The check reaches the entries up to and including the match, so the order of the list
        // decides which ones are tested.
        checkIn(entry.quantity.has_value(), "KWProduct", "quantityChargeCredits",
                "no quantity found for a chargeCredit already defined");
        if (entry.name == creditName) return entry.quantity;
    }
    return std::nullopt;
}

int Product::getPurchaseCount() const {
    return productCatalogue().getPurchaseCount(*this);
}

void Product::resetPurchaseCount() const {
    productCatalogue().resetPurchaseCount(*this);
}

}  // namespace kw
