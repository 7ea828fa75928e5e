/*
 * Builds the host, the runtime on top of it and the module registry, then starts the game and
 * hands control to the host's loop. An exception from any of these steps becomes a reported
 * failure and the exit code.
 */
#include "game/KWConfig/CoreConfigs.h"
#include "game/Startup/GameModules.h"
#include "game/Startup/Startup.h"
#include "game/config.h"
#include "kwlibrary/core/Runtime.h"
#include "platform/desktop/DesktopHost.h"

int main() {
    using namespace kw;
    const DesktopHostDef def = {.title = "Tovalo", .appId = "tovalo"};
    try {
        DesktopHost host(def);
        const Runtime runtime(host, game::displayConfig());
        game::defineGameModules(game::gameConfig());
        game::startGame();
        return host.run();
    } catch (const StartupError& error) {
        return DesktopHost::reportFailure(error, def.title);
    } catch (const std::exception& error) {
        return DesktopHost::reportFailure(StartupError(error.what()), def.title);
    }
}
