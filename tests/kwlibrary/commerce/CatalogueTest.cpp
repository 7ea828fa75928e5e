/*
 * Covers the shop's bookkeeping: credit balances, the product catalogue in its file and database
 * forms, credits that refill with time, and items that rise by levels. Buying a product charges
 * some credits, grants others and raises a purchase count, and most tests read balances and counts
 * back afterwards, often after a relaunch. Unless a test says otherwise, the coins start at 3.
 * Files a test prepares have to be written before credits or products are first used.
 */
#include <cmath>

#include "CommerceTest.h"
#include "kwlibrary/commerce/KWProductsDB.h"
#include "kwlibrary/commerce/KWTrialsManager.h"
#include "kwlibrary/commerce/KWUpgradableItems.h"
#include "kwlibrary/commerce/KWUpgradables.h"
#include "kwlibrary/core/Payload.h"

namespace kw::test {
namespace {

using Credits = CommerceTest;

TEST_F(Credits, StartingBalancesApplyOnceAndThereIsNoLowerBound) {
    // This spends the whole starting balance. Were it granted again after the relaunch, 3 coins
    // would be back.
    EXPECT_EQ(KWCredits::shared().removeCredits("coins", 3), 0);
    relaunch();
    EXPECT_EQ(balance("coins"), 0);
    EXPECT_EQ(KWCredits::shared().removeCredits("coins"), -1);
    // Asking for an unknown credit answers 0 and adds no entry to the file.
    EXPECT_EQ(balance("unheard of"), 0);
    EXPECT_EQ(host.readDocument(kCreditsFile), R"({"coins":-1})");
}

TEST_F(Credits, AnUnsavedChangeReachesTheFileOnSuspend) {
    // The last argument puts off the saving: memory holds 8 while the file keeps 3 until the app
    // suspends.
    EXPECT_EQ(KWCredits::shared().addCredits("coins", 5, true), 8);
    EXPECT_EQ(saved(kCreditsFile)["coins"], 3);
    host.send(SystemEventType::ApplicationSuspend);
    EXPECT_EQ(saved(kCreditsFile)["coins"], 8);
}

TEST_F(Credits, DamagedFilesAreSetAsideAndReported) {
    host.writeDocument(kCreditsFile, R"({"coins": 90)");
    host.writeDocument(kCountsFile, R"({"purse": {)");
    KWProducts::shared().buyProduct(*product("purse"), true);

    // With the damaged file set aside, the starting 3 coins apply again, and the purse adds 25.
    EXPECT_EQ(balance("coins"), 28);
    EXPECT_EQ(host.readDocument("KWCreditsFile.json-bad"), R"({"coins": 90)");
    EXPECT_EQ(host.readDocument("KWProductsFile.json-bad"), R"({"purse": {)");
    EXPECT_THAT(analytics->calls,
                Contains("error|KWTableToFile: File 'KWCreditsFile.json' is not a JSON file."));
}

TEST_F(Credits, ABalanceThatIsNoNumberStopsAPurchaseBeforeAnythingMoves) {
    host.writeDocument(kCreditsFile, R"({"coins": 9, "arrows": "many"})");
    // The balance that cannot be read is the one to be granted, not the one to be charged. It has
    // to be checked before the coins are taken, or the player would pay and receive nothing.
    EXPECT_THAT(
        [] { KWProducts::shared().buyProduct(*product("arrows")); },
        ThrowsMessage<Error>("ERROR : KWCredits : addCredits - credits currentValue not found"));
    EXPECT_EQ(balance("coins"), 9);
    EXPECT_EQ(product("arrows")->getPurchaseCount(), 0);
}

using Unconfigured = LibraryTest;

TEST_F(Unconfigured, CreditsWarnAndTheCatalogueRefuses) {
    // A missing configuration is an error for the catalogue, but merely a warning for the credits,
    // which then write no file.
    EXPECT_THAT(
        [] { KWProducts::shared().getProduct("map"); },
        ThrowsMessage<Error>("ERROR : KWProduct : getProduct - KWProductsConfig not found!"));
    EXPECT_EQ(host.timesPrinted("WARNING : KWCredits : init - KWCreditsConfig not found!"), 1);
    EXPECT_EQ(host.readDocument(kCreditsFile), std::nullopt);
}

using Catalogue = CommerceTest;

TEST_F(Catalogue, BuyingSellingAndRefundingMoveCreditsAndCount) {
    KWProducts& catalogue = KWProducts::shared();
    const auto arrows = product("arrows");
    const auto holdings = [] { return std::pair(balance("coins"), balance("arrows")); };

    // One purchase costs 2 coins and grants 15 arrows.
    catalogue.buyProduct(*arrows);
    EXPECT_EQ(holdings(), std::pair(1.0, 15.0));
    // The second argument waives the charge: the arrows rise, the coins do not.
    catalogue.buyProduct(*arrows, true);
    EXPECT_EQ(holdings(), std::pair(1.0, 30.0));
    // Selling pays 2 coins for 10 arrows, whereas the refund below takes back the full 15.
    catalogue.sellProduct(*arrows);
    EXPECT_EQ(holdings(), std::pair(3.0, 20.0));
    catalogue.refundProduct(*arrows);

    relaunch();
    EXPECT_EQ(holdings(), std::pair(5.0, 5.0));
    // A refund raises the selling count and leaves the purchase count alone.
    EXPECT_EQ(host.readDocument(kCountsFile), R"({"arrows":{"purchaseCount":2,"sellingCount":2}})");
}

TEST_F(Catalogue, OwnershipFollowsTheCreditsOrElseTheCount) {
    EXPECT_EQ(product("map"), productCatalogue().getProductForId("id.map"));
    // With purchase credits, a balance other than 0 means owned, even a negative one.
    for (const auto& [maps, isBought] : {std::pair{0, false}, {10, true}, {-1, true}}) {
        KWCredits::shared().setCredits("maps", maps);
        EXPECT_EQ(product("map")->alreadyBoughtProduct(), isBought) << maps;
    }
    EXPECT_FALSE(product("purse")->canBuyProductWithCredits());

    // An empty price list means free, unlike the purse, which has no price in credits. The badge
    // grants no credits, so its purchase count decides ownership, and once bought it cannot be
    // bought again until that count is reset.
    const Product badge{.name = "badge", .chargeCredits = CreditList()};
    EXPECT_TRUE(badge.canBuyProductWithCredits());
    productCatalogue().buyProduct(badge);
    EXPECT_FALSE(badge.canBuyProductWithCredits());
    badge.resetPurchaseCount();
    EXPECT_FALSE(badge.alreadyBoughtProduct());
}

TEST_F(Catalogue, NoNumberFromOutsideOverflowsACountOrABalance) {
    // The first count is the largest a 32-bit int can hold, so adding one would overflow. The
    // second is negative, and plain counting would leave it at -4 after a purchase.
    host.writeDocument(kCountsFile, R"({"purse": {"purchaseCount": 2147483647},
                                        "crown": {"purchaseCount": -5}})");
    for (const char* name : {"purse", "crown"}) {
        productCatalogue().buyProduct(*product(name), true);
        EXPECT_GT(product(name)->getPurchaseCount(), 0) << name;
    }

    // Bought twice, it would leave a balance that the file cannot hold.
    const auto hoard = json::decode(R"({"purchaseCredits": [{"name": "a", "quantity": 1e308}]})");
    // 1e308 is finite, but twice that exceeds the largest double, about 1.8e308. The product is
    // refused as a whole.
    EXPECT_EQ(ProductCatalogue::addProductFunctions("hoard", hoard.value()), nullptr);
}

TEST_F(Catalogue, AnswersForTheQuantitiesOfAProduct) {
    const Product odd{.purchaseCredits = {{"a", 2}},
                      .extraCredits = {{"a", 9}, {"b", 4}},
                      .chargeCredits = {{{"c", 7}, {"d"}}}};
    // A purchase credit wins over an extra credit of the same name: the answer is 2, neither 9 nor
    // the sum of 11.
    EXPECT_EQ(odd.purchasedCreditsOfType("a"), 2);
    EXPECT_EQ(odd.purchasedCreditsOfType("b"), 4);
    EXPECT_EQ(odd.chargedCreditsOfType("a"), 0);
    EXPECT_EQ(odd.quantityChargeCredit("c"), 7);
    // Absence has three answers: 0 from chargedCreditsOfType, nothing for the arrows, and an error
    // when a price list lacks the name asked for.
    EXPECT_EQ(product("arrows")->quantityChargeCredit("c"), std::nullopt);
    EXPECT_THAT([&] { odd.quantityChargeCredit("e"); },
                ThrowsMessage<Error>(HasSubstr("no quantity found for a chargeCredit")));
}

class DatabaseCatalogue : public CommerceTest {
protected:
    DatabaseCatalogue() {
        // Start-up loads the usual catalogue in any case, which must not take over.
        define([] {
            KWProductsDB::shared();
            KWProducts::shared();
        });
        KWProductsDB::shared().createDB(products());
    }
};

TEST_F(DatabaseCatalogue, TheShopSellsFromItAndTheRowKeepsTheCount) {
    openShop();
    // This purchase asks for confirmation, which pressing Get supplies; the arrows below are
    // bought without asking.
    shop().buy(product("map"), true);
    press("Get");
    shop().buy(product("arrows"), false);

    relaunch();
    EXPECT_EQ(balance("maps"), 10);
    EXPECT_EQ(balance("arrows"), 15);
    EXPECT_EQ(product("map")->getPurchaseCount(), 1);
    EXPECT_EQ(product("purse")->getPurchaseCount(), 0);
    // The counts live in the database rows, so the file for counts is not created.
    EXPECT_EQ(host.readDocument(kCountsFile), std::nullopt);
}

TEST_F(DatabaseCatalogue, NamesAreOnlyDataAndTemporaryProductsHideRows) {
    // The quote would end a text literal if the name were pasted into a statement. It has to come
    // back unchanged, and the lookup below must not turn into a condition that matches rows.
    const std::string name = "x'); DROP TABLE product; --";
    KWProductsDB::shared().createDB({{.name = name, .productId = ""}});
    // Without purchase credits it is bought, whatever its count.
    EXPECT_TRUE(product(name)->alreadyBoughtProduct());
    EXPECT_EQ(product("' OR ''='"), nullptr);

    // The temporary product hides one row by its name and another by its product id. The list of
    // ids still includes both, so id.purse appears twice; the row with an empty id is left out.
    productCatalogue().addNewProduct(
        make<Product>(Product{.name = "map", .productId = "id.purse"}));
    EXPECT_THAT(product("map")->purchaseCredits, IsEmpty());
    EXPECT_EQ(productCatalogue().getProductForId("id.purse"), product("map"));
    EXPECT_THAT(productCatalogue().getIAPProductsList(),
                ElementsAre("id.purse", "id.purse", "id.map", "id.crown"));
}

TEST_F(DatabaseCatalogue, TheTestStoreLeavesOutAMalformedRow) {
    // The row is stored, but its quantity is too large for a valid product. Reading it must not
    // stop the store from pricing the other rows.
    KWProductsDB::shared().createDB(
        {{.name = "hoard", .purchaseCredits = {{"coins", 1e300}}, .productId = "id.hoard"}});
    config.configKW.debug = config.KWStore.dummystore = true;
    openShop();
    host.advance(1500);
    EXPECT_EQ(shop().getLocalizedIAPPrice("id.hoard"), std::nullopt);
    EXPECT_NE(shop().getLocalizedIAPPrice("id.map"), std::nullopt);
}

using Trials = CommerceTest;

TEST_F(Trials, ApplyWholePeriodsWithinTheBounds) {
    struct Case {
        double step, start, periods, expected;
    };
    // A period lasts 10 seconds, and whole periods alone count. In the first case two periods add
    // 6 to 1, which the maximum cuts to 3; in the fourth, five steps down from 2 stop at 0. A
    // clock set back changes nothing.
    for (const auto& [step, start, periods, expected] :
         {Case{3, 1, 2.5, 3}, {1, 0, 2.5, 2}, {1, 0, 0.9, 0}, {-1, 2, 5, 0}, {1, 1, -4, 1}}) {
        // Each case has its own key, so that it does not inherit the update time of the one
        // before.
        KWTrialsManager manager({.key = concat("key", step, start, periods),
                                 .trialsCredit = "lives",
                                 .trialsForUpdate = step,
                                 .maxTrials = 3});
        manager.init();
        KWCredits::shared().setCredits("lives", start);
        host.shiftWallClock(periods * 10);
        // A repeated init has to keep the time of the last update, or the periods just passed
        // would earn nothing.
        manager.init();
        manager.check();
        EXPECT_EQ(manager.getCurrentTrials(), expected) << manager.params.key;
        // After an update the wait starts again in full, and the unused half period is dropped.
        // Without one, a clock set back by 40 seconds lengthens the wait to 50.
        EXPECT_EQ(manager.timeToUpdate(), periods >= 1 ? 10 : 10 - periods * 10);
    }
}

TEST_F(Trials, TimeAtTheBoundOrBeforeTheLastUpdateEarnsNothing) {
    KWTrialsManager manager({.trialsCredit = "coins", .maxTrials = 3});
    manager.init();
    host.shiftWallClock(95);
    // The balance is already at the maximum, so these 95 seconds are used up without gain. If they
    // were saved, the check after the next 9 seconds would grant credits.
    manager.check();
    manager.addCurrentTrials(-2);
    host.shiftWallClock(9);
    manager.check();
    EXPECT_EQ(manager.getCurrentTrials(), 1);

    host.shiftWallClock(-109);
    // The last update was at 95 seconds and the clock now stands at -5, hence the difference of
    // 100. Passing true also restarts the timer, so the wait is 10 and not 110.
    const auto skew = manager.checkForNegativeTime(true);
    EXPECT_TRUE(skew.isNegative);
    EXPECT_EQ(skew.difference, 100);
    EXPECT_EQ(manager.timeToUpdate(), 10);
}

TEST_F(Trials, EstimateTheTimeToABalance) {
    struct Case {
        double step, max, target, seconds;
    };
    // From 3 coins to 6 in steps of 2 takes one and a half periods, or 15 seconds, without
    // rounding up. A target above the maximum is cut to it, so with a maximum of 3 it is already
    // reached. A step of 0 or one leading away from the target takes forever.
    for (const auto& [step, max, target, seconds] : {Case{2, 9, 6, 15},
                                                     {2, 9, 3, 0},
                                                     {2, 9, 1, INFINITY},
                                                     {2, 3, 6, 0},
                                                     {-1, 9, 1, 20},
                                                     {-1, 9, 4, INFINITY},
                                                     {0, 9, 4, INFINITY}}) {
        const KWTrialsManager manager(
            {.trialsCredit = "coins", .trialsForUpdate = step, .maxTrials = max});
        EXPECT_EQ(manager.timeToTrials(target), seconds) << step << " to " << target;
    }
}

using Upgrades = CommerceTest;

TEST_F(Upgrades, RiseLevelByLevelAtEachLevelsPrice) {
    openShop();
    // The first level is where the item starts, so it needs no price. An empty price, as for ad at
    // the last level, is free, while a currency that a level does not list cannot be used.
    const auto bow = KWUpgradables::newUpgradable(
        "bow",
        {.levels = {{.info = Value("short")},
                    {.chargeCredits = PricesByCurrency{{"soft", {{"coins", 2}}}}},
                    {.chargeCredits = PricesByCurrency{{"soft", {{"coins", 2}}}, {"ad", {}}}}}});
    const auto axe = KWUpgradables::newUpgradable(
        "axe", {.chargeCredits =
                    [](const Upgradable& self, std::string_view) {
                        // The price is worked out from the current level, so the step from level 1
                        // costs 7.
                        return CreditMap{{"coins", self.getLevel() * 7}};
                    },
                .maxLevel = 2});
    std::vector<Ref<Upgradable>> upgraded;
    KWNotification::shared().registerListener(
        KWUpgradables::didUpgradeNotification, [&](const Notification& note) {
            upgraded.push_back(fromPayload<Upgradable>(note.payload()));
        });

    EXPECT_EQ(bow->getLevelInfo(), "short");
    EXPECT_TRUE(bow->getNextLevelInfo().isTable());
    EXPECT_EQ(axe->getNextLevelPrice("soft"), (CreditMap{{"coins", 7}}));
    EXPECT_FALSE(bow->canUpgradeWithCurrency("ad"));
    EXPECT_TRUE(bow->upgrade("soft"));
    // The first upgrade left 1 coin, and the next costs 2.
    EXPECT_FALSE(bow->canUpgradeWithCurrency("soft"));
    EXPECT_TRUE(bow->upgrade("ad"));
    EXPECT_FALSE(bow->upgrade("ad"));

    EXPECT_EQ(bow->getLevel(), 3);
    EXPECT_EQ(balance("coins"), 1);
    EXPECT_TRUE(bow->getNextLevelInfo().isNothing());
    // The refused third upgrade sends no notification.
    EXPECT_THAT(upgraded, ElementsAre(bow, bow));
    EXPECT_THAT(analytics->callsLike("event"), IsEmpty());
}

TEST_F(Upgrades, AnItemIsAtTheHighestLevelBought) {
    const Value info = *json::decode(
        R"({"levels": [{"product": "gone"}, {"product": "map", "range": 5}, {"product": "crown"}]})");
    // With nothing bought the item is still at level 1, even though that level's product is not
    // owned.
    EXPECT_EQ(KWUpgradableItems::getCurrentLevelForItem(info)->currentLevel, 1);
    productCatalogue().buyProduct(*product("map"), true);
    // The result joins the level's own fields with the two level numbers. It has to be a copy,
    // since writing into the given table would alter the game's data, as the next check makes
    // sure.
    EXPECT_EQ(json::encode(KWUpgradableItems::getItem(info)),
              R"({"currentLevel":2,"maxLevel":3,"product":"map","range":5})");
    EXPECT_TRUE(info["levels"][2]["maxLevel"].isNothing());
    // Levels count from 1, so 4 lies just past the last of three.
    EXPECT_THROW(KWUpgradableItems::getItemLevel(info, 4), Error);
}

}  // namespace
}  // namespace kw::test
