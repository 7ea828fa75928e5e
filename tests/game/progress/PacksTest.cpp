/*
 * Checks how packs open and how stars are kept, counted and saved. Stars are given to single
 * levels, a recount adds them up over the packs, and an unlock pass or an announced purchase then
 * opens packs. Launching a second time reads the saved state back, which shows what was really
 * stored. Other tests swap a pack file or write a damaged settings document first, to see how much
 * of the progress survives.
 */
#include "game/Constants.h"
#include "game/GamePacksManager.h"
#include "game/HighscoreManager.h"
#include "kwlibrary/commerce/KWProducts.h"
#include "kwlibrary/commerce/KWShop.h"
#include "kwlibrary/core/KWSettingsFile.h"
#include "kwlibrary/core/Payload.h"
#include "support/game/GameTest.h"
#include "support/kwlibrary/RecordingLeaderboards.h"
#include "support/platform/Resources.h"

namespace kw::test {
namespace {

using namespace game;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PacksTest : public GameTest {
protected:
    PacksTest() {
        // Both steps come before the launch, so that the game starts with pack files a test may
        // replace and with leaderboards that record their posts.
        useOwnResources(host);
        define([] { modules().define<RecordingLeaderboards>(); });
        launch();
    }

    // Throws for a pack that cannot be read, so a test of such packs has to ask the manager
    // itself.
    static GamePack pack(int index) { return PacksManager().getPackForIndex(index).value(); }

    /// Gives that many stars to the first levels of a pack, and recounts.
    static void winStars(int index, int stars) {
        GamePack won = pack(index);
        // Fills one level after another: 7 stars become 3, 3 and 1, which also leaves level 3 as
        // the current one. A level that already has more stars keeps them.
        for (int level = 1; stars > 0; ++level, stars -= kMaxLevelStars) {
            won.setLevel(level);
            won.setLevelStars(std::min(stars, kMaxLevelStars));
        }
        PacksManager().calculateStars();
    }

    static std::vector<int> openPacks() {
        std::vector<int> open;
        for (const PackRecord& record : PacksManager().packs()) {
            if (!record.locked) open.push_back(record.index);
        }
        return open;
    }

    static void announcePurchase(std::string_view name) {
        // This only tells the listeners; a product that has to be owned must be unlocked
        // separately.
        KWNotification::shared().notify(kNotificationDidBuy,
                                        {toPayload(KWProducts::shared().getProduct(name))});
    }
};

TEST_F(PacksTest, ASavedTotalThatWasNeverWonOpensNoPack) {
    PacksManager().savedInfos().set("stars", 9999);
    // Announcing a purchase makes the game look at its packs again, and the false total of 9999
    // still opens nothing beyond pack 1.
    announcePurchase(kProductRemoveAds);
    EXPECT_THAT(openPacks(), ElementsAre(1));
}

TEST_F(PacksTest, ALevelKeepsItsBestStarsAndTheRecountSavesThem) {
    GamePack first = pack(1);
    // Both objects look at the same progress, so stars given through one show in the other.
    // Winning 2, then 1, then 3 leaves 2, 2 and 3 of the 192.
    const GamePack otherView = pack(1);
    for (const auto& [won, kept] : {std::pair{2, 2}, {1, 2}, {3, 3}}) {
        first.setLevelStars(won);
        EXPECT_EQ(otherView.getStars(), (PackStars{kept, 192}));
    }
    // A best on record that the total is below must not keep the stars from the file.
    HighscoreManager::shared().setHighscoreForCategory(kCategoryTotalStars, 500);
    pack(4).setLevelStars(1);
    EXPECT_EQ(PacksManager().calculateStars(), 4);
    // The 3 stars of pack 1 and the 1 of pack 4 make 4. That count is posted although it is below
    // the record, and the record itself stays at 500.
    EXPECT_THAT(RecordingLeaderboards::shared().posts,
                ElementsAre("kLeaderboardTotalStars|500", "kLeaderboardTotalStars|4"));

    launch();
    EXPECT_EQ(GamePack::starsOf(*pack(4).getLevel()), 1);
    EXPECT_EQ(PacksManager().calculateStars(), 4);
    EXPECT_EQ(HighscoreManager::shared().getHighscoreForCategory(kCategoryTotalStars), 500);
}

TEST_F(PacksTest, StarsOpenAPackOnceAtExactlyItsThreshold) {
    const int threshold = pack(5).starsToUnlock.value();
    winStars(1, threshold - 1);
    EXPECT_FALSE(PacksManager().updateUnlockPacks().any());
    // Stars count across packs: the one missing for pack 5 is won in pack 2. The pass names the
    // pack when it opens and is silent the next time.
    winStars(2, 1);
    EXPECT_THAT(PacksManager().updateUnlockPacks().byStars, ElementsAre(5));
    EXPECT_FALSE(PacksManager().updateUnlockPacks().any());

    winStars(1, pack(7).starsToUnlock.value());
    // Locked by hand, pack 5 opens once more because its stars still suffice, and the same pass
    // opens pack 7.
    PacksManager().setPackLockedByIndex(5, true);
    EXPECT_THAT(PacksManager().updateUnlockPacks().byStars, ElementsAre(5, 7));
    launch();
    EXPECT_THAT(openPacks(), ElementsAre(1, 5, 7));
}

TEST_F(PacksTest, OnlyALastingPurchaseOpensThePacksThatAreOwned) {
    // From here on the product is owned, yet pack 3 stays shut when another product is announced
    // and opens with the announcement of its own.
    KWShop::shared().unlockProduct(KWProducts::shared().getProduct(kProductLevelPack3));
    announcePurchase(kProductSolutionsPack1);
    EXPECT_THAT(openPacks(), ElementsAre(1));
    announcePurchase(kProductLevelPack3);
    EXPECT_THAT(openPacks(), ElementsAre(1, 3));
}

TEST_F(PacksTest, AnUnreadablePackKeepsItsProgress) {
    winStars(2, 7);
    for (const auto& text : std::vector<std::optional<std::string>>{
             std::nullopt, "{", R"({"suits":4,"levelsPath":"x","levels":[]})",
             R"({"suits":4,"levelsPath":"x","levels":[{"category":"kCategoryEasy"}]})"}) {
        replaceResource(host, "Packs/Pack02.json", text);
        EXPECT_FALSE(PacksManager().getPackForIndex(2));
        // The sum comes from the saved progress and not from the pack file, so the 7 stars outlast
        // a file that is absent, cut short or incomplete.
        EXPECT_EQ(PacksManager().calculateStars(), 7);
    }
    EXPECT_EQ(KWSettings::shared().read("Pack2InfoKey")["currentLevel"], 3);
}

TEST_F(PacksTest, DamagedProgressCostsOnlyTheDamagedValues) {
    // The launch below reads this document. The unusable current pack 9 gives way to pack 1, and
    // the 0 in the list leaves pack 1 open. Stars of 7 and of "3" in quotes count for nothing, so
    // 2 and 3 make 5 in spite of the saved 9999.
    host.writeDocument("KWSettingsFile.json", R"({
        "kPackManagerKey": {"currentLevel": 9, "stars": "many", "levels": [0, {"locked": false}]},
        "Pack1InfoKey": {"currentLevel": 4, "stars": 9999,
                         "levels": [{"stars": 2}, {"stars": 7}, {"stars": "3"}, {"stars": 3}]},
        "kHighscoresSettingsKey": [1],
        "1 - 4": {"kLessMovesCategory": {"highScores": [-5]}}})");
    launch();
    EXPECT_THAT(openPacks(), ElementsAre(1, 2));
    EXPECT_EQ(PacksManager().getPack()->index, 1);
    EXPECT_EQ(pack(1).getLevel()->index, 4);
    EXPECT_EQ(PacksManager().calculateStars(), 5);

    const KWHighScoresManager moves = levelHighScoreManager(1, 4);
    EXPECT_THAT(moves.getHighScoresForCategory(kLessMovesCategory), IsEmpty());
    // Fewer moves are better: of 30, 25 and 40 the record is 25, while the plain score is the
    // latest one, 40. The damaged -5 is out of the way before they are added.
    for (const int count : {30, 25, 40}) {
        moves.addScoreToCategory(kLessMovesCategory, count);
    }
    EXPECT_THAT(moves.getScoresForCategory(kLessMovesCategory), ElementsAre(40));
    EXPECT_THAT(moves.getHighScoresForCategory(kLessMovesCategory), ElementsAre(25));
}

}  // namespace
}  // namespace kw::test
