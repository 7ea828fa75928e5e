#pragma once

#include <vector>

#include "game/Screens/ContentGame/ContentGame.h"
#include "support/game/ScreenTest.h"

namespace kw::test {

/// A test that plays levels by touch. Poles count from 1. `replaceResource` works in it.
class PlayTest : public ScreenTest {
protected:
    /// Milliseconds after which no disc is gliding any more.
    static constexpr double kGlideTime = 700;

    PlayTest();

    /// Replaces whatever the running game shows by that level, and settles.
    void openLevel(int pack, int level, const game::ContentGameParams& params = {});
    /// The same with a level of the test's own, which takes the place of level 1 of pack 1.
    void openLevel(const game::Level& level, const game::ContentGameParams& params = {});

    /// The play screen, also while it is covered. Throws when there is none.
    game::ContentGame& playScreen() const;
    const game::Board& board() const { return playScreen().board(); }
    /// What is on the poles, which a lifted run is not.
    std::vector<game::Pile> piles() const { return board().piles(); }
    /// Where a finger takes hold of a pole.
    Vec2 pole(int index) const;

    /// Drags from pole to pole and lets go. The discs are still in the air afterwards.
    void dragMove(game::Move move);
    /// The same, and waits for them to land.
    void playMove(game::Move move);
    /// Drags the moves of the stored solution, and returns at the moment of the last drop.
    void dragSolution();
    /// The same, and settles on the level-complete screen.
    void solveLevel();

    /// The pause button has neither an id nor a label. This lets no time pass.
    void tapPauseButton();
};

}  // namespace kw::test
