#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Value.h"

namespace kw {

struct CreditEntry {
    std::string name;
    std::optional<double> quantity;

    /// What the entry moves: one, when it names no quantity.
    double amount() const { return quantity.value_or(1); }
};

using CreditList = std::vector<CreditEntry>;

/// Something that the game sells. The catalogue hands out its own records, so two products are
/// the same when their pointers are.
struct Product {
    std::string name;
    /// Granted by a purchase; taken back by a sale or a refund.
    CreditList purchaseCredits;
    /// A bonus granted with them, which only a refund takes back.
    CreditList extraCredits;
    /// The price in credits. Absent: not sold for credits. Empty: free.
    std::optional<CreditList> chargeCredits;
    /// The store's id for it. Absent: not sold in the store.
    std::optional<std::string> productId;
    bool consumable = false;
    /// Buying it with credits sends no event.
    bool disableAnalytics = false;
    /// A non-consumable is granted only once, however often the store reports it.
    bool limitRestore = false;
    /// The record that the product was read from, with any fields that mean nothing here.
    Value source;

    bool productIsIAP() const { return productId.has_value(); }
    bool productIsCreditPurchaseable() const { return chargeCredits.has_value(); }

    /// As the catalogue sees it: see `ProductCatalogue::alreadyBoughtProduct`.
    bool alreadyBoughtProduct() const;
    /// The player can pay its price in credits.
    bool hasEnoughChargedCredits() const;
    /// The player still has all of its purchase credits, or of its extra credits.
    bool hasPurchasedCredits() const;
    bool hasExtraCredits() const;
    /// The player can pay, and does not own it already unless it is consumable.
    bool canBuyProductWithCredits() const;

    /// How much of a credit it grants (as a purchase credit, else as an extra) or costs; or 0.
    double purchasedCreditsOfType(std::string_view type) const;
    double chargedCreditsOfType(std::string_view type) const;
    /// Like `chargedCreditsOfType`, but absent in place of 0, and strict about missing quantities.
    std::optional<double> quantityChargeCredit(std::string_view creditName) const;

    int getPurchaseCount() const;
    void resetPurchaseCount() const;
};

}  // namespace kw
