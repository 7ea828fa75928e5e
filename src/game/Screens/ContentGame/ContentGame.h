#pragma once

#include <functional>

#include "game/GamePack.h"
#include "game/Screens/ContentGame/Hud.h"
#include "game/Screens/ContentGame/PlayController.h"
#include "game/Screens/ScreenParams.h"
#include "kwlibrary/core/KWBackKeyListeners.h"

namespace kw::game {

/// Three stars within 5 % of the goal, two within 20 %, and else one.
int starsForMoves(int moves, int minimumMovements);

/// The play screen: one level from its opening to its end, through any number of pauses and
/// restarts. It obeys `kGameNotifications`, and opens the pause and level-complete screens.
class ContentGame : public Content {
public:
    /// `level` is the current level of `pack`.
    ContentGame(KWContentStack& stack, GamePack pack, Level level, const ContentGameParams& params);

    const Level& level() const { return level_; }
    const Board& board() const { return *board_; }
    const Hud& hud() const { return *hud_; }
    GameState state() const { return play_.state(); }
    int score() const { return play_.score(); }

    /// Fades to black and hides the screen.
    void finish(std::function<void()> callback = {}) override;

private:
    void onStart() override;
    void onStop() override;
    void onPause() override;
    void onResume() override;
    void onDeactivate() override;

    void listenToRequests();
    void beginPlay();
    void listenToBoard();
    void takeBackKey();
    void pauseGameBeforeExit(bool isWatching);
    bool isPaused() const { return gameObject_state() == GameObjectState::kStatePaused; }
    void showPauseScreen();
    void restart();
    void exit();

    void endLevel();
    /// Saves the stars and the move count, and gives the stars.
    int calculateStars();

    GamePack pack_;
    const int levelIndex_;
    const Level level_;
    const bool showSolution_;
    const KWHighScoresManager highScoreManager_;

    Ref<Board> board_;
    Ref<Hud> hud_;
    PlayController play_;

    BackKeyHandler backKey_;
    Listeners requestListeners_;  ///< From the start to the stop.
    Listeners playListeners_;     ///< From the opening fade to the deactivation.
    Listener suspendWatch_;
};

}  // namespace kw::game
