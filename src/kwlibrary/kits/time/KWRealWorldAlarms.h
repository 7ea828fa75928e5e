#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kwlibrary/core/KWGameObject.h"
#include "kwlibrary/core/KWNotification.h"

namespace kw {

/// A notification's name, or a path. A path of one name is not the same as that name.
using AlarmNotification = std::variant<std::string, PhasePath>;

struct RealWorldAlarm {
    AlarmNotification notification;
    double time = 0;  ///< Seconds since 1970.
};

struct RealWorldAlarmsConfig {
    std::string filename = "kwrealworldalarms.json";
    GameObjectNotifications gameObjectNotifications;
};

/// A saved schedule of alarms on the wall clock. Each is posted on the default centre, with its
/// time, when it falls due, and stays in the schedule until the game removes it.
///
/// Every change is saved at once. Alarms that fell due while the object was stopped are posted
/// only by `notifyPastAlarmsOf`.
class KWRealWorldAlarms : public KWGameObject {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWRealWorldAlarms";

    using Def = RealWorldAlarmsConfig;
    explicit KWRealWorldAlarms(const Def& config = {});

    const RealWorldAlarmsConfig& config() const { return config_; }
    /// The earliest first, and equal times in the order of adding.
    const std::vector<RealWorldAlarm>& schedule() const { return schedule_; }
    /// The time of the alarm that the timer is waiting for.
    std::optional<double> skippedTime() const { return skippedTime_; }

    /// An alarm `deltaTime` milliseconds from now.
    void newAlarm(AlarmNotification notification, double deltaTime);
    /// An alarm at a time in seconds since 1970.
    void newAbsoluteAlarm(AlarmNotification notification, double absoluteTime);

    /// Removes the notification's alarms that are earlier than `upTo`.
    void cleanAlarmsOfUpTo(AlarmNotification notification, double upTo);
    /// Removes those that are past.
    void cleanAlarmsOf(AlarmNotification notification);
    void cancelAllAlarmsOf(AlarmNotification notification);
    void cancelAllAlarms();

    /// Posts the notification's alarms whose time has come, whether posted before or not.
    void notifyPastAlarmsOf(const AlarmNotification& notification);

    void save();
    /// Replaces the schedule with the file's, and waits for the next alarm.
    void load();

private:
    void onStart() override;
    void onStop() override;

    /// Keeps a change made before the first start from overwriting the saved alarms.
    void loadIfNeeded();
    /// Waits for the first alarm after `searchFrom`, unless an earlier one is overdue.
    void arm(double searchFrom);
    void fire(double armedTime);

    const RealWorldAlarmsConfig config_;
    std::vector<RealWorldAlarm> schedule_;
    std::optional<double> skippedTime_;
    bool isLoaded_ = false;
};

}  // namespace kw
