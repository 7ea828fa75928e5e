#include "game/Screens/DamagedFiles.h"

#include "platform/base/Format.h"
#include "platform/native/Alerts.h"

namespace kw::game {

namespace {

void alertUnreadable(std::string_view what) {
    alerts().show({.title = "Oops!",
                   .message = concat("This ", what,
                                     " cannot be opened: its file is missing or damaged. Your "
                                     "progress is safe."),
                   .buttons = {"OK"}});
}

}  // namespace

void alertUnreadablePack() {
    alertUnreadable("pack");
}

void alertUnreadableLevel() {
    alertUnreadable("level");
}

}  // namespace kw::game
