/*
 * Measures the whole game at work without a window: how long each screen takes from its push to a
 * finished display list, and what one frame of a drag costs. RunningGame starts the game on a
 * hand-driven clock and empties its content stack, so that each run begins from the same state.
 * The benchmarks then push a screen by its module path, turn the engine for a set number of frames
 * and let Batcher build the picture.
 */
#include <benchmark/benchmark.h>

#include <any>

#include "BenchHost.h"
#include "game/Constants.h"
#include "game/GamePacksManager.h"
#include "game/HighscoreManager.h"
#include "game/KWConfig/CoreConfigs.h"
#include "game/Screens/ContentGame/ContentGame.h"
#include "game/Screens/ScreenParams.h"
#include "game/Startup/GameModules.h"
#include "game/Startup/Startup.h"
#include "game/config.h"
#include "kwlibrary/core/Runtime.h"

namespace kw::game {
namespace {

constexpr double kFrameTime = 1000.0 / 60;
/// A screen is built hidden, and an overlay shows only after its dip to black.
constexpr int kFramesToShow = 15;
// At 60 frames a second this is 1500 ms of game time.
constexpr int kFramesToSettle = 90;
constexpr int kEightSuitPack = 8;

/// The whole game with nothing on its stack, and an eight-suit level as the current one.
class RunningGame {
public:
    // The modules are defined before the game starts, and the pack is chosen before its level. The
    // final clear takes away whatever screen the start has put up.
    RunningGame() {
        defineGameModules(gameConfig());
        stack = &startGame();
        PacksManager().setPack(kEightSuitPack);
        PacksManager().getPack().value().setLevel(1);
        clear();
    }

    void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            host_.now += kFrameTime;
            Engine::current().turn();
        }
    }

    // Lets running transitions finish before the pop, and then turns once more so that the engine
    // can act on the removal.
    void clear() {
        runFrames(kFramesToSettle);
        stack->popAllContents();
        runFrames(1);
    }

    // Not owned: it points to the stack that startGame returns.
    KWContentStack* stack = nullptr;

private:
    // Declared before the runtime, which is built with a reference to it and must be destroyed
    // first.
    BenchHost host_;
    Runtime runtime_{host_, displayConfig()};
};

// A std::any gives back only the exact type that was put in, so each branch must build the very
// struct that its screen expects. Screens not named here get an empty one.
std::any paramsFor(std::string_view path) {
    if (path == pauseContentModuleFile) {
        return ContentPauseParams{1, "Pack 8", levelHighScoreManager(kEightSuitPack, 1)};
    }
    if (path == gameOverContentModuleFile) return ContentGameOverParams{1, 3, 95, "Pack 8"};
    if (path == shopContentModuleFile) {
        return ContentShopParams{concat(shopContentPath, "ContentShopSoftCurrencyData")};
    }
    return {};
}

/// From the push to a display list that shows the screen, with whatever the screen saves flushed to
/// the disk.
void buildScreen(benchmark::State& state, std::string_view path) {
    RunningGame game;
    Batcher batcher;
    const auto open = [&] {
        game.stack->pushContentAndStart(path, paramsFor(path));
        // These 15 frames are 250 ms on the game's clock, but nothing waits for them, so only the
        // work is timed.
        game.runFrames(kFramesToShow);
        benchmark::DoNotOptimize(batcher.hasChanged());
    };
    // The first opening stays outside the loop. It keeps one-time costs out of the figures and
    // gives the first clear a screen to remove.
    open();
    for (auto _ : state) {
        // Clearing runs 91 frames of its own, which would otherwise outweigh the 15 being
        // measured.
        state.PauseTiming();
        game.clear();
        state.ResumeTiming();
        open();
    }
}

// The count is fixed because each timed opening also costs an untimed clear, which the library
// would not count when choosing a number by itself.
#define SCREEN_BENCHMARK(name, path) \
    BENCHMARK_CAPTURE(buildScreen, name, path)->Iterations(20)->Unit(benchmark::kMillisecond)

SCREEN_BENCHMARK(home, homeContentModuleFile);
SCREEN_BENCHMARK(settings, settingsContentModuleFile);
SCREEN_BENCHMARK(tutorial, tutorialContentModuleFile);
SCREEN_BENCHMARK(packs, packSelectionContentModuleFile);
SCREEN_BENCHMARK(levels, levelSelectionContentModuleFile);
SCREEN_BENCHMARK(play, gameContentModuleFile);
SCREEN_BENCHMARK(pause, pauseContentModuleFile);
SCREEN_BENCHMARK(complete, gameOverContentModuleFile);
SCREEN_BENCHMARK(shop, shopContentModuleFile);
SCREEN_BENCHMARK(offer, offerContentModuleFile);
SCREEN_BENCHMARK(videoOffer, videoAdContentModuleFile);

/// One frame in mid-drag on an eight-suit board: the touch, the update and the display list.
void dragFrame(benchmark::State& state) {
    RunningGame game;
    game.stack->pushContentAndStart(gameContentModuleFile);
    game.runFrames(kFramesToSettle);
    // The cast throws if another screen is on top. The reference holds only while the game screen
    // stays on the stack.
    const Board& board = dynamic_cast<ContentGame&>(*game.stack->peekContent()).board();
    Vec2 finger = board.column(2).foot();
    stage().deliverTouch(TouchPhase::Began, 1, finger);

    Batcher batcher;
    for (auto _ : state) {
        // Moves 3 to the right each frame and goes back to 0 once 480 is reached, so the finger
        // never rests and each frame has something new to draw.
        finger.x = finger.x < 480 ? finger.x + 3 : 0;
        stage().deliverTouch(TouchPhase::Moved, 1, finger);
        game.runFrames(1);
        // An unchanged picture means that the drag was not picked up, and the timing would then be
        // that of an idle board. The first pass compares with an empty list, so the test tells
        // something from the second on.
        if (!batcher.hasChanged()) return state.SkipWithError("The run did not follow the finger");
    }
    state.counters["batches"] = batcher.batchCount();
}
BENCHMARK(dragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kw::game
