#include "platform/time/EventLoop.h"

#include <algorithm>
#include <cmath>

namespace kw {

namespace {

/// Milliseconds. An alarm that keeps setting itself must let time move on.
constexpr double kShortestRepeat = 1;
/// Milliseconds. Covers the rounding in sums of times, so that a due time is never just missed.
constexpr double kTolerance = 1e-5;

}  // namespace

struct Alarm::State {
    std::function<void()> call;
    double interval = 0;
    int callsLeft = 1;
    EventLoop::AlarmKey key;
    /// Set while the alarm is in this loop's queue.
    EventLoop* loop = nullptr;
};

bool Alarm::isPending() const {
    const auto state = state_.lock();
    return state && state->loop;
}

void Alarm::cancel() {
    const auto state = state_.lock();
    if (state && state->loop) std::exchange(state->loop, nullptr)->alarms_.erase(state->key);
}

EventLoop::EventLoop(const Clock& clock, int framesPerSecond)
    : clock_(clock),
      frameInterval_(1000.0 / framesPerSecond),
      origin_(clock.steadyMilliseconds()) {}

EventLoop::~EventLoop() {
    // What a callback captured may cancel an alarm as it is freed.
    for (const auto& [key, alarm] : alarms_) {
        alarm->loop = nullptr;
    }
}

double EventLoop::now() const {
    return suspendedAt_.value_or(clock_.steadyMilliseconds()) - origin_;
}

void EventLoop::post(std::function<void()> call) {
    posted_.push_back(std::move(call));
}

Alarm EventLoop::schedule(double delay, std::function<void()> call, int calls) {
    const double shortest = isRinging_ ? kShortestRepeat : 0;
    const auto state = std::make_shared<Alarm::State>();
    state->call = std::move(call);
    state->interval = std::max(kShortestRepeat, delay);
    state->callsLeft = calls < 0 ? 1 : calls;
    arm(state, now() + std::max(shortest, delay));

    Alarm alarm;
    alarm.state_ = state;
    return alarm;
}

void EventLoop::arm(const Ref<Alarm::State>& alarm, double dueTime) {
    alarm->key = {dueTime, alarmsSet_++};
    alarm->loop = this;
    alarms_.emplace(alarm->key, alarm);
}

void EventLoop::runDue() {
    if (isSuspended()) return;
    poll.emitGuarded();
    runPosted();
    runAlarms();
    runFrame();

    if (enterFrame.isEmpty()) {
        nextFrameTime_.reset();
    } else if (!nextFrameTime_) {
        nextFrameTime_ = frameTimeAfter(now());
    }
}

void EventLoop::runPosted() {
    for (const auto& call : std::exchange(posted_, {})) {
        guarded(call);
    }
}

void EventLoop::runAlarms() {
    const double time = now();
    isRinging_ = true;
    while (!alarms_.empty() && alarms_.begin()->first.first <= time + kTolerance) {
        const auto alarm = alarms_.begin()->second;
        alarms_.erase(alarms_.begin());
        alarm->loop = nullptr;
        if (alarm->callsLeft == kForever || --alarm->callsLeft > 0) {
            // Keeps the beat when a little late; after a stall, skips instead of ringing in a
            // burst.
            const double onBeat = alarm->key.first + alarm->interval;
            arm(alarm, onBeat > time ? onBeat : time + alarm->interval);
        }
        guarded(alarm->call);
    }
    isRinging_ = false;
}

void EventLoop::runFrame() {
    const double time = now();
    if (!nextFrameTime_ || *nextFrameTime_ > time + kTolerance) return;
    nextFrameTime_ = frameTimeAfter(time);
    enterFrame.emitGuarded({time});
}

double EventLoop::frameTimeAfter(double time) const {
    return (std::floor((time + 2 * kTolerance) / frameInterval_) + 1) * frameInterval_;
}

std::optional<double> EventLoop::nextDueTime() const {
    if (isSuspended()) return std::nullopt;
    if (!posted_.empty()) return now();

    std::optional<double> due;
    // A first listener needs a turn now, at which the frames are set going.
    if (!enterFrame.isEmpty()) due = nextFrameTime_.value_or(now());
    if (!alarms_.empty()) {
        const double alarmTime = alarms_.begin()->first.first;
        due = std::min(due.value_or(alarmTime), alarmTime);
    }
    return due;
}

void EventLoop::setSuspended(bool isSuspended) {
    if (isSuspended && !suspendedAt_) {
        suspendedAt_ = clock_.steadyMilliseconds();
    } else if (!isSuspended && suspendedAt_) {
        origin_ += clock_.steadyMilliseconds() - *suspendedAt_;
        suspendedAt_.reset();
    }
}

}  // namespace kw
