/*
 * Follows a player through whole stretches of the game: tutorial, play, level complete, pause,
 * selection and back home. The tests solve levels with the fixture's helpers, then read the texts,
 * stars, alerts and content stack of the screen that results. Many of them also demand that a
 * single content is left on the stack, since a screen that stays beneath another would still be
 * alive. Stars can be given directly with winLevels() to reach a threshold without playing so many
 * levels.
 */
#include <algorithm>

#include "MenuTest.h"
#include "game/GeneralStylesheet.h"
#include "game/Screens/ContentGameOver/ContentGameOver.h"
#include "game/Screens/ContentHome/ContentHome.h"
#include "game/Screens/ContentLevelSelection/ContentLevelSelection.h"
#include "game/Screens/ContentPackSelection/ContentPackSelection.h"
#include "game/Screens/ContentPause/ContentPause.h"
#include "game/Screens/ContentTutorial/ContentTutorial.h"
#include "kwlibrary/KWContents/KWContentFeedback/KWContentFeedback.h"
#include "kwlibrary/commerce/KWCredits.h"
#include "kwlibrary/core/KWImageSheets.h"
#include "kwlibrary/ui/KWStyle.h"
#include "platform/base/Format.h"
#include "support/kwlibrary/RecordingAnalytics.h"

namespace kw::test {
namespace {

using namespace game;
using ::testing::Contains;
using ::testing::ElementsAre;

/// How many pictures within `group` show that frame of the atlas at `descriptor`.
int countFrames(const Group& group, std::string_view descriptor, std::string_view frame) {
    // The frame's number comes from the same scaled sheet that the game draws from; at(0) throws
    // if the lookup gives nothing.
    const int number =
        frameIndexesFromImageSheetByName(*scaledImageSheet(descriptor), {std::string(frame)}).at(0);
    // Takes the part after the last dot: "assets.ContentGameOver.GameOver-sheet" gives
    // "GameOver-sheet". Without a dot, npos + 1 is 0 and the whole descriptor is used.
    const auto sheetName = descriptor.substr(descriptor.rfind('.') + 1);
    const auto& children = group.children();
    return static_cast<int>(
        std::count_if(children.begin(), children.end(), [&](const Ref<Node>& child) {
            // Only direct children are looked at, and those that are no Image give null and do not
            // count. The sheet is compared too, as frames of different sheets can share a number.
            const auto* image = dynamic_cast<Image*>(child.get());
            return image && image->frameNumber() == number &&
                   image->sheet()->file().find(sheetName) != std::string::npos;
        }));
}

class Journey : public MenuTest {
protected:
    int starsOnLevelComplete() const {
        return countFrames(top(), "assets.ContentGameOver.GameOver-sheet", "star_on");
    }
    int starsOnButton(int level) const {
        return countFrames(button(concat("btLevel", level)),
                           "assets.ContentLevelSelection.ContentLevelSelection-sheet",
                           "starsmall_on");
    }

    /// Gives the first levels of pack 1 three stars each.
    static void winLevels(int count) {
        auto pack = PacksManager().getPack().value();
        for (int level = 1; level <= count; ++level) {
            // setLevelStars() takes no level, so the level has to be chosen first. The pack is
            // left at the last level won.
            pack.setLevel(level);
            pack.setLevelStars(3);
        }
    }
};

TEST_F(Journey, ANewcomerLearnsPlaysAndComesBack) {
    launch();
    settle();
    const double credits = KWCredits::shared().getCredits(kCreditSolutions);
    press("btPlay");
    for (int page = 1; page <= 5; ++page) {
        ASSERT_TRUE(isTop<ContentTutorial>());
        // The press on the fifth page leaves the tutorial, which is why the play screen is
        // expected right after the loop.
        EXPECT_THAT(texts(), Contains(concat(page, "/5")));
        press("btNext");
    }

    ASSERT_EQ(playScreen().state(), GameState::kGameStateSolutionIdle);
    const int firstGoal = playScreen().level().minimumMovements;
    solveLevel();
    ASSERT_TRUE(isTop<ContentGameOver>());
    EXPECT_THAT(texts(), ElementsAre("1-1", "COMPLETED", concat("Moves: ", firstGoal)));
    EXPECT_EQ(starsOnLevelComplete(), 3);
    // The first level plays with its solution shown, and that must not use up any of the player's
    // solution credits.
    EXPECT_EQ(KWCredits::shared().getCredits(kCreditSolutions), credits);

    press("btNext");
    EXPECT_EQ(stack().numContents(), 1);
    ASSERT_EQ(playScreen().state(), GameState::kGameStateIdle);
    const int secondGoal = playScreen().level().minimumMovements;
    solveLevel();
    EXPECT_EQ(texts().front(), "1-2");

    // Killed, without a chance to save.
    launch();
    settle();
    press("btPlay");
    ASSERT_TRUE(isTop<ContentPackSelection>());
    // Two levels at three stars each make 6, so both results were stored as soon as they were won.
    EXPECT_EQ(texts().back(), "6");
    press("Play");
    EXPECT_EQ(starsOnButton(2), 3);
    EXPECT_EQ(starsOnButton(3), 0);
    press("btLevel2");
    pressBackKey();
    EXPECT_THAT(texts(), ElementsAre("1-2", "Paused", "BEST:", concat(secondGoal), "moves"));
}

TEST_F(Journey, TheBackKeySkipsTheFirstTutorialAndStillLeadsHome) {
    launch();
    settle();
    press("btPlay");
    pressBackKey();
    ASSERT_EQ(playScreen().state(), GameState::kGameStateSolutionIdle);

    solveLevel();
    pressBackKey();
    EXPECT_TRUE(isTop<ContentHome>());
    EXPECT_EQ(stack().numContents(), 1);
    pressBackKey();
    EXPECT_EQ(shownAlert().title, "Exit Game");
}

TEST_F(Journey, ThePauseScreenResumesRestartsAndLeaves) {
    launchAsReturningPlayer();
    openLevel(2, 7);
    const auto deal = piles();
    // One move tells the two ways out of the pause apart: resuming keeps the score of 1,
    // restarting gives back the first deal.
    playMove(playScreen().level().solution.back());

    pressBackKey();
    EXPECT_THAT(texts(), ElementsAre("2-7", "Paused"));
    // The bands are the only groups on the screen. Their height is compared with the picture's
    // own, to show that the header is not stretched.
    const double headerHeight = KWStyle::getImageSize(GeneralStylesheet::Header()).value().height;
    int bands = 0;
    for (const auto& child : top().children()) {
        if (const auto* band = dynamic_cast<const Group*>(child.get())) {
            ++bands;
            EXPECT_DOUBLE_EQ(band->children().front()->contentBounds().height(), headerHeight);
        }
    }
    EXPECT_EQ(bands, 2) << "each with the header at its own height";
    host.pressKey("back");
    // The second back key falls while the pause screen is closing. It must neither close a second
    // content nor open the pause again.
    host.advance(100);
    pressBackKey();
    ASSERT_EQ(stack().numContents(), 1);
    EXPECT_EQ(playScreen().score(), 1);

    pressBackKey();
    press("btRestart");
    ASSERT_TRUE(isTop<ContentGame>());
    EXPECT_EQ(piles(), deal);

    pressBackKey();
    press("btMenu");
    EXPECT_TRUE(isTop<ContentLevelSelection>());
    EXPECT_EQ(stack().numContents(), 1);
}

TEST_F(Journey, LevelCompleteTakesNoInputUntilItHasSlidIn) {
    launchAsReturningPlayer();
    openLevel(1, 1);
    const auto deal = piles();
    dragSolution();
    // Goes forward in small steps to catch the first moment the button exists, while the screen is
    // still on its way in.
    while (!isTop<ContentGameOver>() || !hasButton("btNext")) {
        host.advanceFrames();
    }
    // Neither the tap nor the back key may count yet, although both find something to act on.
    tap(button("btNext"));
    pressBackKey();
    ASSERT_TRUE(isTop<ContentGameOver>());

    press("btRetry");
    ASSERT_TRUE(isTop<ContentGame>());
    EXPECT_EQ(piles(), deal);
}

TEST_F(Journey, AButtonHeldBeneathAnOverlayDoesNothingWhenLetGo) {
    launchAsReturningPlayer();
    const Vec2 play = button("btPlay").contentBounds().center();
    for (const char* opener : {"btShop", "btSettings"}) {
        // The first finger stays down while a second one opens the overlay, so the release needs
        // the id of the first. If it still counted, the game would leave the home screen.
        const TouchId finger = host.touchDown(play);
        press(opener);
        host.touchUp(play, finger);
        settle();
        pressBackKey();
        EXPECT_TRUE(isTop<ContentHome>()) << opener;
    }
}

TEST_F(Journey, NextAfterAPacksLastLevelOpensPackSelection) {
    launchAsReturningPlayer();
    const int last = PacksManager().getPack()->levelCount();
    openLevel(1, last);
    solveLevel();
    press("btNext");
    EXPECT_TRUE(isTop<ContentPackSelection>());
    EXPECT_EQ(stack().numContents(), 1);
    // The pack keeps its last level chosen; moving on must not push it past the end.
    EXPECT_EQ(PacksManager().getPack()->getLevel()->index, last);
}

TEST_F(Journey, CrossingAStarThresholdAnnouncesThePackOnce) {
    const auto analytics = addPlugin<RecordingAnalytics>(host);
    launchAsReturningPlayer();
    // packs() counts from 0, so [4] is Pack 5. With a threshold of 60 this wins 60 / 3 - 1 = 19
    // levels, or 57 stars, and the three from level 50 complete it.
    winLevels(*PacksManager().packs()[4].starsToUnlock / 3 - 1);
    openLevel(1, 50);
    solveLevel();
    EXPECT_EQ(shownAlert(),
              (ShownAlert{"Congratulations!", "You have unlocked Pack 5.", {"Great!"}}));
    pressAlertButton(host, "Great!");

    press("btNext");
    // This win leaves the total above the threshold, so it shows that the crossing is announced
    // and not the state.
    solveLevel();
    EXPECT_FALSE(isAlertShown());
    EXPECT_THAT(analytics->callsLike("event|Level Pack Event"),
                ElementsAre("event|Level Pack Event| Unlocked Pack With Stars|Pack 5"));
}

TEST_F(Journey, TwoPacksAtOnceAreAnnouncedTogether) {
    launchAsReturningPlayer();
    // Enough stars for Pack 7, [6] counted from 0, and so for Pack 5 as well. Giving them
    // announces nothing by itself; that comes with the next solved level.
    winLevels(*PacksManager().packs()[6].starsToUnlock / 3);
    openLevel(1, 1);
    solveLevel();
    EXPECT_EQ(shownAlert().message, "You have unlocked packs Pack 5 and Pack 7.");
}

TEST_F(Journey, TheEighthLevelAsksForFeedbackAndTheBackKeyClosesOnlyThePrompt) {
    launchAsReturningPlayer();
    openLevel(1, 1);
    for (int level = 1; level < 8; ++level) {
        solveLevel();
        // Doubles as the check that the first seven levels bring no prompt, which would be on top
        // instead.
        ASSERT_TRUE(isTop<ContentGameOver>());
        press("btNext");
    }
    solveLevel();
    ASSERT_TRUE(isTop<KWContentFeedback>());
    pressBackKey();
    EXPECT_TRUE(isTop<ContentGameOver>());
}

}  // namespace
}  // namespace kw::test
