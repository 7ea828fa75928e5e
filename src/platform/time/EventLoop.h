#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/Current.h"
#include "platform/base/Signal.h"
#include "platform/time/Clock.h"

namespace kw {

struct FrameEvent {
    double time = 0;  ///< The run-time clock, in milliseconds.
};

/// A call that the event loop will make later. Letting go of the handle does not cancel it.
/// The library and the game use the pausable timers of `KWTimer`, which stand on this.
class Alarm {
public:
    Alarm() = default;

    bool isPending() const;
    /// Harmless when nothing is pending, and from inside the call itself.
    void cancel();

private:
    friend class EventLoop;
    struct State;

    std::weak_ptr<State> state_;
};

/// Time, and everything that happens because it passes. There is one thread, and an error in one
/// callback is reported without disturbing the next.
class EventLoop : public Current<EventLoop> {
public:
    /// As the number of calls of `schedule`: until cancelled.
    static constexpr int kForever = 0;

    EventLoop(const Clock& clock, int framesPerSecond);
    ~EventLoop();

    /// The run-time clock: milliseconds since launch, not counting time spent suspended.
    double now() const;
    /// Seconds since 1970, with their fraction.
    double wallTime() const { return clock_.wallSeconds(); }
    double frameInterval() const { return frameInterval_; }

    /// Runs `call` as an event of its own, before time moves on. This is how a service answers
    /// without calling back from inside the request.
    void post(std::function<void()> call);

    /// Runs `call` after `delay` milliseconds, and so on, `calls` times in all. Alarms due at the
    /// same moment ring in the order in which they were set.
    Alarm schedule(double delay, std::function<void()> call, int calls = 1);

    /// The per-frame event. Frames tick only while somebody listens, so stop listening when there
    /// is nothing to animate.
    Signal<const FrameEvent&> enterFrame;

    /// For work that cannot wake the loop, such as a transfer in flight: emitted at every turn,
    /// and while it has listeners the host takes a turn every few milliseconds.
    Signal<> poll;

    /// Delivers what is due: polls, posted calls, alarms, then the frame.
    void runDue();
    /// When on the run-time clock the next of those is due, polls aside; absent when nothing is.
    std::optional<double> nextDueTime() const;

    /// While suspended the run-time clock stands still and nothing is delivered.
    void setSuspended(bool isSuspended);
    bool isSuspended() const { return suspendedAt_.has_value(); }

    int alarmCount() const { return static_cast<int>(alarms_.size()); }

private:
    friend class Alarm;
    /// The due time, then the order of setting.
    using AlarmKey = std::pair<double, std::uint64_t>;

    void arm(const Ref<Alarm::State>& alarm, double dueTime);
    void runPosted();
    void runAlarms();
    void runFrame();
    double frameTimeAfter(double time) const;

    const Clock& clock_;
    const double frameInterval_;
    double origin_;
    std::optional<double> suspendedAt_;

    std::vector<std::function<void()>> posted_;
    std::map<AlarmKey, Ref<Alarm::State>> alarms_;
    std::uint64_t alarmsSet_ = 0;
    bool isRinging_ = false;
    /// Absent while nobody listens to frames.
    std::optional<double> nextFrameTime_;
};

inline EventLoop& eventLoop() {
    return EventLoop::current();
}

}  // namespace kw
