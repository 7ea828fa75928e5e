#include "game/Startup/Startup.h"

#include "game/Constants.h"
#include "kwlibrary/KWLibrary.h"
#include "platform/scene/Stage.h"
#include "platform/system/Device.h"

namespace kw::game {

namespace {

void prepareDevice() {
    device().controls().setStatusBarVisible(false);
    device().controls().setIdleTimer(false);
}

KWContentStack& showHomeScreen() {
    const auto stack = stage().root().add<KWContentStack>();
    stack->gameObject_start();
    stack->pushContentAndStart(homeContentModuleFile);
    return *stack;
}

}  // namespace

KWContentStack& startGame() {
    loadKWLibrary();
    loadKW();
    require("KWStyleConfig");
    require("GamePacksManager");
    require("HighscoreManager");
    prepareDevice();
    require("kwlibrary.KWLocalNotifications");
    return showHomeScreen();
}

}  // namespace kw::game
