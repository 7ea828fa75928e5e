/*
 * Serves product and promotion documents from a loopback server and checks what the game makes of
 * them. The constructor points both configurations at the server. A test sets the replies first,
 * then launches the game or brings it back from the background; both helpers wait for the network,
 * so the answers have been handled when the checks run.
 */
#include "CommerceTest.h"
#include "kwlibrary/commerce/KWPromo.h"
#include "kwlibrary/commerce/KWRemoteIAP.h"
#include "support/platform/LoopbackServer.h"

namespace kw::test {
namespace {

class RemoteDocuments : public CommerceTest {
protected:
    RemoteDocuments() {
        setConfig(KWRemoteIAPConfig{server.url("/products")});
        setConfig(KWPromoConfig{server.url("/promotions")});
    }

    void launch() {
        openShop();
        // The result is dropped: the call is there to bring the promotions to life before the wait
        // for the network.
        KWPromo::shared();
        awaitNetwork(host);
    }

    void comeBack() {
        host.send(SystemEventType::ApplicationSuspend);
        host.send(SystemEventType::ApplicationResume);
        awaitNetwork(host);
    }

    LoopbackServer server;
};

TEST_F(RemoteDocuments, AProductIsReplacedWholeAndAMalformedOneIsLeftAlone) {
    // The served purse has no productId, so replacing it whole takes id.purse out of the IAP list.
    // The entries for map, crown and arrows each have a part of the wrong type, so the configured
    // products stay.
    server.serve("/products", R"({
        "purse": {"purchaseCredits": [{"name": "coins", "quantity": 12}], "consumable": true},
        "gift": {"chargeCredits": [], "colour": "red"},
        "map": {"purchaseCredits": [{"name": "maps", "quantity": "lots"}]},
        "crown": {"productId": 7}, "arrows": [1], "a": 5, "b": {"extraCredits": {"name": "x"}}})");
    launch();

    productCatalogue().buyProduct(*product("purse"), true);
    EXPECT_EQ(balance("coins"), 3 + 12);
    // An empty list of charges still makes a product that can be bought with credits.
    EXPECT_TRUE(product("gift")->canBuyProductWithCredits());
    EXPECT_EQ(product("gift")->source["colour"], "red");
    EXPECT_THAT(productCatalogue().getIAPProductsList(), ElementsAre("id.crown", "id.map"));
    EXPECT_TRUE(product("arrows")->consumable);
    EXPECT_EQ(product("a"), nullptr);
    EXPECT_EQ(product("b"), nullptr);
}

TEST_F(RemoteDocuments, AnUnusableAnswerChangesNothing) {
    // Each reply goes to both addresses. The one with status 500 has valid JSON as its body, so
    // the status alone must rule it out.
    for (const Reply& reply :
         {Reply{200, ""}, Reply{200, "<html>"}, Reply{200, "7"}, Reply{200, R"([{"id": "x"}])"},
          Reply{500, R"({"purse": {}, "InitPromotion": {"id": "x"}})"},
          Reply{200, R"({"InitPromotion": 3})"}}) {
        server.reply("/products", reply);
        server.reply("/promotions", reply);
        launch();
        EXPECT_TRUE(product("purse")->productIsIAP()) << reply.body;
        EXPECT_FALSE(isAlertShown()) << reply.body;
    }
}

TEST_F(RemoteDocuments, APromotionShowsAsOftenAsItsLimitAllowsAcrossRelaunches) {
    // A null limit allows one show, -1 allows all four steps, and a limit given as a string allows
    // none.
    for (const auto& [limit, expectedShows] :
         {std::pair{"null", 1}, {"0", 0}, {"3", 3}, {"-1", 4}, {"\"2\"", 0}}) {
        // The shows so far are remembered in this document, so it has to go before the next limit
        // is tried.
        host.removeDocument("KWPromo.json");
        // The %s in the alert text must reach the player unchanged, and the malformed Broken entry
        // must not keep InitPromotion from showing.
        server.serve("/promotions", format(R"({"Broken": {"product": 5}, "InitPromotion":
            {"id": "spring", "product": "map", "alertText": "%s", "limit": %s}})",
                                           "100%s off", limit));
        int shows = 0;
        for (int step = 0; step < 4; ++step) {
            // Even steps relaunch and odd ones only return from the background, and either can
            // show the promotion. With a limit of 3, three of the four steps show it.
            step % 2 == 0 ? launch() : comeBack();
            if (!isAlertShown()) continue;
            ++shows;
            EXPECT_EQ(shownAlert(),
                      (ShownAlert{"Special Offer", "100%s off", {"No, thanks.", "Yes!"}}));
            press("No, thanks.");
        }
        EXPECT_EQ(shows, expectedShows) << limit;
        EXPECT_THAT(heard, IsEmpty());
    }
}

TEST_F(RemoteDocuments, AcceptingAPromotionBuysItsProduct) {
    server.serve("/promotions", R"({
        "InitPromotion": {"id": "1", "product": "map", "acceptButton": "Sure"},
        "Inline": {"id": "2", "product": {"name": "deal", "chargeCredits": [{"name": "coins"}],
            "purchaseCredits": [{"name": "gems", "quantity": 4}],
            "extraCredits": [{"name": "gems", "quantity": 90}]}},
        "Unknown": {"id": "3", "product": "gone"}})");
    launch();
    press("Sure");
    // The spinner must be gone while the store asks its own question, which "Get" answers.
    EXPECT_FALSE(isSpinning());
    press("Get");
    EXPECT_EQ(balance("maps"), 10);

    KWPromo::shared().displayPromo("Inline");
    press("Yes!");
    // Only the purchaseCredits are granted, not the 90 extra gems. The charge names no quantity
    // and takes one coin: 3 - 1 = 2.
    EXPECT_EQ(balance("gems"), 4);
    EXPECT_EQ(balance("coins"), 2);

    // An unknown product does not keep the promotion from being shown; the refusal comes when the
    // player accepts.
    KWPromo::shared().displayPromo("Unknown");
    press("Yes!");
    EXPECT_EQ(shownAlert().message, "Product not available");
}

}  // namespace
}  // namespace kw::test
