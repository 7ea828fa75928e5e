#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Facilities.h"
#include "platform/base/Signal.h"
#include "platform/base/Value.h"
#include "platform/system/Plugins.h"

namespace kw {

inline constexpr std::string_view kDefaultNotificationSound = "default";

struct NotificationContent {
    std::string alert;
    /// The number to show on the app's icon.
    std::optional<int> badge;
    std::optional<std::string> sound;
    /// Comes back untouched in the notification's event.
    Value custom;
};

using NotificationId = int;

/// Schedules notifications that outlast the app.
class LocalNotifications : public Plugin {
public:
    static constexpr std::string_view kPluginName = "notifications";

    /// `wallSeconds` counts from 1970. Absent when the system refuses.
    virtual std::optional<NotificationId> schedule(double wallSeconds,
                                                   const NotificationContent& content) = 0;
    virtual void cancel(NotificationId id) = 0;
    virtual void cancelAll() = 0;
    virtual void setBadgeNumber(int number) = 0;
};

enum class NotificationType { Local, Remote, RemoteRegistration };

/// Where the app was when a notification came: in front, or brought up by it.
enum class ApplicationState { Active, Inactive };

struct NotificationEvent : NotificationContent {
    NotificationType type = NotificationType::Local;
    ApplicationState applicationState = ApplicationState::Active;
    /// The device's push token, in a registration.
    std::string token;
};

/// Where a host delivers the notifications that reach the running app.
class NotificationEvents : public virtual Object, public Signal<const NotificationEvent&> {};

inline NotificationEvents& notificationEvents() {
    return facility<NotificationEvents>();
}

}  // namespace kw
