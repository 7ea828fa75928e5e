#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/services/Notifications.h"
#include "platform/time/EventLoop.h"

namespace kw {

/// Keeps scheduled notifications in a file, and delivers each as an event when it is due. Nothing
/// wakes a closed game: what fell due meanwhile arrives at the next launch or resume.
class StoredNotifications : public LocalNotifications {
public:
    static constexpr std::string_view kFileName = "LocalNotifications.json";

    /// Takes up what the last run left in the documents.
    StoredNotifications();

    std::optional<NotificationId> schedule(double wallSeconds,
                                           const NotificationContent& content) override;
    void cancel(NotificationId id) override;
    void cancelAll() override;
    /// A desktop icon has no badge.
    void setBadgeNumber(int /*number*/) override {}

private:
    struct Pending {
        double due = 0;  ///< Seconds since 1970.
        NotificationContent content;
    };

    void didChange();
    std::string fileText() const;
    /// Sets the alarm for the earliest notification.
    void arm();
    void deliverEarliest();
    std::map<NotificationId, Pending>::const_iterator earliest() const;

    std::map<NotificationId, Pending> pending_;
    NotificationId lastId_ = 0;
    std::string savedText_;
    /// When the game was last launched or resumed, in seconds since 1970.
    double activeSince_;
    Alarm alarm_;
};

}  // namespace kw
