/*
 * Drives the shop against scripted stores and follows purchases from the request through the
 * store's answer to the grant, the log entries and the finishing call. GoogleShop launches with a
 * billing and a tracker plugin; its tests list the products, deliver transactions by hand and
 * compare the recorded calls and notifications in order. A purchase asked for before the list
 * arrives has to wait for it. OtherStores leaves the launch to each test, so that the store can be
 * chosen first.
 */
#include "CommerceTest.h"
#include "kwlibrary/KWPluginWrappers/KWAppTracker.h"
#include "kwlibrary/commerce/KWAmazonIAP.h"
#include "support/kwlibrary/ScriptedStores.h"

namespace kw::test {
namespace {

using enum TransactionState;

// How long the shop waits for the store before it gives up. The purchase is still in progress at
// 89,999 and over at 90,000.
constexpr double kStoreTimeout = 90'000;

std::vector<StoreProduct> priceList() {
    // Micros are millionths, so the purse costs 1.5 SEK. The map has no price, and id.crown is
    // left out, which makes the crown unavailable although it has a productId.
    return {{.productIdentifier = "id.purse",
             .localizedPrice = "1,50 kr",
             .priceAmountMicros = "1500000",
             .priceCurrencyCode = "SEK"},
            {.productIdentifier = "id.map"}};
}

class GoogleShop : public CommerceTest {
protected:
    // The plugins below are added by member initialisers, which run before this body, so they are
    // in place when openShop launches the game.
    GoogleShop() {
        config.configKW.appstoreID = "app";
        setConfig(KWAppTrackerConfig{.developerKey = "key"});
        openShop();
    }

    void listProducts() {
        billing->answerProducts(priceList());
        // Drops the calls made so far, such as the load, so that a test sees only those it causes
        // itself.
        billing->calls.clear();
    }

    Ref<ScriptedBilling> billing = addPlugin<ScriptedBilling>(host);
    Ref<ScriptedAppTracker> tracker = addPlugin<ScriptedAppTracker>(host);
};

TEST_F(GoogleShop, APurchaseIsGrantedConsumedLoggedAndFinished) {
    listProducts();
    shop().buy(product("purse"), true);
    // The consumable stays in progress after this, until the store reports it consumed.
    billing->deliver({Purchased, "id.purse", "t1"});
    EXPECT_TRUE(isSpinning());
    billing->deliver({Consumed, "id.purse"});
    EXPECT_FALSE(isSpinning());
    // Runs past the time limit to show that the finished purchase leaves no timer behind that
    // would still announce DidNotBuy.
    host.advance(kStoreTimeout);

    EXPECT_EQ(host.readDocument(kCreditsFile), R"({"coins":28})");
    EXPECT_THAT(heard, ElementsAre("WillBuyIAP purse", "DidBuy purse"));
    // Both deliveries are finished: the purchase, after the request to consume it, and then the
    // consumption.
    EXPECT_THAT(billing->calls, ElementsAre("purchase id.purse", "consume id.purse",
                                            "finish id.purse", "finish id.purse"));
    EXPECT_THAT(analytics->calls,
                ElementsAre("event|KW-In App Purchase|Request|id.purse",
                            "event|KW-In App Purchase|Purchase|id.purse",
                            "event|KW-Product|IAP|id.purse", "purchase|id.purse|1.5|SEK"));
    EXPECT_THAT(tracker->calls, ElementsAre("init key app", "purchase id.purse 1.5 SEK"));
}

TEST_F(GoogleShop, APurchaseThatTimedOutIsStillGrantedOnce) {
    listProducts();
    shop().buy(product("purse"), true);
    host.advance(kStoreTimeout - 1);
    EXPECT_TRUE(isSpinning());
    host.advance(1);
    EXPECT_FALSE(isSpinning());

    // The shop has already announced DidNotBuy, but the late transaction is still granted. The
    // repeat carries the same id, t1, and adds nothing: 3 + 25 = 28.
    billing->deliver({Purchased, "id.purse", "t1"});
    billing->deliver({Purchased, "id.purse", "t1"});
    EXPECT_THAT(heard, ElementsAre("WillBuyIAP purse", "DidNotBuy purse", "DidBuy purse"));
    EXPECT_EQ(balance("coins"), 28);
    EXPECT_EQ(analytics->callsLike("purchase").size(), 1);
}

TEST_F(GoogleShop, AGrantThatFailsEndsThePurchaseAndIsLoggedOnlyOnceItSucceeds) {
    // A balance that is not a number makes the grant of maps fail. The constructor has already
    // launched the game, so another openShop is needed for the file to be read.
    host.writeDocument(kCreditsFile, R"({"coins": 3, "maps": "many"})");
    openShop();
    billing->answerProducts({{.productIdentifier = "id.map",
                              .priceAmountMicros = "2500000",
                              .priceCurrencyCode = "EUR"}});
    billing->calls.clear();
    tracker->calls.clear();
    shop().buy(product("map"), true);
    EXPECT_THAT(takeHeard(), ElementsAre("WillBuyIAP map"));

    // A failed grant must not mark the transaction as handled, so the same t1 is tried afresh on
    // each delivery.
    for (int delivery = 1; delivery <= 2; ++delivery) {
        billing->deliver({Purchased, "id.map", "t1"});
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("credits currentValue not found")));
        EXPECT_THAT(takeHeard(), ElementsAre("DidNotBuy map"));
        EXPECT_FALSE(isSpinning());
    }
    // There is no finish call, so the transaction stays open and can be delivered again.
    EXPECT_THAT(billing->calls, ElementsAre("purchase id.map"));
    EXPECT_THAT(analytics->callsLike("event|KW-Product|IAP"), IsEmpty());
    EXPECT_THAT(analytics->callsLike("purchase"), IsEmpty());
    EXPECT_THAT(tracker->calls, IsEmpty());

    // Unfinished, it comes again once the balance can take it.
    KWCredits::shared().setCredits("maps", 0);
    billing->deliver({Purchased, "id.map", "t1"});
    EXPECT_THAT(takeHeard(), ElementsAre("DidBuy map"));
    EXPECT_EQ(balance("maps"), 10);
    EXPECT_EQ(billing->calls.back(), "finish id.map");
    EXPECT_THAT(analytics->callsLike("event|KW-Product|IAP"),
                ElementsAre("event|KW-Product|IAP|id.map"));
    EXPECT_THAT(analytics->callsLike("purchase"), ElementsAre("purchase|id.map|2.5|EUR"));
    EXPECT_THAT(tracker->calls, ElementsAre("purchase id.map 2.5 EUR"));
}

TEST_F(GoogleShop, OnlyTheLastPurchaseThatWaitedForTheListGoesOn) {
    EXPECT_EQ(shop().getLocalizedIAPPrice("id.purse"), std::nullopt);
    // This purchase asks for the list. The next one takes its place in the wait, so the map is
    // dropped without a further notification.
    shop().buy(product("map"), true, {.blockInterface = true});
    shop().buy(product("purse"), true, {.blockInterface = true});
    // Even with blockInterface, the spinner does not run during the wait for the list, only once
    // the purchase has gone to the store.
    EXPECT_FALSE(isSpinning());
    billing->answerProducts(priceList());

    EXPECT_TRUE(isSpinning());
    EXPECT_THAT(billing->calls, ElementsAre("load", "purchase id.purse"));
    // The purse is announced twice: when it is asked for, and when it goes on after the list has
    // arrived.
    EXPECT_THAT(heard, ElementsAre("WillBuyIAP map", "WillBuyIAP purse", "WillBuyIAP purse"));
    EXPECT_EQ(shop().getLocalizedIAPPrice(*product("purse")), "1,50 kr");
    EXPECT_EQ(shop().getLocalizedIAPPrice("id.crown"), std::nullopt);
}

TEST_F(GoogleShop, AListThatNeverCameCanBeAskedForAgain) {
    shop().buy(product("purse"), true);
    // Giving up on the list also drops the purse, so the list that arrives later starts only the
    // map.
    host.advance(kStoreTimeout);
    EXPECT_EQ(shownAlert(), (ShownAlert{"Error", "Product not available", {"OK"}}));
    press("OK");
    EXPECT_THAT(heard, ElementsAre("WillBuyIAP purse", "ProductNotAvailable purse"));

    shop().buy(product("map"), true);
    billing->answerProducts(priceList());
    EXPECT_THAT(billing->calls, ElementsAre("load", "load", "purchase id.map"));
}

TEST_F(GoogleShop, RefusesWhatCannotBeBought) {
    listProducts();
    // Makes the map an owned product, which the fourth case relies on.
    shop().unlockProduct(product("map"));
    struct Case {
        const char* product;
        bool isIAP;
        const char* message;
        const char* outcome;
    };
    // One coin less than the price of the arrows.
    KWCredits::shared().setCredits("coins", 1);
    // In turn: a name that the catalogue does not know, which gives a null product; an id that is
    // not in the store's list; a product with no id; a non-consumable that is already unlocked;
    // and too few coins.
    for (const auto& [name, isIAP, message, outcome] :
         {Case{"gone", true, "Product not available", "ProductNotAvailable nothing"},
          {"crown", true, "Product not available", "ProductNotAvailable crown"},
          {"arrows", true, "Product not available", "ProductNotAvailable arrows"},
          {"map", true, "You already bought this item.", "DidNotBuy map"},
          {"arrows", false, "Not enough credits to make purchase.", "DidNotBuy arrows"}}) {
        shop().buy(product(name), isIAP);
        EXPECT_EQ(shownAlert().message, message);
        press("OK");
        EXPECT_EQ(heard.back(), outcome);
        EXPECT_FALSE(isSpinning());
    }
    // Every refusal comes before the store is asked.
    EXPECT_THAT(billing->calls, IsEmpty());
}

TEST_F(GoogleShop, AFailureIsExplainedAndEndsThePurchaseShortlyAfter) {
    listProducts();
    for (const auto& [errorType, title] :
         {std::pair{7, "You already own this item!"}, {-1005, ""}, {3, "Transaction failed"}}) {
        shop().buy(product("map"), true);
        billing->deliver({.state = Failed, .productIdentifier = "id.map", .errorType = errorType});
        EXPECT_EQ(shownAlert().title, title);
        // The purchase ends a little after the alert and not together with it, so it is still in
        // progress at 99.
        host.advance(99);
        EXPECT_TRUE(isSpinning());
        // Long enough for the time limit as well, so a timer left running would add a second
        // DidNotBuy.
        host.advance(kStoreTimeout);
        EXPECT_THAT(takeHeard(), ElementsAre("WillBuyIAP map", "DidNotBuy map"));
        EXPECT_EQ(billing->calls.back(), "finish id.map");
        // The -1005 case expects an empty title, so there may be no button to press.
        if (isAlertShown()) press("OK");
    }
}

TEST_F(GoogleShop, RestoreModeGrantsWithoutLoggingAPriceAndHeedsTheLimit) {
    listProducts();
    shop().restore();
    // Each id doubles as its transaction id, so the second map and the second crown repeat a
    // transaction.
    for (const char* id : {"id.purse", "id.map", "id.map", "id.crown", "id.crown", "id.gone"}) {
        billing->deliver({Purchased, id, id});
    }
    // Both maps count in restore mode, 2 * 10, while limitRestore holds the crown at one.
    EXPECT_EQ(balance("maps"), 20);
    EXPECT_EQ(balance("crowns"), 1);
    EXPECT_EQ(host.timesPrinted("Purchasing non consumable item more than once"), 1);
    // A transaction that matches no product is finished all the same.
    EXPECT_EQ(billing->calls.back(), "finish id.gone");
    EXPECT_THAT(analytics->calls, Contains("event|KW-In App Purchase|Restore|id.purse"));
    EXPECT_THAT(analytics->callsLike("purchase"), IsEmpty());

    // Restore mode is over after this wait, so the next delivery counts as a purchase and its
    // price is logged.
    host.advance(10'000);
    billing->deliver({Purchased, "id.purse", "t2"});
    EXPECT_EQ(analytics->callsLike("purchase").size(), 1);
}

TEST_F(GoogleShop, NeitherAnObserverNorALoggerThatFailsHoldsUpAPurchase) {
    listProducts();
    KWNotification::shared().registerListener(kNotificationDidBuy, [] { fail("a broken screen"); });
    // With the listener above, three things now fail in one purchase: an observer, the tracker and
    // the analytics entry for the price.
    tracker->isBroken = true;
    analytics->failingKind = "purchase";
    billing->deliver({Purchased, "id.purse", "t1"});

    EXPECT_THAT(takeErrors(), ElementsAre("a broken screen"));
    // The steps that settle the purchase with the store still run, in their usual order.
    EXPECT_THAT(billing->calls, ElementsAre("consume id.purse", "finish id.purse"));
    // A logger that fails leaves an error event, whereas the listener's failure is among the
    // errors taken above.
    EXPECT_THAT(analytics->callsLike("error|Could't"),
                ElementsAre("error|Could't log purchase on AppsFlyer: offline",
                            "error|Could't log purchase on GA: no purchase"));
}

TEST_F(GoogleShop, TooFewCreditsLeadFromOneOfferToTheNext) {
    listProducts();
    // Takes 2 of the 3 coins, so the one that is left cannot pay for the arrows offered next.
    shop().buy(product("arrows"), false);
    EXPECT_THAT(takeHeard(), ElementsAre("DidBuy arrows"));

    shop().displayCreditsOffer(product("arrows"), {}, {}, {"purse", "More coins?"});
    EXPECT_EQ(shownAlert().title, "Oops! None left.");
    // Accepting runs into the lack of coins and leads on to the offer in the last argument, the
    // purse with its own text.
    press("Yes, please!");
    EXPECT_EQ(shownAlert(),
              (ShownAlert{"Oops!", "More coins?", {"Maybe later...", "Yes, please!"}}));
    press("Maybe later...");
    EXPECT_THAT(takeHeard(), ElementsAre("DidNotBuy purse"));

    // The map has no price in credits, so asking to pay with credits leads straight to the IAP
    // offer.
    shop().buy(product("map"), false);
    // Cancelling, unlike the refusing button, is neither announced nor logged: the only Refused
    // event below belongs to the purse.
    cancelAlert(host);
    EXPECT_THAT(heard, IsEmpty());
    shop().buy(product("map"), false);
    press("Yes, please!");
    EXPECT_THAT(billing->calls, ElementsAre("purchase id.map"));
    EXPECT_THAT(
        analytics->calls,
        ElementsAre("event|KW-Product|Virtual Purchase|arrows",
                    "event|KW-Credits Offer|Accept|arrows", "event|KW-IAP Offer|Refused|purse",
                    "event|KW-IAP Offer|Accepted|map", "event|KW-In App Purchase|Request|id.map"));
}

TEST_F(GoogleShop, TakesBackOnlyWhatThePlayerStillHas) {
    // This covers one refund and one sale; the second try of each finds too few arrows and changes
    // nothing. Each success gives back the price of 2 coins: 3 + 2 + 2 = 7.
    KWCredits::shared().setCredits("arrows", 25);
    shop().refundWithCredits(product("arrows"));
    shop().sellWithCredits(product("arrows"));
    shop().sellWithCredits(product("arrows"));
    shop().refundWithCredits(product("arrows"));
    EXPECT_THAT(heard, ElementsAre("DidRefund arrows", "DidSell arrows"));
    EXPECT_EQ(balance("coins"), 7);
}

using OtherStores = CommerceTest;

TEST_F(OtherStores, ARequestRefusedAtOnceEndsAtOnce) {
    host.hasLocalStore = false;
    // With neither the local store nor a billing plugin, the shop logs that it could not load the
    // one and works through this service instead.
    const auto store = addPlugin<ScriptedStoreService>(host);
    openShop();
    EXPECT_THAT(analytics->calls, ElementsAre(HasSubstr("error|Could't load Google IAP v3: ")));
    store->answerProducts(priceList());
    // From here on the store turns requests down at once. The buy and the restore each try to open
    // it again, hence the last two init calls.
    store->isOpen = false;

    shop().buy(product("purse"), true);
    shop().restore();
    EXPECT_FALSE(isSpinning());
    EXPECT_EQ(shownAlert().title, "Store Alert");
    EXPECT_THAT(store->calls, ElementsAre("init google", "load", "init google", "init google"));

    store->deliver({Purchased, "id.map"});
    // The refused restore must not leave restore mode on, or this delivery would be logged as
    // Restore.
    EXPECT_THAT(analytics->calls, Contains("event|KW-In App Purchase|Purchase|id.map"));
    shop().buy(product("purse"), true);
    // The refusal has already ended the purchase, so the time limit must not add another
    // DidNotBuy.
    host.advance(kStoreTimeout);
    EXPECT_THAT(heard, ElementsAre("WillBuyIAP purse", "DidNotBuy nothing", "DidNotBuy nothing",
                                   "DidBuy map", "WillBuyIAP purse", "DidNotBuy nothing"));
}

TEST_F(OtherStores, ABuildNeedsExactlyOneStore) {
    config.KWStore = {.apple = true, .google = true};
    EXPECT_THAT([this] { openShop(); },
                ThrowsMessage<Error>(HasSubstr("Multiple stores enabled!")));
    // A store that is not named here is off, so this leaves none.
    config.KWStore = {.google = false};
    EXPECT_THAT([this] { openShop(); }, ThrowsMessage<Error>(HasSubstr("KWStore not configured!")));
}

TEST_F(OtherStores, AmazonReportsByStatusAndHasNothingToConsume) {
    config.KWStore = {.google = false, .amazon = true};
    openShop();
    shop().restore();
    EXPECT_EQ(shownAlert().title, "Store Alert");
    EXPECT_EQ(host.timesPrinted("Velto Enterprise: KWNAmazonIAP missing."), 1);

    const auto amazon = addPlugin<ScriptedAmazon>(host);
    openShop();
    amazon->answerProducts(priceList());
    // A product the player is already entitled to counts as bought. As nothing is consumed, the
    // report itself ends the purchase, even for the consumable purse.
    for (const auto& [status, outcome] : {std::pair{"SUCCESSFUL", "DidBuy purse"},
                                          {"ALREADY_ENTITLED", "DidBuy purse"},
                                          {"INVALID_SKU", "DidNotBuy purse"}}) {
        shop().buy(product("purse"), true);
        amazon->report({.prodId = "id.purse", .status = status});
        EXPECT_EQ(heard.back(), outcome);
        EXPECT_FALSE(isSpinning());
    }
    // The list has a price for the purse, yet none is logged for purchases from this store.
    EXPECT_THAT(analytics->callsLike("purchase"), IsEmpty());
    // Of several ids, only the last is bought.
    KWAmazonIAP::shared().purchase({"first", "second"});
    EXPECT_THAT(amazon->calls, ::testing::Not(Contains("purchase first")));
    EXPECT_EQ(amazon->calls.back(), "purchase second");
}

TEST_F(OtherStores, TheTestStoreSellsInTheBackgroundAndRestoresEverything) {
    config.configKW.debug = config.KWStore.dummystore = true;
    const auto tracker = addPlugin<ScriptedAppTracker>(host);
    openShop();
    std::vector<SystemEventType> events;
    // Listening starts after the launch, so only the events that the purchase causes are recorded.
    device().systemEvent.listen([&](const SystemEvent& event) { events.push_back(event.type); });

    shop().buy(product("purse"), true);
    host.advance(999);
    EXPECT_FALSE(isAlertShown());
    host.advance(2001);
    EXPECT_EQ(shownAlert().message, "Confirm purchase for 'id.purse'");
    press("Buy");
    EXPECT_EQ(balance("coins"), 28);
    // The purchase takes the game to the background and back once, so whatever reacts to these
    // events runs in the middle of it.
    EXPECT_THAT(events, ElementsAre(SystemEventType::ApplicationSuspend,
                                    SystemEventType::ApplicationResume));
    EXPECT_EQ(shop().getLocalizedIAPPrice("id.map"), "R$ 12,34");

    heard.clear();
    shop().restore();
    host.advance(1500);
    // Neither product was bought before, yet both are restored. The purse was bought above but is
    // consumable, so it does not come back.
    EXPECT_THAT(heard, ElementsAre("DidBuy crown", "DidBuy map"));
    EXPECT_THAT(tracker->calls, IsEmpty());
}

}  // namespace
}  // namespace kw::test
