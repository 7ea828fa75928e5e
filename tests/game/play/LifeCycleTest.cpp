/*
 * Follows a level from opening to result, with pauses, restarts and exits in between. The game
 * screen asks for other screens, and the fixture records those requests in opened and openedWith;
 * a test then plays the other screen's part by leaving it with a notification such as resume,
 * restart or exit. Most checks concern bad timing: a pause in mid-glide, in mid-drag, during a
 * fade or after the end. What counts is that no request is answered twice and nothing stays behind
 * on the stack.
 */
#include "PlayAloneTest.h"
#include "game/GamePacksManager.h"
#include "game/HighscoreManager.h"
#include "platform/scene/Stage.h"
#include "platform/time/EventLoop.h"
#include "support/kwlibrary/RecordingAnalytics.h"
#include "support/platform/Dialogs.h"
#include "support/platform/Resources.h"

namespace kw::test {
namespace {

using namespace game;
using enum GameState;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class LifeCycleTest : public PlayAloneTest {
protected:
    // Solutions are stored in reverse, so the first move to play is the last element.
    Move firstMove() const { return playScreen().level().solution.back(); }
    bool showsTheDeal() const { return piles() == playScreen().level().deal.configuration; }

    void suspendAndReturn() {
        host.send(SystemEventType::ApplicationSuspend);
        host.send(SystemEventType::ApplicationResume);
        settle();
    }
};

TEST(StarsTest, FollowTheShareOverTheGoal) {
    // With a goal of 20, 21 moves are 1.05 times the goal and still earn three stars, 22 are 1.10
    // times and earn two, and 25 are 1.25 times and earn one.
    for (const auto& [moves, stars] : {std::pair{19, 3}, {21, 3}, {22, 2}, {24, 2}, {25, 1}}) {
        EXPECT_EQ(starsForMoves(moves, 20), stars) << moves;
    }
}

TEST_F(LifeCycleTest, ASolvedLevelIsSavedBeforeItsResultIsShown) {
    openLevel(2, 3);
    const int goal = playScreen().level().minimumMovements;
    dragSolution();
    // The level is solved, but its result has not been requested yet. Launching again at this
    // point shows that saving did not wait for it.
    host.advance(350);
    EXPECT_THAT(opened, IsEmpty());

    launch();
    const GamePack pack = PacksManager().getPack().value();
    EXPECT_EQ(GamePack::starsOf(*pack.getLevelForIndex(3)), 3);
    EXPECT_EQ(PacksManager().savedInfos()["stars"], 3);
    EXPECT_THAT(levelHighScoreManager(2, 3).getHighScoresForCategory(kLessMovesCategory),
                ElementsAre(goal));
}

TEST_F(LifeCycleTest, TheEndIgnoresPausesUntilRetryRestoresEverything) {
    openLevel(levelOf({{12, 21}, {22, 11}, {}, {}}, {{1, 3}, {2, 1}, {3, 2}}));
    // The first two moves take the detour from 1 over 4 to 3, where the solution goes straight.
    // That makes 4 moves for a goal of 3, or 1.33 times the goal, hence one star.
    for (const Move move : {Move{1, 4}, {4, 3}, {2, 1}, {3, 2}}) {
        dragMove(move);
    }
    tapPauseButton();
    host.pressKey("back");
    suspendAndReturn();
    suspendAndReturn();
    // Two pause attempts and two trips out of the app have added no pause screen.
    ASSERT_THAT(opened, ElementsAre(gameOverContentModuleFile));
    const auto result = std::any_cast<ContentGameOverParams>(openedWith);
    EXPECT_EQ(std::tie(result.level, result.stars, result.moves, result.name),
              std::tuple(1, 1, 4, "Pack 1"));
    EXPECT_THAT(shownTexts(playScreen()), IsEmpty());

    leaveTopWith(kGameNotifications.restart);
    EXPECT_TRUE(showsTheDeal());
    EXPECT_FALSE(board().column(1).isGlowing() || board().column(2).isGlowing());
    EXPECT_THAT(texts(), ElementsAre("Solution", "3", "Goal:", "3", "Moves:", "0"));
    // A move that works and counts as 1 shows that input and score both start afresh.
    playMove({1, 3});
    EXPECT_EQ(playScreen().score(), 1);
    tapPauseButton();
    settle();
    EXPECT_EQ(opened.back(), pauseContentModuleFile);
}

TEST_F(LifeCycleTest, APauseFreezesDiscsInMidGlide) {
    openLevel(3, 12);
    const Move move = firstMove();
    // The card is looked up before the drag, while it is still the last one in its original
    // column.
    const Ref<Card> card = board().column(move.origin).layers().front->cards().back();
    dragMove(move);
    host.advance(20);
    const Vec2 frozenAt = card->position();
    tapPauseButton();
    // A second request while already pausing must not open a second pause screen.
    post(kGameNotifications.pause);
    settle();
    EXPECT_EQ(card->position(), frozenAt);
    EXPECT_FALSE(playScreen().isVisible);
    ASSERT_THAT(opened, ElementsAre(pauseContentModuleFile));
    const auto params = std::any_cast<ContentPauseParams>(openedWith);
    EXPECT_EQ(std::tie(params.level, params.name), std::tuple(12, "Pack 3"));

    leaveTopWith(kGameNotifications.resume);
    EXPECT_TRUE(playScreen().isVisible);
    // On resuming, the disc ends in its destination's top slot, and the interrupted move still
    // counts once.
    EXPECT_EQ(card->localToContent({}), board().column(move.destination).topSlot());
    EXPECT_EQ(playScreen().score(), 1);
}

TEST_F(LifeCycleTest, APauseInMidDragReturnsTheRunAndLetsGoOfTheTouches) {
    openLevel(1, 1);
    const Move move = firstMove();
    host.touchDown(pole(move.origin));
    host.touchMove(pole(move.destination));
    pressBackKey();
    // This release and the tap after it reach a game that has already paused, so they must not
    // complete the move.
    host.touchUp(pole(move.destination));
    host.tap(pole(move.destination));
    EXPECT_EQ(stage().focus(0), nullptr);

    leaveTopWith(kGameNotifications.resume);
    EXPECT_TRUE(showsTheDeal());
    EXPECT_EQ(playScreen().score(), 0);
    EXPECT_EQ(playScreen().state(), kGameStateIdle);
}

TEST_F(LifeCycleTest, APauseDuringTheOpeningFadeIsLikeAnyOther) {
    stack().popAllContents();
    stack().pushContentAndStart(gameContentModuleFile, ContentGameParams{.showSolution = true});
    suspendAndReturn();
    EXPECT_THAT(opened, ElementsAre(pauseContentModuleFile));
    // A paused game keeps no frame listeners, even though the pause interrupted a fade.
    EXPECT_TRUE(eventLoop().enterFrame.isEmpty());
    leaveTopWith(kGameNotifications.resume);
    EXPECT_EQ(stack().numContents(), 1);
    solveLevel();
    EXPECT_EQ(opened.back(), gameOverContentModuleFile);
}

TEST_F(LifeCycleTest, ARestartFromThePauseAnswersEachRequestOnce) {
    openLevel(1, 1);
    dragMove(firstMove());
    pressBackKey();
    leaveTopWith(kGameNotifications.restart);
    EXPECT_TRUE(playScreen().isVisible && showsTheDeal());
    EXPECT_EQ(stack().numContents(), 1);

    const std::vector<Move> solution = playScreen().level().solution;
    playMove(solution.back());
    playMove(solution[solution.size() - 2]);
    press("btUndo");
    // Two moves less one undo leave 1. If the restart had registered the button's handler twice,
    // both moves would be undone and the score would be 0.
    EXPECT_EQ(playScreen().score(), 1);
}

TEST_F(LifeCycleTest, LeavingTheAppPausesExceptFromTheShop) {
    openLevel(1, 1);
    press("btMoreSolutions");
    const auto shop = std::any_cast<ContentShopParams>(openedWith);
    EXPECT_EQ(std::get<std::string>(shop.data), "Screens.ContentShop.ContentShopSoftCurrencyData");
    suspendAndReturn();
    EXPECT_THAT(opened, ElementsAre(shopContentModuleFile));

    // The callback runs here and again as the shop finishes, and the repeat must do no harm.
    // Afterwards leaving the app pauses the game as usual.
    shop.callback();
    top().finish(shop.callback);
    suspendAndReturn();
    EXPECT_THAT(opened, ElementsAre(shopContentModuleFile, pauseContentModuleFile));
}

TEST_F(LifeCycleTest, AnExitLeadsBackFromAPauseAndHomeFromTheEnd) {
    // Taken before any level opens and compared at the end, so a game that leaves its back key
    // handler registered is noticed.
    const int backKeyHandlers = KWBackKeyListeners::shared().handlerCount();
    openLevel(1, 1);
    stack().pushContentAndStart(offerContentModuleFile);
    suspendAndReturn();
    leaveTopWith(kGameNotifications.exit);
    EXPECT_EQ(opened.back(), levelSelectionContentModuleFile);
    EXPECT_EQ(stack().numContents(), 1) << "the popup went with the game";

    openLevel(1, 1);
    solveLevel();
    top().finish([] { post(kGameNotifications.exit); });
    EXPECT_EQ(top().alpha, 1) << "black takes over from the leaving screen's";
    settle();
    EXPECT_EQ(opened.back(), homeContentModuleFile);
    EXPECT_EQ(stack().numContents(), 1);
    EXPECT_EQ(KWBackKeyListeners::shared().handlerCount(), backKeyHandlers);
}

TEST_F(LifeCycleTest, ALevelThatCannotBePlayedLeadsBackToASelection) {
    // A missing text removes the file. The other level cases are cut-off JSON and a level that
    // parses but has a goal of 0 and no solution. A broken pack leads one step further back, to
    // the choice of packs.
    const struct {
        const char* file;
        std::optional<std::string> text;
        const char* message;
        std::string_view next;
    } kCases[] = {
        {"Packs/Pack01/Level_01.json", std::nullopt, "level", levelSelectionContentModuleFile},
        {"Packs/Pack01/Level_01.json", "{\"suits\":", "level", levelSelectionContentModuleFile},
        {"Packs/Pack01/Level_01.json",
         R"({"suits":[1],"numbers":[2,1],"configuration":[1112,0],"minimumMovements":0,
             "solution":[]})",
         "level", levelSelectionContentModuleFile},
        {"Packs/Pack01.json", "[]", "pack", packSelectionContentModuleFile},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.text.value_or("missing"));
        replaceResource(host, test.file, test.text);
        // The record of opened screens grows across cases, so it is emptied before each one.
        opened.clear();
        stack().popAllContents();
        stack().pushContentAndStart(gameContentModuleFile);
        settle();
        EXPECT_THAT(opened, ElementsAre(test.next));
        EXPECT_EQ(stack().numContents(), 1);
        EXPECT_THAT(shownAlert().message, HasSubstr(test.message));
        pressAlertButton(host, "OK");
    }
}

TEST_F(LifeCycleTest, ReportsWhatThePlayerDoes) {
    const auto analytics = addPlugin<RecordingAnalytics>(host);
    launchAsReturningPlayer();
    // Events from the launch are dropped, so that the lists below hold just this level's reports.
    analytics->calls.clear();
    openLevel(3, 12);
    // One move comes from the solve button and the rest are played by hand, so a single used
    // solution is reported.
    press("btSolve");
    solveLevel();
    EXPECT_THAT(analytics->callsLike("screen"), ElementsAre("screen|Game (Level 03 - 012)"));
    EXPECT_THAT(analytics->callsLike("event"),
                ElementsAre("event|Level Event|Started Level", "event|Game Event|Used Solution",
                            "event|Level Event|Finished Level"));
}

}  // namespace
}  // namespace kw::test
