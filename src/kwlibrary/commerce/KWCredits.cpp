/*
 * Keeps the player's balances in one table that is read at load, changed in memory and written
 * back whole. Adding and removing go through changeCredits to setCredits, which marks the table as
 * unsaved and writes it unless told not to. Receipts are entries of the same table under a
 * prefixed key, so they share its saving and, in reconcileBalances, get a rule of their own.
 */
#include "kwlibrary/commerce/KWCredits.h"

#include <algorithm>

#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWTableToFile.h"
#include "platform/system/Device.h"

namespace kw {

namespace {

constexpr std::string_view kName = "KWCredits";
constexpr std::string_view kFileName = "KWCreditsFile.json";
// No credit may have a name that begins like this, or reconcileBalances would treat it as a
// receipt.
constexpr std::string_view kReceiptPrefix = "receipt:";

std::string receiptKey(std::string_view transactionId) {
    return concat(kReceiptPrefix, transactionId);
}

/// The newer balance began afresh, so what counts of it is how far it moved from its start.
Value reconcileBalances(const std::vector<Value>& path, const Value& older, const Value& newer) {
    const std::string name = path.front().toString();
    if (!older.number()) return newer;
    // A receipt holds a purchase number, which must not be summed like a balance.
    if (!newer.number() || name.starts_with(kReceiptPrefix)) return older;
    const double start = serviceConfigOrDefault<KWCreditsConfig>().startingBalances[name];
    // With a start of 100, an older 250 and a newer 130 give 280. The floor keeps spending in the
    // newer balance from creating a debt: 20 and 10 would give -70, but end at 0. A debt that the
    // older balance already had stays the floor.
    return std::max(*older.number() + *newer.number() - start, std::min(*older.number(), 0.0));
}

}  // namespace

void KWCredits::load() {
    balances_ =
        KWTableToFile::loadPlayerData(kFileName, KWTableToFile::isRecord, reconcileBalances);
    device().systemEvent.listen(*this, [this](const SystemEvent& event) {
        if (event.isLeaving()) saveCredits();
    });
    // Must follow the loading, or every stored balance would look absent and be overwritten by its
    // starting one.
    init();
}

void KWCredits::init() {
    const auto* config = serviceConfig<KWCreditsConfig>();
    if (!config) return warnIn(kName, "init", "KWCreditsConfig not found!");

    for (const auto& [name, balance] : config->startingBalances) {
        // A balance that is no number would stop every purchase of that credit.
        if (!balances_[name].number()) setCredits(name, balance, true);
    }
    saveCredits();
}

double KWCredits::getCredits(std::string_view name) const {
    return balances_[name].number().value_or(0);
}

void KWCredits::setCredits(std::string_view name, double quantity, bool notSave) {
    balances_.set(name, quantity);
    hasUnsavedChanges_ = true;
    if (!notSave) saveCredits();
}

double KWCredits::addCredits(std::string_view name, double quantity, bool notSave) {
    return changeCredits("addCredits", name, quantity, notSave);
}

double KWCredits::removeCredits(std::string_view name, double quantity, bool notSave) {
    return changeCredits("removeCredits", name, -quantity, notSave);
}

double KWCredits::changeCredits(std::string_view operation, std::string_view name, double change,
                                bool notSave) {
    const Value stored = balances_[name];
    // A credit that was never set passes and counts as 0, so removing 8 from it gives -8. A stored
    // value that is no number fails here instead of being replaced.
    checkIn(stored.isNothing() || stored.number(), kName, operation,
            "credits currentValue not found");
    const double balance = getCredits(name) + change;
    setCredits(name, balance, notSave);
    return balance;
}

bool KWCredits::saveCredits() {
    // A failed write leaves the flag set, so the caller can tell that the file lags behind.
    hasUnsavedChanges_ = !KWTableToFile::write(balances_, kFileName);
    return !hasUnsavedChanges_;
}

void KWCredits::addReceipt(std::string_view transactionId, int purchaseNumber) {
    // Left unsaved, so that the credits granted with it can go into the same write.
    setCredits(receiptKey(transactionId), purchaseNumber, true);
}

std::optional<int> KWCredits::findReceipt(std::string_view transactionId) const {
    return balances_[receiptKey(transactionId)].integer();
}

void KWCredits::closeReceipt(std::string_view transactionId) {
    // An unknown transaction is not remembered as closed either.
    if (!findReceipt(transactionId)) return;
    closedReceipts_.emplace(transactionId);
    balances_.set(receiptKey(transactionId), {});
    saveCredits();
}

bool KWCredits::wasReceiptClosed(std::string_view transactionId) const {
    return closedReceipts_.contains(transactionId);
}

}  // namespace kw
