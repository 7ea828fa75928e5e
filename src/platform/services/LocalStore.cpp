/*
 * Acts as a store on the local computer, where everything is free and purchases are kept as JSON
 * in a ledger file. A purchase is confirmed in a dialog, written to the ledger and only then
 * reported; until finishTransaction() marks it finished, init() reports it again on a later run.
 * Reports and product lists are posted to the event loop, so no listener runs inside the call that
 * caused it. Transaction reports need the listener from init() and are dropped without one. The
 * ledger is read when first needed and must be loaded before it can be saved.
 */
#include "platform/services/LocalStore.h"

#include <algorithm>

#include "platform/base/Json.h"
#include "platform/native/Alerts.h"
#include "platform/net/Crypto.h"
#include "platform/storage/Files.h"
#include "platform/time/EventLoop.h"

namespace kw {

namespace {

/// Ids are random, so that a new ledger never repeats one that the game remembers from an old one.
constexpr std::size_t kIdBytes = 12;
// Must match the place of kConfirmLabel among the buttons in askToConfirm(), counted from 1.
constexpr int kConfirmButton = 1;

StoreTransaction failure(const std::string& productId, std::string reason, int errorType = 0) {
    return {.state = TransactionState::Failed,
            .productIdentifier = productId,
            .isError = true,
            .errorType = errorType,
            .errorString = std::move(reason)};
}

}  // namespace

void LocalStore::init(std::string_view /*currentStore*/, TransactionListener listener) {
    listener_ = std::move(listener);
    loadLedger();
    // These were paid out to the ledger but never settled by the game, for instance because it
    // quit in between.
    for (const Purchase& purchase : ledger_) {
        if (!purchase.isFinished) reportPurchase(purchase.id, false);
    }
}

void LocalStore::loadProducts(const std::vector<std::string>& productList,
                              ProductsListener listener) {
    std::vector<StoreProduct> products;
    products.reserve(productList.size());
    // Every id asked for is offered, in the order given; there is no catalogue to check against.
    for (const std::string& id : productList) {
        products.push_back(
            {.productIdentifier = id, .title = id, .price = 0, .localizedPrice = "Free"});
    }
    later([products, listener = std::move(listener)] { listener(products); });
}

void LocalStore::purchase(const std::vector<std::string>& productList) {
    for (const std::string& productId : productList) {
        if (!refuseIfOwned(productId)) askToConfirm(productId);
    }
}

void LocalStore::restore() {
    loadLedger();
    // Finished purchases arrive as Restored, and unfinished ones as Purchased. An empty ledger
    // gives no report at all.
    for (const Purchase& purchase : ledger_) {
        reportPurchase(purchase.id, true);
    }
}

bool LocalStore::finishTransaction(const StoreTransaction& transaction) {
    Purchase* purchase = findPurchase(transaction.identifier);
    if (purchase && !purchase->isFinished) {
        purchase->isFinished = true;
        hasUnsavedChanges_ = true;
    }
    // True also for an unknown or already finished transaction when nothing waits to be written.
    // After a failed write the flag stays set, so the next call tries again, whichever transaction
    // it names.
    return !hasUnsavedChanges_ || saveLedger();
}

bool LocalStore::consumePurchase(const std::string& productId) {
    const auto isOfProduct = [&](const Purchase& owned) { return owned.productId == productId; };
    if (std::erase_if(ledger_, isOfProduct) > 0) {
        // Should this write fail, the one that finishes the transaction carries the change.
        hasUnsavedChanges_ = true;
        saveLedger();
    }
    // Reported even if the ledger held no such product.
    report({.state = TransactionState::Consumed, .productIdentifier = productId});
    return true;
}

std::optional<std::vector<LocalStore::Purchase>> LocalStore::parseLedger(std::string_view text) {
    // Text that cannot be decoded becomes an empty value and fails the table test below, like a
    // ledger without a purchase list.
    const Value entries = json::decode(text).value_or(Value())["purchases"];
    if (!entries.isTable()) return std::nullopt;

    std::vector<Purchase> ledger;
    for (const auto& [position, entry] : entries.entries()) {
        const auto id = entry["id"].text();
        const auto productId = entry["productId"].text();
        // One bad entry rejects the whole text, so loadLedger() sets the file aside rather than
        // carrying on with part of it.
        if (!id || id->empty() || !productId) return std::nullopt;
        ledger.push_back({*id, *productId, entry["finished"].isSet()});
    }
    return ledger;
}

bool LocalStore::loadLedger() {
    if (isLedgerLoaded_) return true;

    const FileContents file = files().read(kLedgerFile, Directory::Documents);
    if (!file.bytes) {
        // A missing file counts as an empty ledger. After any other read error the ledger stays
        // unloaded, and the next call tries again.
        isLedgerLoaded_ = file.error->isNotFound();
    } else if (auto ledger = parseLedger(*file.bytes)) {
        ledger_ = std::move(*ledger);
        isLedgerLoaded_ = true;
    } else {
        // Loaded, and empty, only once the unreadable file is out of the way; otherwise the next
        // save would overwrite it.
        isLedgerLoaded_ = !files().setAside(kLedgerFile, Directory::Documents);
    }
    return isLedgerLoaded_;
}

bool LocalStore::saveLedger() {
    const Value entries = Value::list();
    for (const auto& [id, productId, isFinished] : ledger_) {
        entries.append(
            Value::record({{"id", id}, {"productId", productId}, {"finished", isFinished}}));
    }
    const std::string text =
        json::encode(Value::record({{"purchases", entries}}), json::Layout::Indented);
    // replace() gives an error or nothing, so a set result means failure. An unloaded ledger is
    // not written, as that would replace purchases that could not be read.
    if (!isLedgerLoaded_ || files().replace(kLedgerFile, Directory::Documents, text)) return false;
    hasUnsavedChanges_ = false;
    return true;
}

// The pointer leads into the vector and holds only until an entry is added or removed.
LocalStore::Purchase* LocalStore::findPurchase(std::string_view id) {
    const auto found = std::find_if(ledger_.begin(), ledger_.end(),
                                    [id](const Purchase& purchase) { return purchase.id == id; });
    return found == ledger_.end() ? nullptr : &*found;
}

void LocalStore::askToConfirm(const std::string& productId) {
    const auto onAnswer = [this, productId](const AlertEvent& answer) {
        if (answer.index == kConfirmButton) return recordPurchase(productId);
        // Any answer but the confirm button counts as a cancellation.
        report({.state = TransactionState::Cancelled, .productIdentifier = productId});
    };
    alerts().show({.title = "Confirm Purchase",
                   .message = "This item is free on this computer:\nno money is taken.",
                   .buttons = {std::string(kConfirmLabel), "Cancel"},
                   .onComplete = whileAlive(onAnswer)});
}

void LocalStore::recordPurchase(const std::string& productId) {
    // An earlier dialog for the same product may have been answered in the meantime.
    if (refuseIfOwned(productId)) return;

    // 12 random bytes make an id of 24 hex digits.
    const std::string id = toHex(secureRandomBytes(kIdBytes));
    ledger_.push_back({id, productId});
    if (saveLedger()) return reportPurchase(id, false);

    // The new entry is still the last one. Taking it back makes the ledger in memory match the
    // failed write, and the player can try again.
    ledger_.pop_back();
    report(failure(productId, "The purchase could not be saved, so it was not made."));
}

// Sends the failure report itself, so callers only have to stop. A product is owned from its
// recording until it is consumed, finished or not.
bool LocalStore::refuseIfOwned(const std::string& productId) {
    loadLedger();
    const bool isOwned = std::any_of(ledger_.begin(), ledger_.end(), [&](const Purchase& owned) {
        return owned.productId == productId;
    });
    if (isOwned) report(failure(productId, "Item already owned", kStoreErrorAlreadyOwned));
    return isOwned;
}

void LocalStore::later(std::function<void()> call) {
    eventLoop().post(whileAlive(std::move(call)));
}

void LocalStore::report(StoreTransaction transaction) {
    later([this, transaction = std::move(transaction)] {
        // Calls a copy, because the listener may call init() and replace listener_ while it runs.
        if (const TransactionListener listener = listener_) listener(transaction);
    });
}

void LocalStore::reportPurchase(const std::string& id, bool isRestoring) {
    // The ledger is consulted at the moment of delivery: an earlier one may have settled it.
    later([this, id, isRestoring] {
        // Looked up by id because the ledger may have changed since the call was posted. A
        // consumed purchase is no longer found and is not reported.
        const Purchase* purchase = findPurchase(id);
        const TransactionListener listener = listener_;
        // If two reports of one new purchase are waiting and the first leads to
        // finishTransaction(), the second is dropped here; a restore still goes through.
        if (!purchase || !listener || (purchase->isFinished && !isRestoring)) return;
        listener({.state = purchase->isFinished ? TransactionState::Restored
                                                : TransactionState::Purchased,
                  .productIdentifier = purchase->productId,
                  .identifier = id});
    });
}

}  // namespace kw
