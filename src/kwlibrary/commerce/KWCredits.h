#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "kwlibrary/core/KWRequire.h"
#include "platform/base/Value.h"

namespace kw {

struct KWCreditsConfig {
    static constexpr std::string_view kConfigName = "KWCreditsConfig";

    /// The balance that a credit starts with, by name.
    std::map<std::string, double> startingBalances;
};

/// What the player owns, as named balances in "KWCreditsFile.json". Every change saves the file
/// unless `notSave` says otherwise; it is also saved on suspend and on exit.
class KWCredits : public Service<KWCredits> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWCredits";

    /// Gives the credits that have no balance yet their starting one. Runs as the module loads.
    void init();

    /// 0 for a credit that was never set.
    double getCredits(std::string_view name) const;
    void setCredits(std::string_view name, double quantity, bool notSave = false);
    /// These give the new balance, which has no lower bound.
    double addCredits(std::string_view name, double quantity = 1, bool notSave = false);
    double removeCredits(std::string_view name, double quantity = 1, bool notSave = false);

    /// Tells whether the file now holds the balances.
    bool saveCredits();
    bool hasUnsavedChanges() const { return hasUnsavedChanges_; }

    /// Notes that a store transaction has been granted, as its product's `purchaseNumber`th
    /// purchase. The receipt lies among the balances, so that one write stores both or neither.
    void addReceipt(std::string_view transactionId, int purchaseNumber);
    /// The purchase number on the transaction's receipt, if there is one.
    std::optional<int> findReceipt(std::string_view transactionId) const;
    /// Takes the receipt out of the file, once the store will not deliver its transaction again.
    void closeReceipt(std::string_view transactionId);
    /// Whether that happened during this run.
    bool wasReceiptClosed(std::string_view transactionId) const;

private:
    void load() override;
    double changeCredits(std::string_view operation, std::string_view name, double change,
                         bool notSave);

    Value balances_;
    bool hasUnsavedChanges_ = false;
    std::set<std::string, std::less<>> closedReceipts_;
};

}  // namespace kw
