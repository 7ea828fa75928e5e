/*
 * Checks that a purchase from the local store is neither lost nor granted twice when the disk
 * fails around it. A hook on the host's file operations counts them and makes a chosen range fail,
 * and the tests move the start of that range through the run one operation at a time. Runs begin
 * with the saved files deleted and end with launches on a working disk, after which balance,
 * purchase count and ledger must agree.
 */
#include <cerrno>

#include "CommerceTest.h"
#include "platform/services/LocalStore.h"

namespace kw::test {
namespace {

class DurablePurchase : public CommerceTest {
protected:
    /// Fails the file operations numbered `first` to `last` from now on. With no end, the files are
    /// left as a process killed at that point leaves them.
    void failOperations(int first, int last) {
        operations = 0;
        host.fileFault = [this, first, last](FileStep step, const std::string& path) {
            ++operations;
            if (operations >= first && operations <= last) return EIO;
            // Set only by a rename that was let through, since a failing operation has returned
            // above. It then stays set until startAfresh.
            isInLedger |= step == FileStep::Rename && path.find("Ledger") != std::string::npos;
            return 0;
        };
    }

    void startAfresh() {
        host.fileFault = {};
        host.removeDocument(kCreditsFile);
        host.removeDocument(kCountsFile);
        host.removeDocument(LocalStore::kLedgerFile);
        isInLedger = false;
        openShop();
    }

    void buy(std::string_view name) {
        shop().buy(product(name), true);
        press(LocalStore::kConfirmLabel);
    }

    /// Two sound launches must end with the purchase granted `times` times, and settled.
    void expectGranted(const Product& bought, int times) {
        host.fileFault = {};
        openShop();
        // The first launch may recover the purchase from the ledger; the second shows that it is
        // not granted again.
        openShop();
        const CreditEntry& credit = bought.purchaseCredits.front();
        // For one purse this is 3 + 25 = 28 coins; maps and crowns start at 0.
        EXPECT_EQ(balance(credit.name), (credit.name == "coins" ? 3 : 0) + times * credit.amount());
        EXPECT_EQ(bought.getPurchaseCount(), times);

        const auto owned = saved(LocalStore::kLedgerFile)["purchases"].items();
        // A settled consumable leaves no entry behind, while any other product keeps one entry per
        // grant.
        ASSERT_EQ(owned.size(), bought.consumable ? 0 : times);
        if (!owned.empty()) {
            EXPECT_EQ(owned.front()["finished"], true);
        }
    }

    static constexpr int kNoEnd = 1'000'000;
    int operations = 0;
    bool isInLedger = false;
};

TEST_F(DurablePurchase, IsGrantedOnceWhicheverFileOperationsFail) {
    for (const char* name : {"purse", "map", "crown"}) {
        // One failure, a spell that outlasts the retries of a write, and a kill.
        for (const int spell : {1, 9, kNoEnd}) {
            // The number of operations is not known beforehand, so the count of each run sets the
            // bound for the next. If a run makes 5 operations, the loop goes on to first = 6,
            // where no fault is reached and the purchase goes through undisturbed.
            for (int first = 1; first <= operations + 1 || first == 1; ++first) {
                SCOPED_TRACE(concat(name, ": ", spell, " from operation ", first));
                startAfresh();
                const Product bought = *product(name);
                failOperations(first, first + spell - 1);
                buy(name);
                host.advance(100);
                EXPECT_FALSE(isSpinning());
                // The faults are still in force here, so file operations on the way to the
                // background and back are counted and can fail too.
                host.send(SystemEventType::ApplicationSuspend);
                host.send(SystemEventType::ApplicationResume);
                // The rename of the ledger is the turning point: before it the purchase must leave
                // no trace, after it the purchase must survive.
                expectGranted(bought, isInLedger ? 1 : 0);
            }
        }
    }
}

TEST_F(DurablePurchase, IsGrantedOnceWhenTheLaunchThatRecoversItFailsToo) {
    // The first run ends with the purchase in the ledger alone, in the credits too, or in all
    // three.
    for (const char* unwritable : {"KWCreditsFile", "KWProductsFile", "Ledger"}) {
        for (const int spell : {1, kNoEnd}) {
            for (int first = 1; first <= operations + 1 || first == 1; ++first) {
                SCOPED_TRACE(concat(unwritable, ": ", spell, " from operation ", first));
                startAfresh();
                const Product bought = *product("purse");
                shop().buy(product("purse"), true);
                host.fileFault = [&](FileStep, const std::string& path) {
                    // Nothing fails until the ledger exists, so the purchase is recorded first and
                    // then gets stuck at the file named by unwritable.
                    const bool isRecorded = host.readDocument(LocalStore::kLedgerFile).has_value();
                    return isRecorded && path.find(unwritable) != std::string::npos ? EIO : 0;
                };
                press(LocalStore::kConfirmLabel);

                // Replaces the fault above, so the numbering starts with the launch that recovers
                // the purchase.
                failOperations(first, first + spell - 1);
                openShop();
                expectGranted(bought, 1);
            }
        }
    }
}

TEST_F(DurablePurchase, CanBeSettledByARestoreOnceTheDiskHasRoom) {
    startAfresh();
    host.fileFault = [](FileStep, const std::string& path) {
        return path.find("KWCreditsFile") != std::string::npos ? ENOSPC : 0;
    };
    buy("purse");
    // The credits count in memory although their file cannot be written.
    EXPECT_EQ(balance("coins"), 28);
    shop().buy(product("purse"), true);
    host.advance(100);
    EXPECT_EQ(shownAlert().title, "You already own this item!");
    press("OK");

    host.fileFault = {};
    // Restoring twice must still add the 25 coins only once, which the file shows as 28.
    shop().restore();
    shop().restore();
    host.advance(10'000);
    EXPECT_EQ(host.readDocument(kCreditsFile), R"({"coins":28})");
    buy("purse");
    // The first purse is settled by now, so a second can be bought: 3 + 2 * 25 = 53 coins.
    expectGranted(Product(*product("purse")), 2);
}

}  // namespace
}  // namespace kw::test
