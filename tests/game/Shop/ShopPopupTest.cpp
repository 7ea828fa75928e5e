/*
 * Drives the shop popup as a player would, by taps and keys at chosen moments of its opening and
 * closing, and reads back its labels, colours, credits and touch handling. The fixture launches
 * the game and lets it settle before each test; open() then pushes the popup and leaves it at the
 * start of its opening, so a test decides how far to advance. The closings counter, fed by the
 * popup's callback, shows when and how often it reports being closed.
 */
#include "game/Constants.h"
#include "game/Screens/ContentShop/ContentShop.h"
#include "game/Screens/ContentShop/ContentShopProductCell.h"
#include "game/Screens/ContentShop/ContentShopSoftCurrencyData.h"
#include "game/Screens/ContentShop/ContentShopStylesheet.h"
#include "kwlibrary/commerce/KWCredits.h"
#include "kwlibrary/commerce/KWProducts.h"
#include "kwlibrary/commerce/KWShop.h"
#include "kwlibrary/core/KWTouchLocker.h"
#include "platform/services/LocalStore.h"
#include "support/game/GameTest.h"
#include "support/platform/Dialogs.h"
#include "support/platform/Screenshot.h"

namespace kw::game {
namespace {

using namespace kw::test;
using ::testing::ElementsAre;

// Well beyond the popup's opening, which the touch test below finds still running at 450 and over
// by 550.
constexpr double kSettleTime = 3000;

// Visits children in their order in the group, depth first, so the texts come out in a fixed order
// that ElementsAre can check.
void collectTexts(const Node& node, std::vector<std::string>& texts) {
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return texts.push_back(label->text());
    if (const auto* group = dynamic_cast<const Group*>(&node)) {
        for (const auto& child : group->children()) {
            collectTexts(*child, texts);
        }
    }
}

std::vector<std::string> textsOf(const Node& node) {
    std::vector<std::string> texts;
    collectTexts(node, texts);
    // Labels without text are dropped so that the expected lists need not mention them.
    std::erase(texts, "");
    return texts;
}

class ShopPopupTest : public GameTest {
protected:
    ShopPopupTest() {
        launch();
        host.advance(kSettleTime);
    }

    // Takes either the path of a data module or a list of row specs. The reference returned is
    // good while the popup is on the stack; once it may have gone, ask content<ContentShop>()
    // instead, which gives null.
    ContentShop& open(decltype(ContentShopParams::data) data = std::string(kSoftCurrencyDataPath)) {
        stack().pushContentAndStart(
            shopContentModuleFile,
            ContentShopParams{.data = std::move(data), .callback = [this] { ++closings; }});
        return *content<ContentShop>();
    }

    // Counts rows from 1. A number out of range or a row of another type throws, which ends the
    // test instead of reading a wrong object.
    static ShopRow& row(const ContentShop& shop, int number) {
        return dynamic_cast<ShopRow&>(*shop.rows().at(number - 1));
    }

    void tap(const Node& node) {
        host.tap(node.contentBounds().center());
        host.advance(0);
    }

    static double solutions() { return KWCredits::shared().getCredits(kCreditSolutions); }

    int closings = 0;
};

TEST_F(ShopPopupTest, SellsASolutionPackThatSurvivesARelaunch) {
    EXPECT_EQ(solutions(), 3);
    const ContentShop& shop = open();
    host.advance(kSettleTime);
    EXPECT_THAT(textsOf(shop),
                ElementsAre("Solution Packs", "10 Solutions", "Free", "25 Solutions", "Free",
                            "60 Solutions", "Free", "100 Solutions", "Free"));

    tap(*row(shop, 2).buyButton);
    EXPECT_THAT(shownAlert().message, ::testing::HasSubstr("no money is taken"));
    pressAlertButton(host, LocalStore::kConfirmLabel);
    host.advance(0);

    // The starting 3 plus the 25 of the second row.
    EXPECT_EQ(solutions(), 28);
    EXPECT_FALSE(activityIndicator().isVisible());
    EXPECT_TRUE(shop.isActive());
    launch();
    host.advance(kSettleTime);
    EXPECT_EQ(solutions(), 28);
}

TEST_F(ShopPopupTest, LooksLikeAGoldBoxOfTheRightSizeOverADimmedScreen) {
    open();
    host.advance(kSettleTime);
    const Screenshot picture = takeScreenshot();
    const Color fill = *ContentShopStylesheet::GoldBox().color;
    // Down the left margin and between two rows, where edge tiles and the fill meet.
    for (const Vec2 offset : {Vec2{-90, -60}, {-90, 90}, {-74, 11}, {-66, 11}, {0, 11}}) {
        EXPECT_THAT(picture.colorAt(Vec2{centerX(), centerY()} + offset), looksLike(fill));
    }
    // The wide tolerance lets the dimmed screen differ somewhat from pure black.
    for (const Vec2 offset : {Vec2{-107, 0}, {107, 0}, {0, -130}, {0, 130}}) {
        EXPECT_THAT(picture.colorAt(Vec2{centerX(), centerY()} + offset),
                    looksLike(Color::gray(0), 0.26));
    }
}

TEST_F(ShopPopupTest, TakesNoTouchWhileItMovesAndLetsNoneThrough) {
    int touchesBeneath = 0;
    // A sheet under the popup, larger than the screen, that counts each touch reaching it. The
    // listener returns true because the count has just been raised above 0.
    const auto beneath = stack().peekContent()->add<Rect>({.width = 4000, .height = 4000});
    beneath->touch.listen([&](const TouchEvent&) { return ++touchesBeneath > 0; });

    const ContentShop& shop = open();
    // Still opening at this point, so the tap on the buy button must do nothing; the alert check
    // further down covers it.
    host.advance(450);
    tap(*row(shop, 1).buyButton);
    host.advance(100);
    host.tap({screenLeft() + 5, screenTop() + 5});
    host.tap({centerX(), centerY()});

    // The last child of the box is its close button. The callback has run by the time the tap
    // returns, before the closing movement is over.
    tap(*shop.box().children().back());
    EXPECT_EQ(closings, 1);
    // The popup is on its way out but still on the stack, so the row exists and must ignore the
    // tap.
    tap(*row(shop, 1).buyButton);
    EXPECT_FALSE(isAlertShown());
    EXPECT_EQ(touchesBeneath, 0);

    host.advance(400);
    EXPECT_EQ(content<ContentShop>(), nullptr);
    EXPECT_EQ(closings, 1);
    // With the popup gone the same tap arrives, which shows that the earlier zero was not due to a
    // deaf sheet.
    host.tap({centerX(), centerY()});
    EXPECT_GT(touchesBeneath, 0);
}

TEST_F(ShopPopupTest, LeavesCleanlyInTheMiddleOfOpening) {
    const std::function<void()> waysOut[] = {[&] { host.pressKey("back"); },
                                             [&] { stack().popContent(); }};
    for (const auto& leave : waysOut) {
        // Reset for each way out, so that exactly one callback is expected from each.
        closings = 0;
        open();
        host.advance(100);
        leave();
        host.advance(400);
        EXPECT_EQ(content<ContentShop>(), nullptr);
        // A lock left behind by the interrupted opening would keep the screen beneath from taking
        // touches.
        EXPECT_EQ(KWTouchLocker::touchLock(stack()), nullptr);
        EXPECT_EQ(closings, 1);
    }
}

TEST_F(ShopPopupTest, GivesEachKindOfProductItsButton) {
    KWProducts& products = KWProducts::shared();
    products.addNewProduct(make<Product>(Product{.name = "hat",
                                                 .purchaseCredits = {{"hats", 1}},
                                                 .chargeCredits = {{{"kCreditSolutions", 2}}}}));
    products.addNewProduct(make<Product>(Product{.name = "gift"}));
    // Bought straight through the products, without the shop's dialog, so that the popup finds it
    // already owned.
    products.buyProduct(*products.getProduct(kProductRemoveAds), true);
    // The parameters come by value, so setting the image here leaves the caller's copy alone.
    const auto spec = [](ShopRowParams params) {
        params.image = ContentShopStylesheet::atlas().image("product_icon1");
        return ShopRowSpec{*require<ShopRowModule>(ContentShopProductCell::kModulePath), params};
    };

    const ContentShop& shop = open(std::vector{
        spec({"hat", "%d hat", "hats", "kCreditSolutions"}), spec({"hat", "100% %s%s", "hats"}),
        spec({"gift", "Gift"}), spec({"kProductRemoveAds", "No ads"}), ShopRowSpec{"no.such.Row"}});
    host.advance(kSettleTime);

    // Five specs were given; the one whose module does not exist is passed over and the rest still
    // appear.
    ASSERT_EQ(shop.rows().size(), 4);
    // Four kinds of row: a price in credits shows its amount, 2; without a charge credit the
    // button says BUY; a product that grants nothing gets no button; one already owned has a
    // button that is hidden. A text whose percent signs do not fit the format is shown as written.
    EXPECT_THAT(textsOf(row(shop, 1)), ::testing::Contains("1 hat"));
    EXPECT_EQ(row(shop, 1).buyButton->getLabel(), "2");
    EXPECT_THAT(textsOf(row(shop, 2)), ::testing::Contains("100% %s%s"));
    EXPECT_EQ(row(shop, 2).buyButton->getLabel(), "BUY");
    EXPECT_EQ(row(shop, 3).buyButton, nullptr);
    EXPECT_FALSE(row(shop, 4).buyButton->isVisible);

    tap(*row(shop, 1).buyButton);
    // The starting 3 less the price of 2. Paying in credits takes effect on the tap, with no alert
    // to confirm.
    EXPECT_EQ(solutions(), 1);
    EXPECT_EQ(KWCredits::shared().getCredits("hats"), 1);
}

}  // namespace
}  // namespace kw::game
