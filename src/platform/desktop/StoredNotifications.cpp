/*
 * Keeps the pending notifications in a map, mirrors them to a JSON file and has one alarm, set for
 * whichever is due first. Scheduling and cancelling both end in `didChange`, which sets the alarm
 * anew and writes the file only when its text differs. When the alarm rings, `deliverEarliest`
 * removes the notification and emits it as an event. Ids are not saved: entries read at launch are
 * numbered afresh from 1.
 */
#include "platform/desktop/StoredNotifications.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Console.h"
#include "platform/base/Json.h"
#include "platform/storage/Files.h"
#include "platform/system/Device.h"

namespace kw {

namespace {

constexpr double kMillisecondsPerSecond = 1000;
/// The run-time clock does not follow the wall clock when the machine sleeps or is set, so a long
/// wait is checked this often.
constexpr double kLongestWaitSeconds = 3600;

}  // namespace

StoredNotifications::StoredNotifications() : activeSince_(eventLoop().wallTime()) {
    const Value stored =
        json::decode(files().read(kFileName, Directory::Documents).bytes.value_or(""));
    for (const Value& entry : stored.items()) {
        const std::optional<double> due = entry["due"].number();
        if (!due) continue;
        pending_[++lastId_] = {.due = *due,
                               .content = {.alert = entry["alert"].text().value_or(""),
                                           .badge = entry["badge"].integer(),
                                           .sound = entry["sound"].text(),
                                           .custom = entry["custom"]}};
    }
    // Built from the entries taken up, not from the file's own text, so that only a real change
    // causes a write.
    savedText_ = fileText();
    arm();

    device().systemEvent.listen(*this, [this](const SystemEvent& event) {
        if (event.type != SystemEventType::ApplicationResume) return;
        activeSince_ = eventLoop().wallTime();
        arm();
    });
}

std::optional<NotificationId> StoredNotifications::schedule(double wallSeconds,
                                                            const NotificationContent& content) {
    // A time in the past is accepted and falls due at once, but a NaN would upset the comparison
    // in `earliest`.
    if (!std::isfinite(wallSeconds)) return {};
    pending_[++lastId_] = {.due = wallSeconds, .content = content};
    didChange();
    return lastId_;
}

void StoredNotifications::cancel(NotificationId id) {
    pending_.erase(id);
    didChange();
}

void StoredNotifications::cancelAll() {
    pending_.clear();
    didChange();
}

void StoredNotifications::didChange() {
    arm();
    std::string text = fileText();
    if (text == savedText_) return;
    if (const auto error = files().replace(kFileName, Directory::Documents, text)) {
        return print("WARNING: ", kFileName, " could not be saved: ", error->reason);
    }
    // Only after a successful write, so that the next change tries again after a failure.
    savedText_ = std::move(text);
}

std::string StoredNotifications::fileText() const {
    const Value entries = Value::list();
    for (const auto& [id, notification] : pending_) {
        const NotificationContent& content = notification.content;
        // Every launch schedules an empty one to ask for permission. Spare the disk.
        if (content.alert.empty() && content.custom.isNothing()) continue;
        entries.append(Value::record({{"due", notification.due},
                                      {"alert", content.alert},
                                      {"badge", content.badge},
                                      {"sound", content.sound},
                                      {"custom", content.custom}}));
    }
    return json::encode(entries);
}

// Of several due at the same time it gives the lowest id, the one scheduled first. With nothing
// pending it gives the end, which must not be read.
auto StoredNotifications::earliest() const -> std::map<NotificationId, Pending>::const_iterator {
    return std::min_element(pending_.begin(), pending_.end(), [](const auto& a, const auto& b) {
        return a.second.due < b.second.due;
    });
}

void StoredNotifications::arm() {
    alarm_.cancel();
    if (pending_.empty()) return;
    // One due in 7200 seconds sets the alarm for 3600, and `deliverEarliest` then arms it for the
    // rest. Overdue ones wait 0. Rounding up, as from 12.5 to 13 milliseconds, keeps the alarm
    // from ringing too early.
    const double seconds =
        std::clamp(earliest()->second.due - eventLoop().wallTime(), 0.0, kLongestWaitSeconds);
    alarm_ = eventLoop().schedule(std::ceil(seconds * kMillisecondsPerSecond),
                                  whileAlive(&StoredNotifications::deliverEarliest));
}

void StoredNotifications::deliverEarliest() {
    // A copy, since `cancel` erases the entry while its content is still needed.
    const auto [id, notification] = *earliest();
    if (notification.due > eventLoop().wallTime()) return arm();
    // Before the event, so that the file no longer holds it when listeners run; this also arms the
    // alarm for the next.
    cancel(id);

    NotificationEvent event{notification.content};
    // Due at 100 with the game active since 160, it fell due while the game was away.
    if (notification.due < activeSince_) event.applicationState = ApplicationState::Inactive;
    notificationEvents().emitGuarded(event);
}

}  // namespace kw
