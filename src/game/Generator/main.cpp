/*
 * Starts the generator: host, runtime, modules and first screen, in that order, and then the
 * host's loop.
 */
#include "game/Generator/ScreenGenerator.h"
#include "game/KWConfig/CoreConfigs.h"
#include "game/Startup/GameModules.h"
#include "kwlibrary/core/Runtime.h"
#include "platform/desktop/DesktopHost.h"

int main() {
    using namespace kw;
    // Outside the `try`, because the handler still needs the title when building the host has
    // failed.
    const DesktopHostDef def = {
        .title = "Tovalo level generator", .appId = "tovalo", .width = 810, .height = 720};
    try {
        DesktopHost host(def);
        const Runtime runtime(host, game::ScreenGenerator::displayConfig());
        game::defineGameModules(game::gameConfig());
        game::ScreenGenerator::open();
        return host.run();
    } catch (const std::exception& error) {
        return DesktopHost::reportFailure(StartupError(error.what()), def.title);
    }
}
