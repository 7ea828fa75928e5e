/*
 * Checks the login panel and the shop row that rewards a shared post, both against a social
 * network whose answers the test scripts. The panel is placed on the top content with a service of
 * its own and is followed through login, relaunch and logout. The row is opened inside a shop and
 * sells a product made for the test, and credits and announcements show whether the purchase took
 * place. The network can cancel a dialog or hold its answer back, which brings out the order of
 * events.
 */
#include "game/Constants.h"
#include "game/Screens/ContentSettings/FacebookConnector.h"
#include "game/Screens/ContentShop/ContentShopShareCell.h"
#include "game/Screens/ContentShop/ContentShopStylesheet.h"
#include "game/Screens/ScreenParams.h"
#include "kwlibrary/commerce/KWCredits.h"
#include "kwlibrary/commerce/KWProducts.h"
#include "kwlibrary/social/KWFBService.h"
#include "platform/scene/Stage.h"
#include "support/game/ScreenTest.h"
#include "support/platform/AddPlugin.h"
#include "support/platform/ScriptedSocialNetwork.h"

namespace kw::game {
namespace {

using namespace kw::test;
using ::testing::ElementsAre;

class SocialPiecesTest : public ScreenTest {
protected:
    // Members are initialised before this body runs, so the network plugin is in place when the
    // game launches.
    SocialPiecesTest() { launchAsReturningPlayer(); }

    const Ref<ScriptedSocialNetwork> social = addPlugin<ScriptedSocialNetwork>(host);
};

class LoginPanelTest : public SocialPiecesTest {
protected:
    void placePanel() {
        const auto service = make<KWFBService>();
        service->start();
        panel = top().add<FacebookConnector>(service);
        panel->setPosition(centerX(), centerY());
        panel->gameObject_start();
    }

    void nameUser(std::string_view name) {
        // The name goes into the JSON as it is, so it must hold no quotes or backslashes.
        social->answers["me"] = concat(R"({"id":"7","name":")", name, R"("})");
    }

    // The content on which the panel was placed keeps it alive. After a relaunch placePanel has to
    // be called again before this is used.
    Weak<FacebookConnector> panel;
};

TEST_F(LoginPanelTest, FollowsTheUserInAndOutAndAcrossARelaunch) {
    nameUser("Ana");
    placePanel();
    EXPECT_THAT(shownTexts(*panel), ElementsAre("LOGIN", "Log in to Facebook"));
    press("LOGIN");
    EXPECT_THAT(shownTexts(*panel), ElementsAre("LOGOUT", "Logged in as: Ana"));

    nameUser("Ana Lu");
    relaunch();
    settle();
    placePanel();
    // The name kept from the last run, Ana, is shown at once; Ana Lu takes its place when the
    // answer of the network has come in.
    EXPECT_THAT(shownTexts(*panel), ElementsAre("LOGOUT", "Logged in as: Ana"));
    settle();
    EXPECT_EQ(panel->userName().text(), "Logged in as: Ana Lu");
    press("LOGOUT");
    EXPECT_THAT(shownTexts(*panel), ElementsAre("LOGIN", "Log in to Facebook"));

    // Once stopped, the panel no longer follows the login, so its texts stay as they are after the
    // press.
    panel->gameObject_stop();
    press("LOGIN");
    EXPECT_THAT(shownTexts(*panel), ElementsAre("LOGIN", "Log in to Facebook"));
}

TEST_F(LoginPanelTest, ALongNameShrinksAndAShortOneIsNeverEnlarged) {
    nameUser(std::string(80, 'W'));
    placePanel();
    press("LOGIN");
    // The text of 80 wide letters is scaled down until the panel is 300 wide. After the logout the
    // scale is back at 1, neither kept small nor stretched to fill that width.
    EXPECT_NEAR(panel->contentWidth(), 300, 0.01);
    press("LOGOUT");
    EXPECT_EQ(panel->userName().xScale, 1);
}

class ShareRowTest : public SocialPiecesTest {
protected:
    ShareRowTest() {
        // The product is registered by reference, so a test can still change it through gift
        // before it opens the shop.
        KWProducts::shared().addNewProduct(gift);
        KWNotification::shared().registerListener(kDidBuyFacebookNotification,
                                                  [this] { ++announcements; });
    }

    void openShop() {
        // The %d is filled with the amount of the named credit that the product brings, which
        // gives "Share for 10 solutions".
        const ShopRowSpec row = {
            .config = std::string(ContentShopShareCell::kModulePath),
            .params =
                ShopRowParams{.productId = gift->name,
                              .description = "Share for %d solutions",
                              .descriptionCredit = std::string(kCreditSolutions),
                              .image = ContentShopStylesheet::atlas().image("product_icon1")}};
        stack().pushContentAndStart(shopContentModuleFile,
                                    ContentShopParams{.data = std::vector{row}});
        settle();
    }

    double gained() const { return KWCredits::shared().getCredits(kCreditSolutions) - before_; }

    const Ref<Product> gift =
        make<Product>(Product{.name = "gift",
                              .purchaseCredits = {{std::string(kCreditSolutions), 10}},
                              .chargeCredits = CreditList{},
                              .consumable = true});
    int announcements = 0;

private:
    // Taken after the launch, so that gains do not depend on the credits a player starts with.
    const double before_ = KWCredits::shared().getCredits(kCreditSolutions);
};

TEST_F(ShareRowTest, OnlyAPostThatWasMadeBuysTheProductAndOnlyOnce) {
    openShop();
    EXPECT_THAT(texts(), ::testing::Contains("Share for 10 solutions"));
    // Keeps the outcome of a successful post for later and lets the first dialog be cancelled.
    const auto posted = std::exchange(social->dialogOutcome, "dialog://cancel");
    press("btShare");
    EXPECT_EQ(gained(), 0);

    social->dialogOutcome = posted;
    // The next press follows at once and another comes later; the three together still bring 10
    // credits and a single announcement.
    tap(button("btShare"));
    press("btShare");
    press("btShare");
    EXPECT_EQ(social->lastParams["name"], "Tovalo");
    EXPECT_EQ(gained(), 10);
    EXPECT_EQ(announcements, 1);
}

TEST_F(ShareRowTest, APurchaseThatFailsIsNotAnnouncedAndMayBeTriedAgain) {
    // The player has no credit of this name, so the price cannot be paid although the post itself
    // succeeds.
    gift->chargeCredits = CreditList{{"missing", 1}};
    openShop();
    press("btShare");
    EXPECT_EQ(gained(), 0);
    EXPECT_EQ(announcements, 0);
    EXPECT_TRUE(button("btShare").isEnabled());
}

TEST_F(ShareRowTest, ANonConsumableIsOfferedUntilItIsOwned) {
    gift->consumable = false;
    gift->purchaseCredits = {{"hat", 1}};
    openShop();
    press("btShare");
    EXPECT_FALSE(hasButton("btShare"));
    // The shop is built afresh here, so the missing button comes from the ownership and not from
    // the state of the old row.
    openShop();
    EXPECT_FALSE(hasButton("btShare"));
}

TEST_F(ShareRowTest, APostMadeAfterTheShopHasClosedIsStillRewarded) {
    openShop();
    // A silent network holds its answer until release, so the post is confirmed when the row is
    // already gone. The reward must therefore not depend on the row.
    social->isSilent = true;
    press("btShare");
    pressBackKey();
    ASSERT_FALSE(hasButton("btShare"));
    social->isSilent = false;
    social->release();
    settle();
    EXPECT_EQ(gained(), 10);
}

}  // namespace
}  // namespace kw::game
