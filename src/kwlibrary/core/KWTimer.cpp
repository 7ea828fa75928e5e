/*
 * Makes delayed calls and keeps track of them at two levels. delayedCall gets a timer from
 * KWPausableTimer, ties it to its owner and, unless add is false, enters it in the KWTimer
 * registry. TimerControls passes itself as the owner and also stores the timer in its slots, so by
 * default such a timer answers both to its object's methods and to cancelAll.
 */
#include "kwlibrary/core/KWTimer.h"

namespace kw {

namespace {

using Action = SlotSet::Action;

bool hasEnded(const Timer& timer) {
    return !timer.isActive();
}

}  // namespace

Timer delayedCall(Object& owner, double time, std::function<void()> callback,
                  DelayedCallOptions options) {
    auto onTick = [callback = std::move(callback)](const TimerEvent&) {
        if (callback) callback();
    };
    Timer timer = KWPausableTimer::shared().newTimer(time, std::move(onTick), options.repeats,
                                                     {.owner = &owner});
    if (options.add) KWTimer::shared().add(timer);
    return timer;
}

void KWTimer::load() {
    require("kwlibrary.KWTable");
    KWPausableTimer::shared();
}

void KWTimer::add(Timer timer) {
    // Ended timers leave the registry only here and in cancelAll, since timerArray filters a copy.
    std::erase_if(timers_, hasEnded);
    timers_.push_back(std::move(timer));
}

void KWTimer::cancelAll() {
    // The registry is emptied before the first cancel, so a timer added while the loop runs goes
    // into the new vector and is neither cancelled nor able to disturb the loop.
    for (const Timer& timer : std::exchange(timers_, {})) {
        timer.cancel();
    }
}

std::vector<Timer> KWTimer::timerArray() const {
    std::vector<Timer> timers = timers_;
    std::erase_if(timers, hasEnded);
    return timers;
}

void TimerControls::startTimer(std::string_view name, double time, std::function<void()> callback,
                               DelayedCallOptions options) {
    timers_.store(std::string(name), delayedCall(*this, time, std::move(callback), options));
}

void TimerControls::startTimer(double time, std::function<void()> callback,
                               DelayedCallOptions options) {
    timers_.store(std::nullopt, delayedCall(*this, time, std::move(callback), options));
}

void TimerControls::pauseTimer(std::string_view name) {
    timers_.apply(Action::Pause, std::string(name));
}

void TimerControls::resumeTimer(std::string_view name) {
    timers_.apply(Action::Resume, std::string(name));
}

void TimerControls::stopTimer(std::string_view name) {
    timers_.apply(Action::Cancel, std::string(name));
}

void TimerControls::pauseAllTimers() {
    timers_.applyToAll(Action::Pause);
}

void TimerControls::resumeAllTimers() {
    timers_.applyToAll(Action::Resume);
}

void TimerControls::stopAllTimers() {
    timers_.applyToAll(Action::Cancel);
}

}  // namespace kw
