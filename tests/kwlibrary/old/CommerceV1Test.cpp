/*
 * Exercises the earlier product catalogue and the earlier timed refill of a credit, both of which
 * keep their state across runs. Purchases and refills end up as credit balances, so most checks
 * compare balances before and after a purchase or a relaunch. Relaunching forces values to come
 * from storage instead of memory, and shifting the wall clock before it imitates time spent away.
 */
#include "kwlibrary/commerce/KWCredits.h"
#include "kwlibrary/old/commerce/KWProductsDBV1.h"
#include "kwlibrary/old/commerce/KWTrialsManagerV1.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;

double balance(std::string_view credit) {
    return KWCredits::shared().getCredits(credit);
}

class KWProductsDBV1Test : public LibraryTest {
protected:
    // The table is filled once before each test; a test that calls createDB again adds the same
    // rows a second time.
    KWProductsDBV1Test() { catalogue().createDB(products); }

    // The module is looked up on each call, so tests can go on using this after a relaunch.
    static old::KWProductsDBV1& catalogue() {
        return *require<old::KWProductsDBV1>("kwlibrary.KWProductsDB-v1");
    }

    // The three cover a product paid for in credits, a consumable with a store id, and one that
    // grants and costs nothing.
    const std::vector<Product> products = {{.name = "sword",
                                            .purchaseCredits = {{"sword", 1}},
                                            .chargeCredits = CreditList{{"coins", 30}},
                                            .productId = ""},
                                           {.name = "coins",
                                            .purchaseCredits = {{"coins", 100}},
                                            .productId = "c",
                                            .consumable = true},
                                           {.name = "nothing"}};
};

TEST_F(KWProductsDBV1Test, RowsAreTextInTheDatabaseAndAPurchaseWritesItsRowBack) {
    catalogue().createDB(products);
    const auto sword = catalogue().getProduct("sword");
    sword->disableAnalytics = true;
    // The purchase goes through with no coins in hand, which is why the balance ends at -30.
    catalogue().buyProduct(*sword);

    relaunch();
    const auto rows = Database("data.db").execute("SELECT * FROM product ORDER BY id").rows;
    // Two fills of three products make six rows, in the order sword, coins, nothing, twice over.
    // Only row 0, the sword that was bought, carries the changed flag; its twin in row 3 keeps the
    // default.
    ASSERT_EQ(rows.size(), 6U);
    EXPECT_EQ(rows[0].entries().size(), 7U);
    EXPECT_EQ(rows[0]["disableAnalytics"].text(), "true");
    EXPECT_EQ(rows[3]["disableAnalytics"].text(), "false");
    EXPECT_TRUE(rows[1]["chargeCredits"].isNothing());
    // Duplicate rows are not merged, so the same store id is listed twice.
    EXPECT_THAT(catalogue().getIAPProductsList(), ElementsAre("c", "c"));
    EXPECT_EQ(productCatalogue().getProduct("sword")->chargedCreditsOfType("coins"), 30);
    EXPECT_EQ(balance("coins"), -30);
}

TEST_F(KWProductsDBV1Test, TheBalancesAloneSayWhatIsOwned) {
    const auto coins = catalogue().getProductForId("c");
    const auto sword = catalogue().getProduct("sword");
    EXPECT_FALSE(sword->canBuyProductWithCredits());
    catalogue().buyProduct(*coins, true);
    // A consumable never counts as owned, even though its 100 coins have just been credited.
    EXPECT_FALSE(coins->alreadyBoughtProduct());
    EXPECT_EQ(coins->getPurchaseCount(), 0);
    EXPECT_TRUE(sword->canBuyProductWithCredits());

    // A balance other than zero is enough to count as bought, so -1 blocks another purchase and
    // still gives a count of 1.
    KWCredits::shared().setCredits("sword", -1);
    EXPECT_FALSE(sword->canBuyProductWithCredits());
    EXPECT_EQ(sword->getPurchaseCount(), 1);
    // With no credits to look for, there is no balance that could say it is missing, so it counts
    // as bought.
    EXPECT_TRUE(catalogue().getProduct("nothing")->alreadyBoughtProduct());
}

TEST_F(KWProductsDBV1Test, ARuntimeProductHidesARowForThisRunAndGrantsNoExtras) {
    // The fixture has already loaded the catalogue, so this module has to be read later than that
    // for the hat to be found.
    modules().defineValue(old::RuntimeProducts::kModulePath, [] {
        return old::RuntimeProducts{{{"hat", make<Product>(Product{.name = "hat"})}}};
    });
    const auto offer = make<Product>(Product{.name = "coins",
                                             .purchaseCredits = {{"coins", 5}},
                                             .extraCredits = {{"coins", 50}},
                                             .productId = "offer"});
    productCatalogue().addNewProduct(offer);
    EXPECT_NE(catalogue().getProduct("hat"), nullptr);
    EXPECT_EQ(catalogue().getProduct("coins"), offer);
    // The offer can be found by name and by store id, but the list of store ids is made from the
    // rows alone.
    EXPECT_THAT(catalogue().getIAPProductsList(), ElementsAre("c"));
    catalogue().buyProduct(*catalogue().getProductForId("offer"), true);
    // Only the 5 purchase credits arrive; the 50 extra ones do not.
    EXPECT_EQ(balance("coins"), 5);

    relaunch();
    EXPECT_EQ(catalogue().getProduct("coins")->productId, "c");
}

// Each launch moves the clock first and relaunches second, so that the refill meets the new time
// when it is loaded. Initialising must come before the check, which needs to know which credit to
// fill.
class KWTrialsManagerV1Test : public LibraryTest {
protected:
    /// The refill of a new run, that many seconds later.
    old::KWTrialsManagerV1& launchAfter(double seconds) {
        host.shiftWallClock(seconds);
        relaunch();
        auto& refill = *require<old::KWTrialsManagerV1>("kwlibrary.KWTrialsManager-v1");
        refill.init({.trialsCredit = "lives"});
        refill.check();
        return refill;
    }
};

TEST_F(KWTrialsManagerV1Test, ThirtyFiveSecondsRefillThreeAndTheRestIsDropped) {
    launchAfter(0);
    launchAfter(35);
    // One life comes every 10 seconds, so 35 seconds give 3 and the clock restarts at that moment.
    // Were the other 5 seconds kept, the next 9 would make 14 and add a fourth life.
    EXPECT_EQ(balance("lives"), 3);
    EXPECT_EQ(launchAfter(9).timeToUpdate(), 1);
    // Setting the clock back by 100 leaves 9 - 100 = -91 seconds elapsed, so the wait grows to 10
    // + 91 = 101 and no life is lost.
    EXPECT_EQ(launchAfter(-100).timeToUpdate(), 101);
    EXPECT_EQ(balance("lives"), 3);
    // The 47 lives missing from 50 take 10 seconds each; the longer wait for the next one is not
    // added.
    EXPECT_EQ(old::KWTrialsManagerV1::shared().timeToFullTrials(), 470);
    EXPECT_TRUE(launchAfter(10000).isMaxed());
    EXPECT_EQ(balance("lives"), 50);
}

TEST_F(KWTrialsManagerV1Test, AboveTheMaximumNothingIsTakenAndOnlyAWholeStepMovesTheClock) {
    launchAfter(0);
    KWCredits::shared().setCredits("lives", 60);
    // Four seconds are less than a step, so the start time stays and 6 are left. The next 8 make
    // 12, which is a whole step: the clock moves and a full 10 are left again, though the balance
    // of 60 is untouched.
    EXPECT_EQ(launchAfter(4).timeToUpdate(), 6);
    auto& refill = launchAfter(8);
    EXPECT_EQ(refill.timeToUpdate(), 10);
    EXPECT_EQ(refill.timeToFullTrials(), 0);
    EXPECT_EQ(balance("lives"), 60);

    KWCredits::shared().setCredits("lives", -5);
    // An update adds a single life whatever the time, and it counts up from a debt as from any
    // other balance.
    refill.update();
    EXPECT_EQ(balance("lives"), -4);
}

}  // namespace
}  // namespace kw::test
