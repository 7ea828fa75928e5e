/*
 * Runs callbacks from event loop alarms in a way that can stop and continue within an interval.
 * newTimer builds a State that the module owns in timers_, and returns a Timer holding only a weak
 * pointer to it. The alarm calls tick, which runs the callback and ends the timer after its last
 * call or once the owner is gone. An ended state stays in timers_ until the next newTimer sweeps
 * it out.
 */
#include "kwlibrary/core/KWPausableTimer.h"

#include <algorithm>

#include "platform/time/EventLoop.h"

namespace kw {

class Timer::State : public virtual Object {
public:
    State(KWPausableTimer& timers, double duration, TimerCallback callback, int count,
          TimerParams params)
        : speed_(timers.speed),
          duration_(duration),
          count_(count < 0 ? 1 : count),
          owner_(params.owner ? params.owner : &timers),
          callback_(std::move(callback)),
          onEnd_(std::move(params.onEnd)),
          event_{std::move(params.name), std::move(params.userData)} {
        beginInterval();
        armRepeating();
    }

    // The owner is the module itself when none was given, so this one test covers both cases.
    bool isActive() const { return !isCancelled_ && owner_; }
    bool isPaused() const { return isActive() && isPaused_; }

    void pause() {
        if (!isActive() || isPaused_) return;
        alarm_.cancel();
        isPaused_ = true;
        // Elapsed time is divided by the speed because remainingTime_ is unscaled. With duration
        // 1000 and speed 2, a pause after 500 ms gives 250 elapsed and 750 remaining, and resume
        // then waits 1500 ms. Subtracting from the old remainder lets several pauses in one
        // interval add up.
        const double elapsed = (eventLoop().now() - intervalStartTime_) / speed_;
        remainingTime_ = std::max(0.0, remainingTime_ - elapsed);
    }

    void resume() {
        if (!isPaused()) return;
        isPaused_ = false;
        intervalStartTime_ = eventLoop().now();
        // This alarm covers only the rest of the interrupted interval. The repeating alarm is
        // armed before the tick, so that a callback which pauses or cancels the timer stops the
        // new alarm; armed afterwards, it would start the timer again.
        alarm_ = eventLoop().schedule(remainingTime_ * speed_, whileAlive([this] {
                                          armRepeating();
                                          tick();
                                      }));
    }

    // Dropping the callbacks releases whatever they captured. onEnd is not run from here, so a
    // timer cancelled between calls ends without it.
    void cancel() {
        alarm_.cancel();
        isCancelled_ = true;
        callback_ = nullptr;
        onEnd_ = nullptr;
    }

private:
    void beginInterval() {
        remainingTime_ = duration_;
        intervalStartTime_ = eventLoop().now();
    }

    void armRepeating() {
        alarm_ =
            eventLoop().schedule(duration_ * speed_, whileAlive(&State::tick), EventLoop::kForever);
    }

    /// The next interval is under way before the callback runs, so it may pause, resume or cancel
    /// its own timer.
    void tick() {
        if (!isActive()) return cancel();
        const auto keep = owner_->keepAlive();
        // Both are copied because the callback may cancel its own timer, which clears the members
        // while the function is still running.
        const TimerCallback callback = callback_;
        const TimerCallback onEnd = onEnd_;
        beginInterval();
        ++event_.count;

        if (callback) guarded([&] { callback(event_); });
        // The count is already at least 1 here, so a count_ of 0 never matches and the timer
        // repeats until cancelled. With a count_ of 3, calls 1 and 2 return here and call 3 goes
        // on to end the timer.
        if (event_.count != count_) return;
        // Cancelling comes first, so the timer already reads as inactive when onEnd runs.
        cancel();
        if (onEnd && owner_) onEnd(event_);
    }

    /// The factor of the module, which owns this timer.
    const double& speed_;
    const double duration_;
    const int count_;
    const Weak<Object> owner_;
    TimerCallback callback_;
    TimerCallback onEnd_;
    TimerEvent event_;

    Alarm alarm_;
    /// Milliseconds, before the speed factor.
    double remainingTime_ = 0;
    double intervalStartTime_ = 0;
    bool isPaused_ = false;
    bool isCancelled_ = false;
};

bool Timer::isActive() const {
    const auto state = state_.lock();
    return state && state->isActive();
}

bool Timer::isPaused() const {
    const auto state = state_.lock();
    return state && state->isPaused();
}

void Timer::pause() const {
    if (const auto state = state_.lock()) state->pause();
}

void Timer::resume() const {
    if (const auto state = state_.lock()) state->resume();
}

void Timer::cancel() const {
    if (const auto state = state_.lock()) state->cancel();
}

Timer KWPausableTimer::newTimer(double duration, TimerCallback callback, int count,
                                TimerParams params) {
    std::erase_if(timers_, [](const auto& state) {
        // A timer whose owner is gone still holds an alarm.
        if (!state->isActive()) state->cancel();
        return !state->isActive();
    });
    timers_.push_back(
        make<Timer::State>(*this, duration, std::move(callback), count, std::move(params)));

    Timer timer;
    timer.state_ = timers_.back();
    return timer;
}

void KWPausableTimer::pauseAllTimers() {
    applyToAll(&Timer::State::pause);
}

void KWPausableTimer::resumeAllTimers() {
    applyToAll(&Timer::State::resume);
}

void KWPausableTimer::cancelAllTimers() {
    applyToAll(&Timer::State::cancel);
}

void KWPausableTimer::applyToAll(void (Timer::State::*operation)()) {
    // Goes from the newest timer to the oldest. Ended states that are still in the list ignore
    // pause and resume.
    for (auto state = timers_.rbegin(); state != timers_.rend(); ++state) {
        std::invoke(operation, *state);
    }
}

}  // namespace kw
