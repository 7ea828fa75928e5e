/*
 * Checks the life of a purchase in the local store, from the alert to its delivery, finishing and
 * consumption, across restarts of the engine. The listener that launch() registers gathers
 * transaction states, and answers() lets the host run and takes them out. What was bought passes
 * from one launch to the next through the ledger file.
 */
#include <cerrno>

#include "platform/services/LocalStore.h"
#include "support/platform/Dialogs.h"
#include "support/platform/EngineTest.h"

namespace kw::test {
namespace {

using enum TransactionState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LocalStoreTest : public EngineTest {
protected:
    LocalStoreTest() { launch(); }

    static Store& store() { return *plugins().find<StoreService>(StoreService::kPluginName); }

    void launch() {
        restart();
        // The restart leaves a store without this listener, so each launch has to register it
        // again.
        store().init("google", [this](const StoreTransaction& transaction) {
            states_.push_back(transaction.state);
            last = transaction;
        });
    }

    /// Lets the store answer, and gives what it has reported since the last call.
    std::vector<TransactionState> answers() {
        host.advance(0);
        return std::exchange(states_, {});
    }

    std::vector<TransactionState> buy(const std::string& id, std::string_view button = "Get") {
        store().purchase({id});
        // A purchase may be refused without asking, and then there is no button to press.
        if (isAlertShown()) pressAlertButton(host, button);
        return answers();
    }

    StoreTransaction last;

private:
    std::vector<TransactionState> states_;
};

TEST_F(LocalStoreTest, DeliversAPurchaseAtEveryLaunchUntilItIsFinished) {
    EXPECT_THAT(buy("map"), ElementsAre(Purchased));
    // Saved here because the next delivery overwrites last.
    const std::string id = last.identifier;
    launch();
    EXPECT_THAT(answers(), ElementsAre(Purchased));
    EXPECT_EQ(last.identifier, id);

    EXPECT_TRUE(store().finishTransaction(last));
    launch();
    EXPECT_THAT(answers(), IsEmpty());
}

TEST_F(LocalStoreTest, KnowsWhatIsOwnedUntilItIsConsumed) {
    EXPECT_THAT(buy("hat", "Cancel"), ElementsAre(Cancelled));
    buy("purse");
    store().finishTransaction(last);
    // Finishing only ends the deliveries; the purse stays owned until it is consumed.
    EXPECT_THAT(buy("purse"), ElementsAre(Failed));
    EXPECT_EQ(last.errorType, kStoreErrorAlreadyOwned);
    store().restore();
    EXPECT_THAT(answers(), ElementsAre(Restored));

    store().consumePurchase("purse");
    store().restore();
    // Covers both calls above: the consumption is reported, and the restore finds nothing left.
    EXPECT_THAT(answers(), ElementsAre(Consumed));
    EXPECT_THAT(buy("purse"), ElementsAre(Purchased));
}

TEST_F(LocalStoreTest, NeverWritesOverALedgerThatItCouldNotUse) {
    buy("map");
    const auto ledger = host.readDocument(LocalStore::kLedgerFile);
    // The ledger is intact but cannot be read, so the store must refuse to sell rather than start
    // an empty one over it.
    host.fileFault = [](FileStep step, const std::string&) {
        return step == FileStep::Read ? EIO : 0;
    };
    launch();
    EXPECT_FALSE(store().canMakePurchases());
    EXPECT_THAT(buy("hat"), ElementsAre(Failed));
    EXPECT_EQ(host.readDocument(LocalStore::kLedgerFile), ledger);

    host.fileFault = {};
    // Valid JSON, but 7 is no purchase. Such a ledger is moved aside unchanged and selling goes on
    // with a new one.
    host.writeDocument(LocalStore::kLedgerFile, R"({"purchases": [7]})");
    launch();
    EXPECT_THAT(buy("hat"), ElementsAre(Purchased));
    EXPECT_EQ(host.readDocument("LocalStoreLedger.json-bad"), R"({"purchases": [7]})");
}

}  // namespace
}  // namespace kw::test
