/*
 * Schedules local notifications through the system plugin, singly or in repeats, and can hold them
 * to certain hours of the day. registerNotification works out every time before it schedules one,
 * and returns those times to the caller. The on/off choice is saved in the settings and mirrored
 * in isEnabled_, which registerIfEnabled consults but registerNotification and registerUTC do not.
 * Without the plugin nothing is scheduled, though the times are still computed.
 */
#include "kwlibrary/services/KWLocalNotifications.h"

#include "kwlibrary/core/KWDevices.h"
#include "kwlibrary/core/KWSettingsFile.h"
#include "platform/time/EventLoop.h"

namespace kw {

namespace {

constexpr double kPermissionProbeSeconds = 60;

// The window counts local hours and leaves out its end: from 9 to 21 admits 9:00 through 20:59. A
// time outside moves to the opening, so 22:30 becomes 9:00 the next day and 7:15 becomes 9:00 the
// same day. With dontReschedule the moved time is still given, but marked as not scheduled.
KWLocalNotifications::Occurrence fitIntoWindow(double now, double secondsFromNow,
                                               const std::optional<TimeWindow>& window) {
    const LocalDate due = toLocalDate(now + secondsFromNow);
    if (!window || (window->from <= due.hour && due.hour < window->to)) {
        return {.secondsFromNow = secondsFromNow};
    }
    const LocalDate opening = {.year = due.year,
                               .month = due.month,
                               .day = due.hour > window->from ? due.day + 1 : due.day,
                               .hour = window->from};
    return {.scheduled = !window->dontReschedule,
            .rescheduled = true,
            .secondsFromNow = toWallSeconds(opening) - now};
}

}  // namespace

void KWLocalNotifications::load() {
    system_ = plugins().find<LocalNotifications>(LocalNotifications::kPluginName);
    askForLocalNotificationPermissions();
    initEnableLocalNotifications();
}

void KWLocalNotifications::askForLocalNotificationPermissions() {
    // The system asks the player when the app first schedules something.
    const auto probe = schedule(eventLoop().wallTime() + kPermissionProbeSeconds, {.badge = 0});
    if (probe) system_->cancel(*probe);
}

std::optional<NotificationId> KWLocalNotifications::schedule(double wallSeconds,
                                                             const NotificationContent& content) {
    return system_ ? system_->schedule(wallSeconds, content) : std::nullopt;
}

KWLocalNotifications::Registration KWLocalNotifications::registerNotification(
    LocalNotification options, double secondsFromNow, int repeatTimes, double repeatAfterSeconds) {
    const double now = eventLoop().wallTime();
    Registration registration = {.allScheduled = true};
    // repeatTimes counts the repeats after the first: a start of 10 seconds, 2 repeats and a gap
    // of 3600 give 10, 3610 and 7210.
    for (int repeat = 0; repeat <= repeatTimes; ++repeat) {
        const Occurrence occurrence =
            fitIntoWindow(now, secondsFromNow + repeat * repeatAfterSeconds, options.timeWindow);
        registration.allScheduled &= occurrence.scheduled;
        registration.occurrences.push_back(occurrence);
    }
    // All or nothing: a single occurrence refused by its window keeps the whole series from being
    // scheduled.
    if (!registration.allScheduled) return registration;

    // Android would look for a sound file of that name.
    if (platform().android && options.content.sound == kDefaultNotificationSound) {
        // options is this method's own copy, so the caller's sound is untouched.
        options.content.sound.reset();
    }
    for (const Occurrence& occurrence : registration.occurrences) {
        schedule(now + occurrence.secondsFromNow, options.content);
    }
    return registration;
}

KWLocalNotifications::Registration KWLocalNotifications::registerIfEnabled(
    const LocalNotification& options, double secondsFromNow, int repeatTimes,
    double repeatAfterSeconds) {
    if (!isEnabled_) return {.disabled = true};
    return registerNotification(options, secondsFromNow, repeatTimes, repeatAfterSeconds);
}

void KWLocalNotifications::registerUTC(const LocalNotification& options, const LocalDate& utcDate) {
    const NotificationContent& content = options.content;
    schedule(utcToWallSeconds(utcDate),
             {.alert = content.alert, .badge = content.badge, .sound = content.sound});
}

LocalDate KWLocalNotifications::getUTCDate() {
    return formatUTCDate(eventLoop().wallTime());
}

void KWLocalNotifications::clearBadge() {
    if (system_) system_->setBadgeNumber(0);
}

void KWLocalNotifications::unregisterAll() {
    if (system_) system_->cancelAll();
}

bool KWLocalNotifications::initEnableLocalNotifications() {
    // A player who has made no choice counts as enabled.
    isEnabled_ = KWSettings::shared().read(kKWLocalNotificationsEnabled).flag().value_or(true);
    return isEnabled_;
}

void KWLocalNotifications::setEnableLocalNotifications(bool enabled, bool force) {
    // With force, the write and any cancelling are repeated even though the choice is unchanged.
    if (enabled == isEnabled_ && !force) return;
    isEnabled_ = enabled;
    KWSettings::shared().write(kKWLocalNotificationsEnabled, enabled);
    // Enabling again does not bring the cancelled notifications back; they have to be registered
    // anew.
    if (!enabled) unregisterAll();
}

}  // namespace kw
