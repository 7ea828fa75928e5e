/*
 * Keeps weak pointers to objects and prints, from a repeating timer, those that still exist.
 * start() and track() may come in either order, because a report reads the list as it stands when
 * the timer fires. Stopping ends the timer but keeps the list.
 */
#include "kwlibrary/core/KWLeakDetector.h"

#include <cmath>
#include <cstdint>

#include "platform/base/Console.h"
#include "platform/time/EventLoop.h"

namespace kw {

namespace {

constexpr std::string_view kTimerName = "kLeakDetector";

std::string identityOf(const Object& object) {
    return format("object: 0x%x", reinterpret_cast<std::uintptr_t>(&object));
}

}  // namespace

void KWLeakDetector::start(LeakDetectorConfig config) {
    if (std::exchange(isStarted_, true)) return;
    if (!config.print) config.print = [](const Object& object) { print(identityOf(object)); };
    startTimer(kTimerName, config.delay, [this, config] { report(config); }, {.repeats = kForever});
}

void KWLeakDetector::stop() {
    isStarted_ = false;
    stopTimer(kTimerName);
}

void KWLeakDetector::track(const Ref<const Object>& object) {
    // Dropping an earlier entry first keeps an object tracked twice from being listed twice, and
    // clears out expired entries as well. The object must not be null.
    untrack(*object);
    tracker_.push_back(object);
}

void KWLeakDetector::untrack(const Object& object) {
    std::erase_if(tracker_, [&](const auto& tracked) {
        return tracked.expired() || tracked.lock().get() == &object;
    });
}

void KWLeakDetector::report(const LeakDetectorConfig& config) {
    const std::string stamp = concat(identityOf(*this), "\t", std::floor(eventLoop().wallTime()));
    print("= KWLeakDetector START = : ", stamp);
    // Walks a copy, since config.print may call track() or untrack(), which change the vector.
    for (const auto& tracked : std::vector(tracker_)) {
        if (const auto object = tracked.lock()) config.print(*object);
    }
    print("= KWLeakDetector  END  = : ", stamp);
}

}  // namespace kw
