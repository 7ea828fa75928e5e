#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/core/KWRequire.h"
#include "platform/base/Value.h"

namespace kw {

/// A handle to a timer that keeps its remaining time across pauses. Letting go of it does not
/// cancel, and every operation is harmless on an empty handle or an ended timer.
class Timer {
public:
    Timer() = default;

    /// Running or paused.
    bool isActive() const;
    bool isPaused() const;
    void pause() const;
    void resume() const;
    void cancel() const;

private:
    friend class KWPausableTimer;
    class State;

    std::weak_ptr<State> state_;
};

/// As the number of calls of a timer: until cancelled.
inline constexpr int kForever = 0;

struct TimerEvent {
    std::string name;
    Value userData;
    int count = 0;  ///< Which call this is, from 1.
};

using TimerCallback = std::function<void(const TimerEvent&)>;

struct TimerParams {
    std::string name;
    Value userData;
    /// Called once, after the last call.
    TimerCallback onEnd;
    /// The timer ends when this object is gone. Null ties it to nothing.
    Object* owner = nullptr;
};

/// Makes and owns every pausable timer. Most code wants `delayedCall` or `startTimer` instead.
class KWPausableTimer : public Service<KWPausableTimer> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWPausableTimer";

    static constexpr double NORMAL = 1;
    static constexpr double FAST = 0.5;
    static constexpr double SLOW = 2;

    /// Multiplies every delay. A change reaches a running timer when it is next armed.
    double speed = NORMAL;

    /// Calls `callback` every `duration` milliseconds, `count` times. A negative count is 1.
    Timer newTimer(double duration, TimerCallback callback, int count = 1, TimerParams params = {});

    void pauseAllTimers();
    void resumeAllTimers();
    void cancelAllTimers();

private:
    void applyToAll(void (Timer::State::*operation)());

    std::vector<Ref<Timer::State>> timers_;
};

}  // namespace kw
