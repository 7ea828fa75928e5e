#include "MenuTest.h"
#include "game/Screens/ContentHome/ContentHome.h"
#include "game/Screens/ContentPackSelection/ContentPackSelectionTemplate.h"
#include "game/Screens/ContentShop/ContentShopSoftCurrencyData.h"

namespace kw::test {
namespace {

using namespace game;
using testing::Contains;
using testing::ElementsAre;
using Template = ContentPackSelectionTemplate;

constexpr const char* kEquipsPath = "Equips";
constexpr const char* kTrialsShopPath = "TrialsShop";

class PackTemplateTest : public MenuTest {
protected:
    PackTemplateTest() {
        useTestStore();
        // Levels are indexed from 0 here, so these are packs 3 and 4. Pack 3 gets a product the
        // store sells; pack 4 gets none and can only show its lock.
        params.packsManagerConfig.levels[2].unlockProduct = kProductLevelPack3;
        params.packsManagerConfig.levels[3].unlockProduct.reset();
    }

    /// Puts an empty content at `path` that notes what it is opened with.
    void defineStandIn(std::string_view path) {
        // The path is kept as a view, both in the functions and as the key of the map, so it must
        // point to text that outlives the test, such as a constant.
        define([this, path] {
            modules().define(path, [this, path] {
                return make<ContentModule>(
                    [this, path](KWContentStack& stack, const std::any& given) {
                        opened[path] = given;
                        return make<Content>(stack);
                    });
            });
        });
    }

    void openTemplate() {
        stack().popAllContents();
        stack().pushContentAndStart(Template::kModulePath, params);
        settle();
    }

    Template& screen() const { return *content<Template>(); }
    PackCell& cell(int index) const {
        // Packs count from 1 and items from 0. A wrong index or an item of another type throws
        // instead of giving a null cell.
        return dynamic_cast<PackCell&>(*screen().tableView().getItems().at(index - 1));
    }

    /// Brings the cell to the middle, and names what it offers there.
    std::vector<std::string> offers(int index) const {
        // The offers are read with the cell in the middle. They are listed in a fixed order, lock,
        // btUnlock, PLAY, so a test can compare them with ElementsAre.
        screen().tableView().focusOnItem(index);
        std::vector<std::string> found;
        if (cell(index).lockImage().isVisible) found.emplace_back("lock");
        for (const char* name : {"btUnlock", "PLAY"}) {
            if (!shownButtons(cell(index), name).empty()) found.emplace_back(name);
        }
        return found;
    }

    Template::Params params;
    std::map<std::string_view, std::any> opened;
};

TEST_F(PackTemplateTest, APurchaseOpensItsPackForGoodAndPlayLeadsToItsLevels) {
    defineStandIn(levelSelectionContentModuleFile);
    launchAsReturningPlayer();
    openTemplate();
    EXPECT_THAT(offers(1), ElementsAre("PLAY"));
    EXPECT_THAT(offers(4), ElementsAre("lock"));
    // Pack 5 has a product and so shows the button, but the store does not know that product.
    // Pressing it must pass without an alert and, as checked further down, without opening the
    // pack.
    EXPECT_THAT(offers(5), ElementsAre("lock", "btUnlock"));
    tap(*shownButtons(cell(5), "btUnlock").at(0));
    settle();
    EXPECT_FALSE(isAlertShown()) << "There is no such product";

    EXPECT_THAT(offers(3), ElementsAre("lock", "btUnlock"));
    tap(*shownButtons(cell(3), "btUnlock").at(0));
    confirmPurchase();
    settle();
    EXPECT_THAT(offers(5), ElementsAre("lock", "btUnlock"));
    EXPECT_THAT(offers(3), ElementsAre("PLAY"));

    // Holds on to the cell, so that its state can still be read once its screen has gone.
    const auto played = refTo(cell(3));
    tap(*shownButtons(*played, "PLAY").at(0));
    settle();
    const auto chosen =
        std::any_cast<TemplateLevelSelectionParams>(opened[levelSelectionContentModuleFile]);
    EXPECT_EQ(chosen.currentPack.index, 3);
    EXPECT_FALSE(chosen.currentPack.locked);
    EXPECT_EQ(chosen.levelsManagerConfig, "Configs.Pack1LevelsManagerConfig");
    EXPECT_EQ(stack().numContents(), 1);
    EXPECT_EQ(played->gameObject_state(), GameObjectState::kStateDead);
}

TEST_F(PackTemplateTest, ATouchBringsACellToTheMiddleAndTheMarkerFollows) {
    launchAsReturningPlayer();
    openTemplate();
    tap(cell(2));
    EXPECT_NEAR(cell(2).contentBounds().center().x, centerX(), 0.01);
    const PageMarker& marker = screen().pageMarker();
    // Marker 1 belongs to pack 2, as the markers count from 0.
    EXPECT_EQ(marker.currentMarker().position(), marker.markers().at(1)->position());

    pressBackKey();
    EXPECT_TRUE(isTop<ContentHome>());
}

TEST_F(PackTemplateTest, TheRemoveAdsButtonSinksOnceBoughtAndStaysAway) {
    launchAsReturningPlayer();
    openTemplate();
    // Watches the button without keeping it alive, so it can be followed through its way out.
    const Weak<Button> removeAds = &button("NO ADS");
    tap(*removeAds);
    confirmPurchase();
    host.advance(250);
    EXPECT_TRUE(removeAds->isVisible);
    // Already below the lower edge but still visible; it is hidden only when the movement has
    // ended.
    EXPECT_GT(removeAds->y, screenBottom());
    settle();
    EXPECT_FALSE(removeAds->isVisible);

    openTemplate();
    EXPECT_FALSE(hasButton("NO ADS"));
}

TEST_F(PackTemplateTest, CountsStarsAndRefillsTrials) {
    int updates = 0;
    params.update = [&] { ++updates; };
    params.trialsManagerConfig = {.trialsCredit = "trials", .maxTrials = 2, .updateTime = 126};
    launchAsReturningPlayer();
    // Built from the same definition as the screen's own manager, so the stars written here are
    // those the screen reads: 2 + 7 = 9.
    const KWGameLevelsManager saved(params.packsManagerConfig.levelsManagerDef());
    saved.getLevelForIndex(1)->savedInfos.set("stars", 2);
    saved.getLevelForIndex(2)->savedInfos.set("stars", 7);
    openTemplate();
    EXPECT_THAT(texts(), Contains("9/15"));
    // 126 seconds are 02:06, and opening the screen has used up the first of them.
    EXPECT_THAT(texts(), Contains("0/2   02:05"));
    EXPECT_EQ(updates, 1);

    // Two refills take 2 * 126 = 252 seconds and this waits 254. At the full count the timer
    // disappears from the text.
    host.advance(2 * 127'000);
    EXPECT_THAT(texts(), Contains("2/2"));
}

TEST_F(PackTemplateTest, ShopButtonsLeadWhereTheGameSaysAndAreAbsentOtherwise) {
    defineStandIn(shopContentModuleFile);
    defineStandIn(kEquipsPath);
    defineStandIn(kTrialsShopPath);
    launchAsReturningPlayer();
    openTemplate();
    EXPECT_FALSE(hasButton("EQUIP") || hasButton("GEMS") || hasButton("TRIALS"));

    params.selectEquipsContentModuleFile = kEquipsPath;
    params.newItemData = [] { return Value(20); };
    params.parseItemData = [](const Value& data) { return *data.integer() + 1; };
    params.trialsShopContentModuleFile = kTrialsShopPath;
    params.hardCurrencyData = "Gems";
    const auto openedBy = [&](const char* label, std::string_view path) {
        openTemplate();
        press(label);
        return opened.at(path);
    };
    const auto shopDataOf = [&](const char* label) {
        return std::get<std::string>(
            std::any_cast<ContentShopParams>(openedBy(label, shopContentModuleFile)).data);
    };
    // The item data starts as 20 and is parsed to 20 + 1 = 21 before it reaches the other screen.
    EXPECT_EQ(std::any_cast<int>(openedBy("EQUIP", kEquipsPath)), 21);
    EXPECT_FALSE(openedBy("TRIALS", kTrialsShopPath).has_value());
    // Both labels open the same shop, and only the data handed over decides which goods it is
    // asked for.
    EXPECT_EQ(shopDataOf("SHOP"), kSoftCurrencyDataPath);
    EXPECT_EQ(shopDataOf("GEMS"), "Gems");
}

}  // namespace
}  // namespace kw::test
