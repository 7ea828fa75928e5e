#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "kwlibrary/core/KWPausableTimer.h"
#include "kwlibrary/core/KWRequire.h"
#include "kwlibrary/core/TransitionSlots.h"

namespace kw {

struct DelayedCallOptions {
    int repeats = 1;  ///< The number of calls, or `kForever`.
    /// False keeps the timer out of the registry, and so out of the reach of `cancelAll`.
    bool add = true;
};

/// Calls `callback` after `time` milliseconds, unless `owner` is gone by then, which also ends a
/// repeating timer. The callback may therefore capture the owner's `this`.
Timer delayedCall(Object& owner, double time, std::function<void()> callback,
                  DelayedCallOptions options = {});

/// The registry of delayed calls.
class KWTimer : public Service<KWTimer> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWTimer";

    void add(Timer timer);
    void cancelAll();
    /// The registered timers that are running or paused.
    std::vector<Timer> timerArray() const;

private:
    void load() override;

    std::vector<Timer> timers_;
};

/// Gives an object timers of its own, which end with it. Their callbacks may capture `this`.
class TimerControls : public virtual Object {
public:
    /// Stops any timer of that name first, running or paused.
    void startTimer(std::string_view name, double time, std::function<void()> callback,
                    DelayedCallOptions options = {});
    void startTimer(double time, std::function<void()> callback, DelayedCallOptions options = {});

    void pauseTimer(std::string_view name);
    void resumeTimer(std::string_view name);
    void stopTimer(std::string_view name);

    void pauseAllTimers();
    void resumeAllTimers();
    void stopAllTimers();

private:
    Slots<Timer> timers_;
};

}  // namespace kw
