/*
 * Plays levels by touch on a hosted game and checks what the board, the move counter, the sounds
 * and the drawing make of it. A test opens a level, sends touches or button presses, and then
 * either lets the game settle or advances the clock by a measured amount when the state in between
 * matters. A disc code holds the suit in its tens and the size in its units, and piles are written
 * bottom first, so 11 may go onto 12 or 14 but not onto 24. Poles count from 1.
 */
#include "PlayAloneTest.h"
#include "game/KWConfig/KWAudioConfig.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/ui/KWAudio.h"
#include "platform/scene/Stage.h"
#include "platform/system/Device.h"
#include "platform/time/EventLoop.h"

namespace kw::test {
namespace {

using namespace game;
using enum GameState;

class MovesTest : public PlayAloneTest {
protected:
    // Read from the text of the counter and not from the score, so that a counter left unrefreshed
    // is noticed too.
    std::string movesShown() const { return playScreen().hud().scoreCounter().text(); }

    /// Whether the sound is playing, which it then no longer is.
    static bool takeSound(std::string_view key) {
        // Stopping doubles as the question: the count of stopped sounds tells whether it was
        // playing. A second call gives false until the sound has been started again, so one
        // success stands for one start.
        return KWAudio::shared().stopSound(serviceConfig<KWAudioConfig>()->sound(key)).count > 0;
    }

    /// Where each node of the stage comes in the drawing, from the bottom.
    static std::vector<const Node*> drawingOrder() {
        std::vector<const Node*> order;
        // A lambda cannot call itself by name, hence the std::function. A node goes in ahead of
        // its children, and they follow in their own order, so a larger index means drawn later
        // and on top.
        const std::function<void(const Node&)> visit = [&](const Node& node) {
            order.push_back(&node);
            if (const auto* group = dynamic_cast<const Group*>(&node)) {
                for (const auto& child : group->children()) {
                    visit(*child);
                }
            }
        };
        visit(stage().root());
        return order;
    }

    /// Every disc of all three pictures lies in its slot, and the pictures agree.
    void expectBoardAtRest() {
        for (int index = 1; index <= board().columnCount(); ++index) {
            for (const CardGroup* stack : board().column(index).layers().all()) {
                EXPECT_EQ(stack->pile(), board().column(index).pile());
                int slot = 0;
                for (const auto& card : stack->cards()) {
                    // Slots count from 1, so the counter is raised before the lookup.
                    EXPECT_EQ(card->position(), stack->getCardPosition(++slot));
                }
            }
        }
    }
};

// The search begins at the pole under the release and widens by one pole at a time, left before
// right. Run 11 released over pole 5 is refused by the 34 there, and then finds 13 on pole 4
// before 12 on pole 6, though both are one step away.
TEST_F(MovesTest, ARunGoesToTheNearestPoleThatTakesIt) {
    // The run 1 of suit 1 on pole 3 fits on poles 2, 4 and 6; the top of pole 1 fits nowhere.
    const Level level = levelOf({{21, 24}, {22, 14}, {23, 11}, {31, 13}, {32, 34}, {33, 12}});
    // A release past an edge belongs to the outermost pole: far left of pole 1 the search starts
    // at its 24, which refuses, and ends on pole 2. At 28 to the right of pole 5 it still starts
    // at 5 and gives 4; at 30 it starts at 6, which takes the run itself.
    const struct {
        const char* what;
        int origin, releasedOver;
        double offsetX;
        int landsOn;
    } kCases[] = {
        {"a legal pole", 3, 4, 0, 4},
        {"a tap goes left first", 3, 3, 0, 2},
        {"outwards from the release, not from the origin", 3, 5, 0, 4},
        {"beyond the right edge", 3, 6, 500, 6},
        {"beyond the left edge", 3, 1, -500, 2},
        {"a pole reaches 29 units to its right", 3, 5, 28, 4},
        {"and no further", 3, 5, 30, 6},
        {"nowhere to go", 1, 4, 0, 1},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.what);
        openLevel(level);
        // Noted before the drag, because a successful move takes this disc off the origin.
        const Disc lifted = board().column(test.origin).pile().back();
        host.drag(pole(test.origin), pole(test.releasedOver) + Vec2{test.offsetX, 0});
        settle();
        EXPECT_EQ(board().column(test.landsOn).pile().back(), lifted);
        // A run that falls back on its origin is not counted as a move.
        EXPECT_EQ(movesShown(), test.landsOn == test.origin ? "0" : "1");
        expectBoardAtRest();
    }
}

TEST_F(MovesTest, TheOrderedRunFollowsTheFingerWithItsLightAndSounds) {
    openLevel(levelOf({{23, 12, 11}, {13, 21}, {22}, {}}));
    host.touchDown(pole(1));
    EXPECT_TRUE(takeSound(kSFXDovaUp));
    // The run is 12 and 11, which share a suit and are in order; 23 is of another suit and stays.
    // While lifted, the run belongs to no pile.
    EXPECT_EQ(piles(), pilesOf({{23}, {13, 21}, {22}, {}}));

    host.advance(kGlideTime);
    host.touchMove(pole(4));
    EXPECT_TRUE(takeSound(kSFXDovaMove));
    EXPECT_TRUE(board().selectColumnOverlay().isVisible);
    EXPECT_EQ(board().selectColumnOverlay().x, pole(4).x);
    host.touchUp({pole(4).x, screenTop()});
    EXPECT_FALSE(takeSound(kSFXDovaDown));
    EXPECT_FALSE(board().selectColumnOverlay().isVisible);
    // The run is already among the cards of pole 4 at the release, while it still has to fall. It
    // starts 100 below the top of the screen although the finger left at the very top, and the
    // landing sound waits for its arrival.
    EXPECT_EQ(board().column(4).layers().front->cards().front()->localToContent({}),
              (Vec2{pole(4).x, screenTop() + 100}));
    host.advance(200);
    EXPECT_TRUE(takeSound(kSFXDovaDown));
    EXPECT_EQ(piles(), pilesOf({{23}, {13, 21}, {22}, {12, 11}}));
}

TEST_F(MovesTest, TheLiftedRunAndItsReflectionAreDrawnAboveEverything) {
    openLevel(levelOf({{23, 12, 11}, {13, 21}, {22}, {}}));
    // The top disc 11 has a card in each picture. They are collected while they still lie on the
    // column, before the touch lifts them.
    std::vector<const Node*> lifted;
    for (const CardGroup* stack : board().column(1).layers().all()) {
        lifted.push_back(stack->cards().back().get());
    }
    host.touchDown(pole(1));
    host.advance(kGlideTime);

    const Node* hudTop = &playScreen().hud();
    // Following the last child downwards ends at the part of the HUD that is drawn last, so
    // whatever comes after it lies above the whole HUD.
    while (const auto* group = dynamic_cast<const Group*>(hudTop)) {
        if (group->children().empty()) break;
        hudTop = group->children().back().get();
    }
    const auto order = drawingOrder();
    const auto place = [&](const Node* node) {
        return std::ranges::find(order, node) - order.begin();
    };
    for (const Node* card : lifted) {
        EXPECT_GT(place(card), place(hudTop));
    }
}

TEST_F(MovesTest, UndoTakesBackOneMoveAtATimeEvenInMidAir) {
    openLevel(1, 1);
    const std::vector<Move> solution = playScreen().level().solution;
    std::vector<std::vector<Pile>> before;
    // The stored solution runs from the last move to the first, so it is read from its end. The
    // piles are noted ahead of each move, and the third note is followed by the third and last
    // move.
    for (auto move = solution.rbegin(); before.size() < 3; ++move) {
        before.push_back(piles());
        dragMove(*move);
    }
    for (const char* moves : {"2", "1", "0"}) {
        // Nothing waits between the last drag and the first of these taps, so that undo meets a
        // disc still on its way.
        tap(button("btUndo"));
        EXPECT_EQ(movesShown(), moves);
        EXPECT_EQ(piles(), before.back());
        before.pop_back();
    }
    // With no move left to take back, undo leaves the count at 0 and the discs in their slots.
    press("btUndo");
    EXPECT_EQ(movesShown(), "0");
    expectBoardAtRest();
}

TEST_F(MovesTest, AFinishedPoleGlowsFromTheLandingUntilItIsDisturbed) {
    openLevel(levelOf({{13, 12}, {22, 11}, {21, 23}, {}}));
    dragMove({2, 1});
    // 11 completes suit 1 on top of 13 and 12, but the pole stays dark until the disc has landed.
    EXPECT_FALSE(board().column(1).isGlowing());
    settle();
    EXPECT_TRUE(board().column(1).isGlowing());
    press("btUndo");
    EXPECT_FALSE(board().column(1).isGlowing());

    playMove({2, 1});
    // The whole suit moves to the empty pole 4 and the glow goes with it. The 23 that then comes
    // to pole 1 lies there without 22 and 21.
    playMove({1, 4});
    EXPECT_FALSE(board().column(1).isGlowing());
    EXPECT_TRUE(board().column(4).isGlowing());
    playMove({3, 1});
    EXPECT_FALSE(board().column(1).isGlowing()) << "in order, but not a whole suit";
}

TEST_F(MovesTest, AGlowInMidFadeIsWholeOnceTheScreenStops) {
    openLevel(levelOf({{13, 12}, {22, 11}, {21, 23}, {}}));
    dragMove({2, 1});
    // Steps by single frames to catch the glow as it begins. The limit of 60 turns a glow that
    // does not come into a failed assertion instead of an endless loop.
    for (int frame = 0; frame < 60 && !board().column(1).isGlowing(); ++frame) {
        host.advanceFrames();
    }
    ASSERT_TRUE(board().column(1).isGlowing());
    // Holds the node itself, so that it can still be read after the exit.
    const Ref<const Node> glow = refTo(*board().column(1).glowStack());
    host.advance(100);
    EXPECT_GT(glow->alpha, 0);
    EXPECT_LT(glow->alpha, 1);

    post(kGameNotifications.exit);
    EXPECT_EQ(glow->alpha, 1);
}

TEST_F(MovesTest, ACancelledTouchLeavesTheRunInSightForTheNextOne) {
    openLevel(levelOf({{12, 21}, {22, 11}, {}, {}}));
    const Ref<Card> lifted = board().column(1).layers().front->cards().back();
    host.touchDown(pole(1));
    host.touchMove(pole(3));
    stage().cancelTouches();
    settle();
    // The lifted 21 hangs over pole 3 after the cancel, without a move being counted. The next
    // touch takes it over: a tap on the empty pole 4 sets it down there.
    EXPECT_EQ(lifted->localToContent({}).x, pole(3).x);
    EXPECT_EQ(movesShown(), "0");

    host.tap(pole(4));
    EXPECT_EQ(piles(), pilesOf({{12}, {22, 11}, {}, {21}}));
}

TEST_F(MovesTest, AButtonHeldByOneFingerIsDeadWhileAnotherDrags) {
    openLevel(1, 1);
    // The id ties the later release to this finger, since a second touch begins in between.
    const TouchId onButton = host.touchDown(button("btMoreSolutions").contentBounds().center());
    host.touchDown(pole(1));
    host.touchUp(button("btMoreSolutions").contentBounds().center(), onButton);
    EXPECT_THAT(opened, ::testing::IsEmpty());
    EXPECT_EQ(playScreen().state(), kGameStateMoving);
}

TEST_F(MovesTest, ManyPolesShrinkTheDiscsAndAllStayOnTheScreen) {
    for (const auto& [pack, scale] : {std::pair{4, 1.0}, {7, 0.875}, {8, 0.75}}) {
        openLevel(pack, 1);
        const CardGroup& last = *board().column(board().columnCount()).layers().front;
        EXPECT_EQ(last.cards().front()->xScale, scale);
        // The spacing in a pile shrinks with the discs: the second one sits at -16 in pack 4, at
        // -14 in pack 7 and at -12 in pack 8.
        EXPECT_EQ(last.cards()[1]->y, -16 * scale);
        EXPECT_DOUBLE_EQ(pole(1).x - screenLeft(), screenRight() - last.x) << "in the middle";
        EXPECT_LT(last.x + 28 * scale, screenRight());
    }
}

TEST_F(MovesTest, ARestingBoardCostsNothingAndNothingPilesUp) {
    const auto census = [this] {
        // Settling comes first, as running animations may hold nodes, alarms and frame listeners
        // that are about to go.
        settle();
        EXPECT_TRUE(eventLoop().enterFrame.isEmpty());
        return std::tuple(stage().liveNodeCount(), eventLoop().alarmCount(), stack().numContents(),
                          KWBackKeyListeners::shared().handlerCount(),
                          device().systemEvent.listenerCount(),
                          KWTransitionImproved::shared().activeCount());
    };
    const auto playAround = [&] {
        openLevel(1, 1);
        tapPauseButton();
        settle();
        leaveTopWith(kGameNotifications.resume);
        solveLevel();
        leaveTopWith(kGameNotifications.restart);
        for (int index = 1; index <= board().columnCount(); ++index) {
            host.tap(pole(index));
            tap(button("btUndo"));
        }
    };
    // What is created once and then kept is part of the measure, because it is taken after a full
    // round. The two further rounds bring out whatever grows with each round.
    playAround();
    const auto afterOneRound = census();
    playAround();
    playAround();
    EXPECT_EQ(census(), afterOneRound);
    openLevel(1, 1);
    EXPECT_EQ(census(), afterOneRound) << "a played level is as light as a fresh one";
}

}  // namespace
}  // namespace kw::test
