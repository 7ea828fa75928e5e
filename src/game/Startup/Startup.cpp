/*
 * Brings up the library, then the game's own modules, then the device, and puts the home screen on
 * a new content stack under the stage root. The leave listener is attached last. From then on it
 * is the only code here that still runs, once for each system event.
 */
#include "game/Startup/Startup.h"

#include "game/Constants.h"
#include "kwlibrary/KWLibrary.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/services/KWLocalNotifications.h"
#include "platform/scene/Stage.h"
#include "platform/system/Device.h"

namespace kw::game {

namespace {

// Six days, 518,400 seconds, counted from the moment of leaving because the reminder is registered
// then.
constexpr double kReminderDelaySeconds = 6 * 24 * 60 * 60;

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

/// Whenever the player leaves, one reminder takes the place of all that was scheduled.
void remindAfterLeaving(KWLocalNotifications& notifications, const LocalNotification& reminder) {
    // The reminder is captured by value, since the settings it comes from are a local of startGame
    // and are gone when the first event arrives.
    device().systemEvent.listen(
        notifications, [&notifications, reminder](const SystemEvent& event) {
            if (!event.isLeaving()) return;
            notifications.clearBadge();
            notifications.unregisterAll();
            notifications.registerIfEnabled(reminder, kReminderDelaySeconds);
        });
}

}  // namespace

KWContentStack& startGame() {
    loadKWLibrary();
    loadKW();
    require("KWStyleConfig");
    require("GamePacksManager");
    require("HighscoreManager");
    prepareDevice();
    KWLocalNotifications& notifications = KWLocalNotifications::shared();
    const auto reminders = serviceConfigOrDefault<KWLocalNotificationsConfig>();
    KWContentStack& stack = showHomeScreen();
    remindAfterLeaving(notifications, reminders.BasicLocalNotification);
    return stack;
}

}  // namespace kw::game
