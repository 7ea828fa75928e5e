#include "game/Screens/ContentGame/ContentGame.h"

#include "game/Constants.h"
#include "game/GamePacksManager.h"
#include "game/HighscoreManager.h"
#include "game/KWConfig/KWAudioConfig.h"
#include "game/Screens/Fades.h"
#include "kwlibrary/core/KWNotification.h"
#include "kwlibrary/core/KWTouchLocker.h"
#include "kwlibrary/services/KWAnalytics.h"
#include "platform/scene/Stage.h"
#include "platform/system/Device.h"

namespace kw::game {

namespace {

// The most moves that still earn so many stars, in percent of the goal.
constexpr int kThreeStarPercent = 105;
constexpr int kTwoStarPercent = 120;

constexpr double kHudSlideY = -100;
constexpr double kHudSlideTime = 400;

constexpr std::string_view kLevelEvent = "Level Event";

/// The screen listens for pauses itself, since it does not take every one.
GameObjectNotifications allButPause() {
    GameObjectNotifications names = kGameNotifications.forGameObject();
    names.pause.clear();
    return names;
}

void requestPause() {
    KWNotification::shared().notify(kGameNotifications.pause);
}

}  // namespace

int starsForMoves(int moves, int minimumMovements) {
    const auto isWithin = [&](double percent) {
        return moves * 100.0 <= percent * minimumMovements;
    };
    if (isWithin(kThreeStarPercent)) return 3;
    return isWithin(kTwoStarPercent) ? 2 : 1;
}

ContentGame::ContentGame(KWContentStack& stack, GamePack pack, Level level,
                         const ContentGameParams& params)
    : Content(stack, allButPause()),
      pack_(std::move(pack)),
      levelIndex_(pack_.getLevel().value().index),
      level_(std::move(level)),
      showSolution_(params.showSolution),
      highScoreManager_(levelHighScoreManager(pack_.index, levelIndex_)),
      board_(add<Board>(level_.deal)),
      hud_(add<Hud>(stack, HudParams{level_.minimumMovements, showSolution_})),
      play_({.board = *board_,
             .hand = *this,
             .solution = level_.solution,
             .onSolved = [this] { endLevel(); }}),
      backKey_(*this, requestPause) {
    isVisible = false;
    KWAnalytics::shared().logEvent("levelStarted");
}

void ContentGame::finish(std::function<void()> callback) {
    deactivate();
    // A screen that has already been stopped has nothing left to show through the fade.
    const bool isStopped = gameObject_state() == GameObjectState::kStateDead;
    contentStack().pushContentAndStart(
        fadeToBlackContentModuleFile,
        ContentFadeParams{.initialAlpha = isStopped ? 1.0 : 0.0,
                          .fadeInTime = kFadeTime,
                          .onFadeIn = whileAlive([this] { isVisible = false; }),
                          .onFadeOut = std::move(callback)});
}

void ContentGame::onStart() {
    Content::onStart();
    // Before the screen listens, so that the strip hears of a restart before it is stopped.
    hud_->gameObject_start();
    fadeFromBlack(contentStack(), whileAlive(&ContentGame::beginPlay),
                  whileAlive(&ContentGame::takeBackKey));

    KWAnalytics& analytics = KWAnalytics::shared();
    analytics.setScreenName(
        format("Game (Level %.2d - %.3d)", packNumberOf(pack_.name), levelIndex_));
    analytics.sendEventHit(kLevelEvent, "Started Level");

    pauseGameBeforeExit(true);
    listenToRequests();
}

void ContentGame::onStop() {
    Content::onStop();
    hud_->gameObject_stop();
    requestListeners_.removeAll();
}

void ContentGame::onPause() {
    // A lifted run would keep every touch from the pause screen.
    play_.putBack();
    board_->setPaused(true);
    fadeToBlack(contentStack(), whileAlive([this] { isVisible = !isPaused(); }),
                whileAlive(&ContentGame::showPauseScreen));
}

void ContentGame::onResume() {
    board_->setPaused(false);
    // A restart and an exit pass through here on their way to the stop, and bring their own fades.
    if (isActive()) fadeFromBlack(contentStack(), whileAlive([this] { isVisible = true; }));
}

void ContentGame::onDeactivate() {
    play_.putBack();
    board_->hideSolutionArrow();
    playListeners_.removeAll();
    KWBackKeyListeners::shared().removeBackKeyListener(backKey_);
    pauseGameBeforeExit(false);
}

void ContentGame::listenToRequests() {
    const auto pauseUnlessOver = [this] {
        if (state() != GameState::kGameStateOver) gameObject_pause();
    };
    requestListeners_ = KWNotification::shared().registerListeners(
        *this, {{kGameNotifications.pause, pauseUnlessOver},
                {kGameNotifications.restart, [this] { restart(); }},
                {kGameNotifications.exit, [this] { exit(); }}});
}

void ContentGame::beginPlay() {
    if (!isActive()) return;
    isVisible = true;
    play_.resetVariables();
    listenToBoard();
    if (showSolution_) KWNotification::shared().notify(kSolutionNotification);
    if (isPaused()) board_->setPaused(true);
}

void ContentGame::listenToBoard() {
    const auto glow = [this](const Notification& notification) {
        if (const auto index = notification.payload().integer()) {
            board_->column(*index).insertGlowStack(*this);
        }
    };
    playListeners_.removeAll();
    playListeners_ = KWNotification::shared().registerListeners(
        *this, {{kUndoNotification, [this] { play_.undo(); }},
                {kSolutionNotification, [this] { return Value(play_.startSolution()); }},
                {kFinishColumnNotification, glow},
                // A purchase takes the player out of the app, which is no reason to pause.
                {KEnterShopNotification, [this] { pauseGameBeforeExit(false); }},
                {KExitShopNotification, [this] { pauseGameBeforeExit(true); }}});
    playListeners_.add(board_->columnPressed.listen(*this, [this](Column& column) {
        if (!isPaused()) play_.touchColumn(column);
    }));
}

void ContentGame::takeBackKey() {
    KWBackKeyListeners& backKeys = KWBackKeyListeners::shared();
    backKeys.removeBackKeyListener(backKey_);
    if (isActive()) backKeys.insertBackKeyListener(backKey_);
}

void ContentGame::pauseGameBeforeExit(bool isWatching) {
    suspendWatch_.remove();
    if (!isWatching) return;
    suspendWatch_ = device().systemEvent.listen(*this, [](const SystemEvent& event) {
        if (event.isLeaving()) requestPause();
    });
}

void ContentGame::showPauseScreen() {
    if (!isPaused()) return;
    contentStack().pushContentAndStart(
        pauseContentModuleFile,
        ContentPauseParams{
            .level = levelIndex_, .name = pack_.name, .highScoreManager = highScoreManager_});
}

void ContentGame::restart() {
    deactivate();
    KWTouchLocker::unlockTouch(*this);
    play_.restart();
    gameObject_stop();
    gameObject_start();
}

void ContentGame::exit() {
    const std::string_view next =
        isPaused() ? levelSelectionContentModuleFile : homeContentModuleFile;
    KWContentStack& stack = contentStack();
    deactivate();
    stack.popOrStopContent(*this);
    finish([&stack, next] {
        // The game may have been paused beneath a popup, which must not outlast it.
        stack.popAllContents();
        stack.pushContentAndStart(next);
    });
}

void ContentGame::endLevel() {
    // Saved before anything is shown, since the app may not live to see the end of the slide.
    const ContentGameOverParams result{
        .level = levelIndex_, .stars = calculateStars(), .moves = score(), .name = pack_.name};

    playSound(kSFXGameOver);
    KWAnalytics::shared().sendEventHit(kLevelEvent, "Finished Level");
    stage().cancelTouches();
    KWTouchLocker::lockGlobalTouch(*this, KWTouchLocker::kScreenMargin);
    const auto showResult = [this, result] {
        contentStack().pushContentAndStart(gameOverContentModuleFile, result);
    };
    transitionTo(*hud_, {.time = kHudSlideTime, .y = kHudSlideY, .onComplete = showResult});
}

int ContentGame::calculateStars() {
    const int stars = starsForMoves(score(), level_.minimumMovements);
    // In this order the first write holds both the stars and the moves.
    pack_.setLevelStars(stars);
    highScoreManager_.addScoreToCategory(kLessMovesCategory, score());
    PacksManager().calculateStars();
    return stars;
}

}  // namespace kw::game
