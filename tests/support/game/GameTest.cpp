/*
 * Brings the whole game up on the headless host and restarts it on request. Each launch makes a
 * fresh runtime, defines the game's modules, applies the test's definitions in the order they were
 * added, and only then starts the game and sends the start event.
 */
#include "support/game/GameTest.h"

#include "game/KWConfig/CoreConfigs.h"
#include "game/Startup/GameModules.h"
#include "game/Startup/Startup.h"
#include "game/config.h"

namespace kw::test {

GameTest::GameTest() : config(game::gameConfig()) {}

void GameTest::launch() {
    // emplace destroys the previous runtime before it builds the new one.
    runtime_.emplace(host, game::displayConfig());
    watchErrors();
    game::defineGameModules(config);
    for (const auto& definitions : definitions_) {
        definitions();
    }
    stack_ = &game::startGame();
    host.send(SystemEventType::ApplicationStart);
}

void GameTest::relaunch() {
    host.send(SystemEventType::ApplicationExit);
    launch();
}

void GameTest::define(std::function<void()> definitions) {
    definitions_.push_back(std::move(definitions));
}

KWContentStack& GameTest::stack() const {
    check(static_cast<bool>(stack_), "The game has not been launched");
    return *stack_;
}

}  // namespace kw::test
