/*
 * Keeps alarms sorted by time and lets one timer wait for the next of them. `arm` picks that alarm
 * and notes its time in `skippedTime_`; `fire` posts what has fallen due and arms again. The
 * searches are binary and rely on the order, which `insertInOrder` keeps for new and loaded alarms
 * alike. A change loads the file first if that has not been done, then edits the list, sets or
 * stops the timer, and saves.
 */
#include "kwlibrary/kits/time/KWRealWorldAlarms.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "kwlibrary/core/KWTableToFile.h"
#include "platform/time/EventLoop.h"

namespace kw {
namespace {

using Schedule = std::vector<RealWorldAlarm>;

constexpr std::string_view kAlarm = "kAlarm";
constexpr double kMillisecondsPerSecond = 1000;

double now() {
    return eventLoop().wallTime();
}

// A name is saved as text and a path as a list, so that a path of one name is still a path when it
// is read back.
Value toValue(const AlarmNotification& notification) {
    if (const auto* name = std::get_if<std::string>(&notification)) return *name;
    const auto& path = std::get<PhasePath>(notification);
    return Value::list({path.begin(), path.end()});
}

std::optional<AlarmNotification> parseNotification(const Value& saved) {
    if (const auto name = saved.text()) return *name;
    PhasePath path;
    for (const Value& phase : saved.items()) {
        // One phase that is not text spoils the whole path, as a shortened path would be a
        // different notification.
        if (!phase.text()) return std::nullopt;
        path.push_back(*phase.text());
    }
    if (path.empty()) return std::nullopt;
    return path;
}

// With times 5, 7, 7, 9 and a search for 7, this finds the 9, while `firstFrom` finds the first 7.
Schedule::iterator firstAfter(Schedule& schedule, double time) {
    return std::partition_point(schedule.begin(), schedule.end(),
                                [time](const RealWorldAlarm& alarm) { return alarm.time <= time; });
}

Schedule::iterator firstFrom(Schedule& schedule, double time) {
    return std::partition_point(schedule.begin(), schedule.end(),
                                [time](const RealWorldAlarm& alarm) { return alarm.time < time; });
}

void insertInOrder(Schedule& schedule, RealWorldAlarm alarm) {
    // The place is after alarms of equal time, which keeps the order of adding.
    const auto place = firstAfter(schedule, alarm.time);
    schedule.insert(place, std::move(alarm));
}

/// An entry that is no alarm is left out.
Schedule parseSchedule(const Value& saved) {
    Schedule schedule;
    for (const Value& entry : saved.items()) {
        const auto notification = parseNotification(entry["notification"]);
        const auto time = entry["time"].number();
        // Inserting one by one sorts the alarms, so the file may hold them in any order.
        if (notification && time) insertInOrder(schedule, {*notification, *time});
    }
    return schedule;
}

void post(const RealWorldAlarm& alarm) {
    if (const auto* name = std::get_if<std::string>(&alarm.notification)) {
        KWNotification::shared().notify(*name, {alarm.time});
    } else {
        KWNotification::shared().notifyPath(std::get<PhasePath>(alarm.notification), {alarm.time});
    }
}

}  // namespace

KWRealWorldAlarms::KWRealWorldAlarms(const Def& config)
    : KWGameObject(config.gameObjectNotifications), config_(config) {}

void KWRealWorldAlarms::newAlarm(AlarmNotification notification, double deltaTime) {
    newAbsoluteAlarm(std::move(notification), now() + deltaTime / kMillisecondsPerSecond);
}

void KWRealWorldAlarms::newAbsoluteAlarm(AlarmNotification notification, double absoluteTime) {
    loadIfNeeded();
    insertInOrder(schedule_, {std::move(notification), absoluteTime});
    arm(now());
    save();
}

void KWRealWorldAlarms::cleanAlarmsOfUpTo(AlarmNotification notification, double upTo) {
    loadIfNeeded();
    std::erase_if(schedule_, [&](const RealWorldAlarm& alarm) {
        // An alarm at exactly `upTo` stays.
        return alarm.time < upTo && alarm.notification == notification;
    });
    arm(now());
    save();
}

void KWRealWorldAlarms::cleanAlarmsOf(AlarmNotification notification) {
    cleanAlarmsOfUpTo(std::move(notification), now());
}

void KWRealWorldAlarms::cancelAllAlarmsOf(AlarmNotification notification) {
    cleanAlarmsOfUpTo(std::move(notification), std::numeric_limits<double>::infinity());
}

void KWRealWorldAlarms::cancelAllAlarms() {
    loadIfNeeded();
    schedule_.clear();
    stopTimer(kAlarm);
    // Left set, it could later pass for an overdue alarm and make `arm` search from a time long
    // gone.
    skippedTime_.reset();
    save();
}

void KWRealWorldAlarms::notifyPastAlarmsOf(const AlarmNotification& notification) {
    // Listeners may change the schedule, which would invalidate iterators into it, so a copy is
    // posted.
    Schedule past;
    std::copy_if(schedule_.begin(), firstAfter(schedule_, now()), std::back_inserter(past),
                 [&](const RealWorldAlarm& alarm) { return alarm.notification == notification; });
    std::for_each(past.begin(), past.end(), post);
}

void KWRealWorldAlarms::save() {
    loadIfNeeded();
    const Value saved = Value::list();
    for (const RealWorldAlarm& alarm : schedule_) {
        saved.append(
            Value::record({{"notification", toValue(alarm.notification)}, {"time", alarm.time}}));
    }
    KWTableToFile::write(saved, config_.filename);
}

void KWRealWorldAlarms::load() {
    isLoaded_ = false;
    loadIfNeeded();
    arm(now());
}

void KWRealWorldAlarms::onStart() {
    // With no awaited time, `arm` searches from now, and what fell due during the stop is not
    // taken for overdue.
    skippedTime_.reset();
    load();
}

void KWRealWorldAlarms::onStop() {
    save();
    skippedTime_.reset();
}

void KWRealWorldAlarms::loadIfNeeded() {
    if (std::exchange(isLoaded_, true)) return;
    schedule_ =
        parseSchedule(KWTableToFile::loadPlayerData(config_.filename, KWTableToFile::isList));
}

void KWRealWorldAlarms::arm(double searchFrom) {
    // The awaited time may have come before the timer could fire, as in a pause. Waiting for 100
    // at 103, with alarms at 100 and 110, a search from now would go on to 110 and lose the first.
    // Searching from 100 finds it, and its delay of -3 seconds becomes 0.
    const bool isOverdue = skippedTime_ && *skippedTime_ <= searchFrom;
    const auto next =
        isOverdue ? firstFrom(schedule_, *skippedTime_) : firstAfter(schedule_, searchFrom);
    // A timer that is already running is left as it is; `fire` searches the schedule anew and may
    // find nothing due.
    if (next == schedule_.end()) return;

    const double time = next->time;
    skippedTime_ = time;
    startTimer(kAlarm, std::max(0.0, (time - now()) * kMillisecondsPerSecond),
               [this, time] { fire(time); });
    // A change made during a pause must not start the wait early.
    if (gameObject_state() == GameObjectState::kStatePaused) pauseTimer(kAlarm);
}

void KWRealWorldAlarms::fire(double armedTime) {
    // Otherwise `arm` below would take this alarm for overdue and set it again.
    skippedTime_.reset();
    // One reading serves both steps, so that no alarm can fall between them.
    const double firedAt = now();
    const auto first = firstFrom(schedule_, armedTime);
    // Armed for 100 and fired at 102, with alarms at 100, 101 and 105, this takes the first two,
    // and 105 is armed next. If the wall clock was set back meanwhile, the end would lie before
    // `first`; `max` makes the range empty, and the alarm is awaited again.
    const Schedule due(first, std::max(first, firstAfter(schedule_, firedAt)));

    // Armed before the listeners run, so that they may stop the object, change it or fail.
    arm(firedAt);
    for (const RealWorldAlarm& alarm : due) {
        guarded([&] { post(alarm); });
    }
}

}  // namespace kw
