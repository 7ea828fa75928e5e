#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "kwlibrary/core/KWRequire.h"
#include "platform/services/Notifications.h"
#include "platform/time/Calendar.h"

namespace kw {

/// The settings key of the player's switch.
inline constexpr std::string_view kKWLocalNotificationsEnabled = "kKWLocalNotificationsEnabled";

/// The local hours at which a notification may come: from `from` up to, not including, `to`.
struct TimeWindow {
    int from = 0;
    int to = 24;
    /// An occurrence outside the window is refused, where it would be moved to the next opening.
    bool dontReschedule = false;
};

struct LocalNotification {
    NotificationContent content;
    std::optional<TimeWindow> timeWindow;
};

struct KWLocalNotificationsConfig {
    static constexpr std::string_view kConfigName = "KWLocalNotificationsConfig";

    LocalNotification BasicLocalNotification;
};

/// Notifications that come while the app is closed, and the player's switch for them.
class KWLocalNotifications : public Service<KWLocalNotifications> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWLocalNotifications";

    struct Occurrence {
        bool scheduled = true;     ///< It may be scheduled.
        bool rescheduled = false;  ///< It fell outside the time window.
        double secondsFromNow = 0;

        friend bool operator==(const Occurrence&, const Occurrence&) = default;
    };

    struct Registration {
        bool allScheduled = false;
        /// The switch is off, and nothing was tried.
        bool disabled = false;
        std::vector<Occurrence> occurrences;
    };

    /// Schedules the notification and its repeats, or none of them if the time window refuses one.
    Registration registerNotification(LocalNotification options, double secondsFromNow,
                                      int repeatTimes = 0, double repeatAfterSeconds = 0);
    Registration registerIfEnabled(const LocalNotification& options, double secondsFromNow,
                                   int repeatTimes = 0, double repeatAfterSeconds = 0);
    /// Schedules the alert, badge and sound alone, whatever the window and the switch say.
    void registerUTC(const LocalNotification& options, const LocalDate& utcDate);

    static LocalDate formatUTCDate(double wallSeconds) { return toUtcDate(wallSeconds); }
    static LocalDate getUTCDate();

    void clearBadge();
    void unregisterAll();

    /// Reads the stored switch anew. It is on until the player turns it off.
    bool initEnableLocalNotifications();
    bool getEnableLocalNotifications() const { return isEnabled_; }
    /// Stores a change, or with `force` any value. Turning off cancels what is scheduled.
    void setEnableLocalNotifications(bool enabled, bool force = false);

private:
    void load() override;
    void askForLocalNotificationPermissions();
    std::optional<NotificationId> schedule(double wallSeconds, const NotificationContent& content);

    /// Null on a host that has no notifications.
    Ref<LocalNotifications> system_;
    bool isEnabled_ = true;
};

}  // namespace kw
