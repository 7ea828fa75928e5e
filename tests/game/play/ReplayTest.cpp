/*
 * Checks the guided replay, in which an arrow leads the player through the stored solution of a
 * level move by move. A replay begins with a paid credit, with a level opened as a lesson or with
 * a posted request, and the tests follow the credits, the arrow and the piles from there. The
 * screens around the play screen are empty contents that record their paths, which shows whether a
 * button opened an offer or did nothing.
 */
#include "PlayAloneTest.h"
#include "kwlibrary/commerce/KWCredits.h"
#include "kwlibrary/commerce/KWProducts.h"
#include "kwlibrary/commerce/KWShop.h"
#include "kwlibrary/core/Payload.h"

namespace kw::test {
namespace {

using namespace game;
using enum GameState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ReplayTest : public PlayAloneTest {
protected:
    // The moves solve the deal: 21 goes to the empty pole 3, 11 goes onto 12, and 21 comes back
    // onto 22. That leaves 12, 11 on pole 1 and 22, 21 on pole 2.
    static Level smallLevel() {
        return levelOf({{12, 21}, {22, 11}, {}}, {{1, 3}, {2, 1}, {3, 2}});
    }

    static double credits() { return KWCredits::shared().getCredits(kCreditSolutions); }
    static void setCredits(double count) {
        KWCredits::shared().setCredits(kCreditSolutions, count);
    }
    std::string creditsShown() const { return playScreen().hud().solutionCounter().text(); }

    /// The pole under the arrow, negative when the arrow points down at it; 0 without an arrow.
    int pointedAt() const {
        const Node& arrow = board().solutionArrow();
        if (!arrow.isVisible) return 0;
        EXPECT_EQ(board().selectColumnOverlay().x, arrow.x);
        // The vertical scale serves as the sign, so an arrow flipped by -1 over pole 3 gives -3.
        return board().getColumnForPosition(arrow.x).index * static_cast<int>(arrow.yScale);
    }
};

TEST_F(ReplayTest, EveryStartOfTheScreenOrOfAReplayAnnouncesAScoreOfZero) {
    std::vector<int> scores;
    // The listener has to be there before the level opens, or the first zero would go unheard.
    Object listener;
    KWNotification::shared().registerListener(
        kGameScoreNotification, listener,
        [&](const Notification& note) { scores.push_back(note.payload().integer().value()); });
    openLevel(smallLevel());
    EXPECT_THAT(scores, ElementsAre(0));
    playMove({2, 3});
    post(kSolutionNotification);
    // 0 comes from the opening and 1 from the move; the requested replay then announces 0 twice.
    EXPECT_THAT(scores, ElementsAre(0, 1, 0, 0));
}

TEST_F(ReplayTest, ACreditBuysAGuidedReplayFromTheDeal) {
    setCredits(1);
    openLevel(smallLevel());
    playMove({2, 3});
    press("btSolve");
    EXPECT_EQ(credits(), 0);
    EXPECT_EQ(creditsShown(), "0");
    EXPECT_EQ(piles(), smallLevel().deal.configuration);
    EXPECT_EQ(playScreen().score(), 0);
    EXPECT_EQ(pointedAt(), 1);

    // In free play this tap would send 11 to the empty pole 3.
    host.tap(pole(2));
    EXPECT_EQ(piles(), smallLevel().deal.configuration) << "only the marked pole answers";
    host.touchDown(pole(1));
    host.touchMove(pole(2));
    EXPECT_EQ(pointedAt(), -3);
    // The arrow asks for pole 3, and 21 lands there although the finger is released over pole 1.
    // The two buttons pressed next neither take the move back nor open an offer.
    host.touchUp(pole(1));
    press("btUndo");
    press("btSolve");
    EXPECT_EQ(piles(), pilesOf({{12}, {22, 11}, {21}}));
    EXPECT_THAT(opened, IsEmpty());

    host.tap(pole(2));
    host.tap(pole(3));
    settle();
    EXPECT_EQ(pointedAt(), 0);
    EXPECT_EQ(std::any_cast<ContentGameOverParams>(openedWith).stars, 3);

    leaveTopWith(kGameNotifications.restart);
    EXPECT_EQ(playScreen().state(), kGameStateIdle) << "a bought replay ends with the restart";
    // The credit is used up and the replay is over, so the same button now leads to the offer.
    press("btSolve");
    EXPECT_EQ(opened.back(), offerContentModuleFile);
    EXPECT_EQ(credits(), 0);
}

TEST_F(ReplayTest, ALessonIsFreeAndBeginsAgainAtEveryRestart) {
    setCredits(3);
    openLevel(smallLevel(), {.showSolution = true});
    EXPECT_EQ(pointedAt(), 1);
    // During a lesson neither button opens a screen, and the credits are still 3 at the end.
    press("btSolve");
    press("btMoreSolutions");
    EXPECT_THAT(opened, IsEmpty());

    solveLevel();
    leaveTopWith(kGameNotifications.restart);
    EXPECT_EQ(pointedAt(), 1);
    press("btSolve");
    EXPECT_EQ(credits(), 3);
}

TEST_F(ReplayTest, NoCreditIsSpentUnlessAReplayBegins) {
    setCredits(3);
    openLevel(levelOf({{12, 21}, {22, 11}, {}}));
    press("btSolve");
    EXPECT_EQ(credits(), 3) << "no stored solution";

    openLevel(smallLevel());
    dragSolution();
    // Tapped straight after the last drag, without settling: the level counts as solved before the
    // last disc has come to rest.
    tap(button("btSolve"));
    EXPECT_EQ(credits(), 3) << "already solved";

    openLevel(smallLevel());
    press("btSolve");
    setCredits(12);
    // The balance was set directly. The counter follows with the announced purchase, even in the
    // middle of a replay.
    KWNotification::shared().notify(
        kNotificationDidBuy, {toPayload(KWProducts::shared().getProduct(kProductSolutionsPack1))});
    EXPECT_EQ(creditsShown(), "12");
    press("btSolve");
    EXPECT_EQ(credits(), 12) << "already replaying";
}

TEST_F(ReplayTest, APauseInMidDragAsksForTheSameMoveAgain) {
    openLevel(smallLevel(), {.showSolution = true});
    host.touchDown(pole(1));
    // The back key pauses the game while 21 is in the air. The arrow stands still during the
    // pause; after it 21 is back on pole 1 and the arrow moves again.
    pressBackKey();
    const double frozenAt = board().solutionArrow().y;
    host.advance(130);
    EXPECT_EQ(board().solutionArrow().y, frozenAt);

    leaveTopWith(kGameNotifications.resume);
    EXPECT_EQ(piles(), smallLevel().deal.configuration);
    EXPECT_EQ(pointedAt(), 1);
    EXPECT_NE(board().solutionArrow().y, frozenAt);
}

TEST_F(ReplayTest, AWrongSolutionSkipsItsBadMovesAndLeavesAWayOut) {
    openLevel(levelOf({{12, 21}, {22, 11}, {}}, {{1, 2}, {2, 3}}), {.showSolution = true});
    // The first move would put 21 on 11, which is not allowed, so it is passed over without
    // counting. The second takes 11 to pole 3 and ends the list.
    host.tap(pole(1));
    EXPECT_EQ(playScreen().score(), 0);
    host.tap(pole(2));
    EXPECT_EQ(pointedAt(), 0);
    // 21 would now fit on the 22 of pole 2, but the poles no longer answer once the list has run
    // out.
    host.tap(pole(1));
    EXPECT_EQ(piles(), pilesOf({{12, 21}, {22}, {11}}));
    pressBackKey();
    EXPECT_THAT(opened, ElementsAre(pauseContentModuleFile));
}

}  // namespace
}  // namespace kw::test
