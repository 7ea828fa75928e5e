/*
 * Checks the two selection screens: the row of pack cards and the pages of level buttons. One
 * fixture reaches pack selection through the home screen with the test store on, the other opens
 * level selection directly. The tests press, drag and swipe, then compare the shown texts, the
 * chosen pack or level and the screen on top. Saved stars, locks and replaced files are put in
 * place before the screen is opened again, so that it is built from them.
 */
#include "MenuTest.h"
#include "game/Screens/ContentHome/ContentHome.h"
#include "game/Screens/ContentLevelSelection/ContentLevelSelection.h"
#include "game/Screens/ContentPackSelection/ContentPackSelection.h"
#include "kwlibrary/commerce/KWProducts.h"
#include "kwlibrary/commerce/KWShop.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"

namespace kw::test {
namespace {

using namespace game;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;

class PackSelection : public MenuTest {
protected:
    PackSelection() {
        // Has to come before the launch, since the store setting counts only from the next one on.
        useTestStore();
        launchAsReturningPlayer();
        press("btPlay");
    }

    /// Null until the list has built it.
    const Node* cell(int pack) const { return findCell(top(), pack); }

    /// Drags the row, slowly, until that pack is well on the screen.
    const Node& scrollTo(int pack) {
        // Each drag moves the row to the left, so this only goes forward: a pack already passed is
        // returned where it is. The null test comes first because a card far along the row is not
        // built yet.
        while (!cell(pack) || cell(pack)->contentBounds().xMax > screenRight()) {
            host.drag({300, 100}, {200, 100}, 1000);
            settle();
        }
        return *cell(pack);
    }

private:
    static const Node* findCell(const Group& group, int pack) {
        for (const auto& child : group.children()) {
            const auto* card = dynamic_cast<PackSelectionCell*>(child.get());
            // The search goes depth first and stops at the first card with that number; a card
            // with another number is searched like any other group.
            if (card && card->packIndex() == pack) return card;
            const auto* inner = dynamic_cast<Group*>(child.get());
            if (const Node* found = inner ? findCell(*inner, pack) : nullptr) return found;
        }
        return nullptr;
    }
};

TEST_F(PackSelection, EachCardSaysHowItsPackIsOpened) {
    auto pack = PacksManager().getPack();
    pack->setLevelStars(2);
    // The screen is opened again so that its cards are built with the two stars just given.
    open(packSelectionContentModuleFile);

    // The texts come in drawing order. A pack of 50 levels would show "50 levels" and "2/150", at
    // three stars a level.
    EXPECT_THAT(shownTexts(*cell(1)), ElementsAre("Pack 1", concat(pack->suits, " stacks"),
                                                  concat(pack->levelCount(), " levels"),
                                                  concat("2/", 3 * pack->levelCount()), "Play"));
    EXPECT_EQ(texts().back(), "2");
    EXPECT_EQ(shownTexts(*cell(2)).back(), "Get!");

    const auto starPack = shownTexts(scrollTo(5));
    EXPECT_THAT(starPack, IsSupersetOf({"60", "to", "unlock"}));
    EXPECT_EQ(starPack.back(), "unlock");
    EXPECT_EQ(shownTexts(scrollTo(8)).back(), "Get!");
}

TEST_F(PackSelection, BuyingAPackTurnsGetIntoPlayOnTheSpot) {
    tap(*shownButtons(*cell(3), "Get!").at(0));
    confirmPurchase();
    settle();
    EXPECT_THAT(shownTexts(*cell(3)), Not(Contains("Get!")));
    // The neighbouring card must keep its offer, so that one purchase does not open other packs.
    EXPECT_THAT(shownTexts(*cell(2)), Contains("Get!"));

    tap(*shownButtons(*cell(3), "Play").at(0));
    settle();
    EXPECT_TRUE(isTop<ContentLevelSelection>());
    EXPECT_EQ(PacksManager().getPack()->index, 3);
}

TEST_F(PackSelection, ACardBuiltAfterItsPurchaseShowsPlay) {
    KWShop::shared().buy(KWProducts::shared().getProduct(kProductLevelPack8), true);
    confirmPurchase();
    settle();
    // Makes sure that the card is really built after the purchase; otherwise the test would only
    // repeat the one before it.
    ASSERT_FALSE(cell(8));
    EXPECT_EQ(shownTexts(scrollTo(8)).back(), "Play");
}

TEST_F(PackSelection, ASwipeThatBeginsOnAButtonMovesTheRowAndAShakyTapPressesIt) {
    for (const auto& [pack, label] : {std::pair(2, "Get!"), {1, "Play"}}) {
        const Node& start = *shownButtons(*cell(pack), label).at(0);
        const Vec2 from = start.contentBounds().center();
        // Starts on the button and moves 20 to the left. That has to count as a swipe, so the
        // button must not act and the row must follow by at least as much.
        host.drag(from, from - Vec2{20, 0}, 1000);
        settle();
        ASSERT_TRUE(isTop<ContentPackSelection>());
        EXPECT_LE(start.contentBounds().center().x, from.x - 20) << label;
    }

    const Vec2 play = shownButtons(*cell(1), "Play").at(0)->contentBounds().center();
    // A move of (8, 4) is about 9 long, short enough to pass for a tap.
    host.drag(play, play + Vec2{8, 4}, 100);
    settle();
    EXPECT_TRUE(isTop<ContentLevelSelection>());
}

TEST_F(PackSelection, LeavesOnlyOnceWhateverElseIsPressed) {
    const Vec2 play = button("Play").contentBounds().center();
    // Play is held down while the back key is pressed twice and let go only afterwards. Whichever
    // comes first wins, and neither the second key nor the release may start another switch.
    const TouchId held = host.touchDown(play);
    host.pressKey("back");
    host.advance(100);
    host.pressKey("back");
    host.touchUp(play, held);
    settle();
    EXPECT_TRUE(isTop<ContentHome>());
    EXPECT_EQ(stack().numContents(), 1);
}

TEST_F(PackSelection, ADamagedPackIsNeitherOpenedNorSold) {
    for (const int pack : {1, 2}) {
        // Without a value the file is taken away; the format turns pack 1 into
        // "Packs/Pack01.json".
        replaceResource(host, format("Packs/Pack%02d.json", pack), std::nullopt);
        open(packSelectionContentModuleFile);
        tap(*shownButtons(*cell(pack), pack == 1 ? "Play" : "Get!").at(0));
        settle();
        // For pack 2 this message comes in place of the store's question, so nothing can be bought
        // that would not open.
        EXPECT_THAT(shownAlert().message, HasSubstr("pack cannot be opened"));
        pressAlertButton(host, "OK");
        EXPECT_TRUE(isTop<ContentPackSelection>());
    }
}

class LevelSelection : public MenuTest {
protected:
    LevelSelection() {
        launchAsReturningPlayer();
        open(levelSelectionContentModuleFile);
    }

    /// The numbers on the page, without the total of stars.
    std::vector<std::string> levels() const {
        auto shown = texts();
        // The total of stars is the last text on the screen, which is why dropping one entry is
        // enough.
        shown.pop_back();
        return shown;
    }
};

TEST_F(LevelSelection, TheArrowsTurnPagesAndHideAtTheEnds) {
    EXPECT_THAT(levels(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8"));
    EXPECT_FALSE(hasButton("btNavigateLeft"));

    const int count = PacksManager().getPack()->levelCount();
    // A page holds 8 levels, so the pages begin at 9, 17 and so on. With 50 levels the last begins
    // at 49, and the loop ends there.
    for (int first = 9; first <= count; first += 8) {
        press("btNavigateRight");
        EXPECT_EQ(levels().front(), concat(first));
    }
    EXPECT_EQ(levels().back(), concat(count));
    EXPECT_FALSE(hasButton("btNavigateRight"));

    press("btNavigateLeft");
    EXPECT_TRUE(hasButton("btNavigateRight"));
}

TEST_F(LevelSelection, AShortLastPageKeepsItsPlaceAndItsNeighbourOutOfSight) {
    // Measured on the full first page, as the place that the first button of a later page should
    // take.
    const Vec2 firstPlace = button("btLevel1").contentBounds().center();
    const Value entries = Value::list();
    // Nine entries make one full page and a second with a single level. They can share one level
    // file, as none of them is played.
    for (int level = 1; level <= 9; ++level) {
        entries.append(Value::record({{"filename", "Level_01.json"}, {"category", kCategoryHard}}));
    }
    replaceResource(host, "Packs/Pack01.json",
                    json::encode(Value::record(
                        {{"suits", 3}, {"levelsPath", "Packs/Pack01"}, {"levels", entries}})));
    open(levelSelectionContentModuleFile);
    // Taken before the page turns, because the button is on the first page and is to be followed
    // out of sight.
    const Button& neighbour = button("btLevel4");

    press("btNavigateRight");
    EXPECT_THAT(levels(), ElementsAre("9"));
    EXPECT_NEAR((button("btLevel9").contentBounds().center() - firstPlace).length(), 0, 0.01);
    EXPECT_LE(neighbour.contentBounds().xMax, screenLeft());
}

TEST_F(LevelSelection, ASwipeThatBeginsOnALevelTurnsThePage) {
    Button& start = button("btLevel3");
    const Vec2 from = start.contentBounds().center();
    host.drag(from, from - Vec2{40, 0}, 200);  // It never leaves the button.
    settle();
    ASSERT_TRUE(isTop<ContentLevelSelection>());
    EXPECT_EQ(levels().front(), "9");
    // The button must also drop its pressed look, though the finger was let go above it.
    EXPECT_EQ(start.state(), ButtonState::Default);
    EXPECT_TRUE(hasButton("btNavigateLeft"));
}

TEST_F(LevelSelection, AnyLevelCanBeChosenLockedOrNot) {
    // Level 11 is on the second page, which holds 9 to 16. The lock is set before the screen is
    // built again, and the choice must still go through.
    PacksManager().getPack()->setLevelLockedByIndex(11, true);
    open(levelSelectionContentModuleFile);
    press("btNavigateRight");
    press("btLevel11");
    EXPECT_FALSE(content<ContentLevelSelection>());
    EXPECT_EQ(PacksManager().getPack()->getLevel()->index, 11);
}

TEST_F(LevelSelection, DamagedFilesAreReportedAndKeepThePlayerInTheMenus) {
    // The file is there and is valid JSON but describes no level, unlike the pack below, whose
    // file is missing altogether.
    replaceResource(host, "Packs/Pack01/Level_02.json", "{}");
    press("btLevel2");
    EXPECT_THAT(shownAlert().message, HasSubstr("level cannot be opened"));
    pressAlertButton(host, "OK");
    EXPECT_TRUE(isTop<ContentLevelSelection>());

    replaceResource(host, "Packs/Pack01.json", std::nullopt);
    open(levelSelectionContentModuleFile);
    EXPECT_THAT(shownAlert().message, HasSubstr("pack cannot be opened"));
    // Without its pack the level screen cannot stay, so the player lands one step back, with no
    // half-opened screen left on the stack.
    EXPECT_TRUE(isTop<ContentPackSelection>());
    EXPECT_EQ(stack().numContents(), 1);
}

}  // namespace
}  // namespace kw::test
