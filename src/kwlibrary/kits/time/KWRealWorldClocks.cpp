/*
 * Keeps named pairs of start and end times in `asyncData_`, which also posts and saves them.
 * Progress is not stored: `getValuesOf` works it out from the wall clock when asked. Setting or
 * clearing one clock goes through `write`, which loads the saved clocks first. A start reads the
 * file again, posts the clocks and begins the repeated posting.
 */
#include "kwlibrary/kits/time/KWRealWorldClocks.h"

#include <algorithm>

#include "platform/time/EventLoop.h"

namespace kw {
namespace {

constexpr std::string_view kUpdate = "kUpdate";
constexpr double kMillisecondsPerSecond = 1000;

}  // namespace

std::optional<RealWorldClock> RealWorldClock::fromValue(const Value& record) {
    const auto startTime = record["startTime"].number();
    const auto endTime = record["endTime"].number();
    // Both times must be numbers; their order is not checked.
    if (!startTime || !endTime) return std::nullopt;
    return RealWorldClock{*startTime, *endTime};
}

KWRealWorldClocks::KWRealWorldClocks(const Def& config)
    : KWGameObject(config.gameObjectNotifications),
      config_(config),
      asyncData_({.filename = config.filename,
                  .dataNotifications = config.dataNotifications,
                  .notificationsPrefix = config.notificationsPrefix,
                  .shouldNotifyNils = false,
                  .staticFields = config.staticFields}) {}

RealWorldClockValues KWRealWorldClocks::getValuesOf(const RealWorldClock& clock) {
    const double now = eventLoop().wallTime();
    // A clock without length would otherwise divide 0 by 0 at its one moment.
    const double fraction =
        now == clock.endTime ? 1 : (now - clock.startTime) / (clock.endTime - clock.startTime);
    return {fraction, now, clock.startTime, clock.endTime};
}

double KWRealWorldClocks::clampElapsedFraction(double fraction) {
    return std::clamp(fraction, 0.0, 1.0);
}

void KWRealWorldClocks::setClock(std::string_view key, double deltaTime) {
    // One reading serves as the start and as the base of the end, so 90000 milliseconds give a
    // clock of 90 seconds.
    const double now = eventLoop().wallTime();
    setAbsoluteClock(key, now, now + deltaTime / kMillisecondsPerSecond);
}

void KWRealWorldClocks::setAbsoluteClock(std::string_view key, double startTime, double endTime) {
    write(key, Value::record({{"startTime", startTime}, {"endTime", endTime}}));
}

void KWRealWorldClocks::clearClock(std::string_view key) {
    // An empty value in place of a record takes the clock away, by the same path as a change.
    write(key, {});
}

void KWRealWorldClocks::clearAllClocks() {
    loadIfNeeded();
    asyncData_.clearLocalDataAndSave();
}

void KWRealWorldClocks::update() {
    const auto keep = keepAlive();
    asyncData_.notifyAllCurrentData();
}

void KWRealWorldClocks::startUpdateTask(double tick) {
    startTimer(kUpdate, tick, [this] { update(); }, {.repeats = kForever});
}

void KWRealWorldClocks::onStart() {
    isLoaded_ = false;
    loadIfNeeded();
    // Posted at once, so that listeners need not wait for the first tick.
    update();
    startUpdateTask(config_.tickDelay);
}

void KWRealWorldClocks::onStop() {
    asyncData_.hibernateData();
    // Makes the next change or start load the file again, and tells a `write` still under way that
    // the record is gone.
    isLoaded_ = false;
}

void KWRealWorldClocks::loadIfNeeded() {
    if (!std::exchange(isLoaded_, true)) asyncData_.loadSavedData();
}

void KWRealWorldClocks::write(std::string_view key, const Value& record) {
    const auto keep = keepAlive();
    // Must come before the change: the save below overwrites the file, and clocks not yet loaded
    // would be lost.
    loadIfNeeded();
    asyncData_.writeLocalData(key, record);
    // A listener that stopped the object has saved the clocks already, and emptied the record.
    if (isLoaded_) asyncData_.overwriteSavedData();
}

}  // namespace kw
