/*
 * Measures time as the span between two readings of the run-time clock, so that the length of a
 * tick never enters the sum. A tick, a pause or a direct update takes the span since the last
 * reading and hands it on to `setTime`, which clamps the time and sends the event.
 */
#include "kwlibrary/kits/time/KWChronometer.h"

#include <algorithm>
#include <cmath>

#include "platform/time/EventLoop.h"

namespace kw {
namespace {

constexpr std::string_view kChronometerTimer = "kChronometerTimer";

double runTimeSeconds() {
    return eventLoop().now() / 1000;
}

}  // namespace

Ref<KWChronometer> KWChronometer::create(const ChronometerParams& params) {
    Ref<KWChronometer> chronometer(new KWChronometer(params));
    chronometer->reset();
    return chronometer;
}

void KWChronometer::setTime(double value) {
    const auto keep = keepAlive();
    time_ = std::min(params_.maxTime, std::max(params_.minTime, value));
    // The value is tested before clamping, and against the bound it runs towards. Counting down to
    // 0 from 0.5 with a span of 1 gives -0.5: the time becomes 0 and is up.
    const bool isUp = params_.countdown ? value <= params_.minTime : value >= params_.maxTime;

    using Phase = ChronometerEvent::Phase;
    dispatchGlobal<ChronometerEvent>(
        {.phase = isUp ? Phase::TimeUp : Phase::TimeChanged,
         .target = this,
         .tick = params_.tick,
         .tickCount = tickCount_,
         .time = time_,
         .elapsedTime = isUp ? std::nullopt : std::optional(elapsedTime_)});
}

void KWChronometer::incrementTime(double delta) {
    // The sum takes the unclamped increment, so it grows on while the time stands at its bound.
    elapsedTime_ += std::abs(delta);
    setTime(time_ + delta);
}

void KWChronometer::update() {
    // The reference moves before the event, or a listener that pauses would count the span again.
    const double now = runTimeSeconds();
    const double span = now - std::exchange(referenceTime_, now);
    incrementTime(params_.countdown ? -span : span);
}

void KWChronometer::tickEvent() {
    ++tickCount_;
    update();
}

void KWChronometer::start() {
    state_ = State::Running;
    // The time and the counts stay as they are; the new reference drops the span for which the
    // clock stood.
    referenceTime_ = runTimeSeconds();
    startTimer(kChronometerTimer, std::abs(params_.tick), [this] { tickEvent(); },
               {.repeats = kForever});
}

void KWChronometer::stop() {
    state_ = State::Stopped;
    stopTimer(kChronometerTimer);
}

void KWChronometer::pause() {
    if (state_ != State::Running) return;
    state_ = State::Paused;
    // The event comes last, so that a listener may resume or restart.
    pauseTimer(kChronometerTimer);
    update();
}

void KWChronometer::resume() {
    if (state_ != State::Paused) return;
    state_ = State::Running;
    // Without a new reference, the next update would count the pause as time run.
    referenceTime_ = runTimeSeconds();
    resumeTimer(kChronometerTimer);
}

void KWChronometer::reset() {
    tickCount_ = 0;
    elapsedTime_ = 0;
    referenceTime_ = runTimeSeconds();
    // Comes last, since its event carries the counts cleared above.
    setTime(params_.initialTime);
}

}  // namespace kw
