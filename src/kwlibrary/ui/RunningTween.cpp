/*
 * Moves numeric properties of one target from start to end values over time and calls listeners on
 * the way. A table ties each tween parameter to a read and a write function, and the constructor
 * turns the rows that apply into tracks. enterFrame then adds up scaled time and passes it to
 * step, complete or loop, which write the tracks through the same table. Callbacks may end the
 * tween, so hasEnded_ is tested again after those that are followed by more work.
 */
#include "kwlibrary/ui/RunningTween.h"

#include <utility>

#include "platform/base/Console.h"
#include "platform/scene/Motion.h"
#include "platform/time/EventLoop.h"

namespace kw {
namespace {

/// Keeps the rounding of summed frame times from costing a tween one more frame. Milliseconds.
constexpr double kTolerance = 1e-6;

using Parameter = std::optional<double> TweenParams::*;

template <double Node::*field>
constexpr TweenProperty nodeField(Parameter parameter) {
    return {parameter,
            [](Object& target) {
                // A target that is no Node reads as absent and gets no track. The writer relies on
                // that, since its cast to a reference throws for other types.
                const auto* node = dynamic_cast<Node*>(&target);
                return node ? std::optional(node->*field) : std::nullopt;
            },
            [](Object& target, double value) { dynamic_cast<Node&>(target).*field = value; }};
}

template <double (Node::*get)() const, void (Node::*set)(double)>
constexpr TweenProperty nodeSize(Parameter parameter) {
    return {parameter,
            [](Object& target) {
                const auto* node = dynamic_cast<Node*>(&target);
                return node ? std::optional((node->*get)()) : std::nullopt;
            },
            [](Object& target, double value) { (dynamic_cast<Node&>(target).*set)(value); }};
}

/// One component of a vector that can only be written whole. Its holder may go before the target.
template <class T, Vec2 (T::*get)() const, void (T::*set)(Vec2), double Vec2::*axis>
constexpr TweenProperty vectorComponent(Parameter parameter) {
    return {parameter,
            [](Object& target) {
                const T* holder = findCapability<T>(target);
                return holder ? std::optional((holder->*get)().*axis) : std::nullopt;
            },
            [](Object& target, double value) {
                T* holder = findCapability<T>(target);
                if (!holder) return;
                // The current vector is read afresh, so that a track for one axis leaves the other
                // as it is, and tracks for x and y can run side by side.
                Vec2 vector = (holder->*get)();
                vector.*axis = value;
                (holder->*set)(vector);
            }};
}

template <double Vec2::*axis>
constexpr TweenProperty velocity(Parameter parameter) {
    return vectorComponent<HasVelocity, &HasVelocity::linearVelocity,
                           &HasVelocity::setLinearVelocity, axis>(parameter);
}

template <double Vec2::*axis>
constexpr TweenProperty targetPoint(Parameter parameter) {
    return vectorComponent<HasTargetPoint, &HasTargetPoint::targetPoint,
                           &HasTargetPoint::setTargetPoint, axis>(parameter);
}

// Tracks hold pointers to these rows, so the table has to outlive the tweens, as a constant at
// namespace scope does.
constexpr TweenProperty kProperties[] = {
    nodeField<&Node::x>(&TweenParams::x),
    nodeField<&Node::y>(&TweenParams::y),
    nodeSize<&Node::width, &Node::setWidth>(&TweenParams::width),
    nodeSize<&Node::height, &Node::setHeight>(&TweenParams::height),
    nodeField<&Node::xScale>(&TweenParams::xScale),
    nodeField<&Node::yScale>(&TweenParams::yScale),
    nodeField<&Node::alpha>(&TweenParams::alpha),
    nodeField<&Node::rotation>(&TweenParams::rotation),
    nodeField<&Node::maskX>(&TweenParams::maskX),
    nodeField<&Node::maskY>(&TweenParams::maskY),
    nodeField<&Node::maskScaleX>(&TweenParams::maskScaleX),
    nodeField<&Node::maskScaleY>(&TweenParams::maskScaleY),
    nodeField<&Node::maskRotation>(&TweenParams::maskRotation),
    velocity<&Vec2::x>(&TweenParams::vx),
    velocity<&Vec2::y>(&TweenParams::vy),
    targetPoint<&Vec2::x>(&TweenParams::targetX),
    targetPoint<&Vec2::y>(&TweenParams::targetY),
};

// A target that fails this test is stored as null, and the first frame that is not paused then
// cancels the tween with a warning.
bool canBeTweened(Object& target) {
    return dynamic_cast<Node*>(&target) || findCapability<HasVelocity>(target) ||
           findCapability<HasTargetPoint>(target);
}

}  // namespace

void jumpToTweenValues(Object& target, TweenParams& params) {
    for (const TweenProperty& property : kProperties) {
        std::optional<double>& value = params.*property.parameter;
        const auto present = value ? property.read(target) : std::nullopt;
        if (!present) continue;
        property.write(target, params.delta ? *present + *value : *value);
        // With x at 100, an absolute 250 is replaced by 100, and a delta of 30 by -30. A second
        // call with the same params therefore restores x. Values that the target lacks stay
        // untouched.
        value = params.delta ? -*value : *present;
    }
}

// Start values are read here and not when the delay ends, so a change made to the target during
// the delay is overwritten by the first step.
RunningTween::RunningTween(Object& target, TweenParams params, std::function<void()> onChange)
    : target_(canBeTweened(target) ? &target : nullptr),
      params_(std::move(params)),
      onChange_(std::move(onChange)),
      prevTime_(eventLoop().now()) {
    for (const TweenProperty& property : kProperties) {
        const std::optional<double> value = params_.*property.parameter;
        const auto start = value ? property.read(target) : std::nullopt;
        // With x at 100, a value of 30 ends at 130 as a delta and at 30 otherwise.
        if (start) tracks_.push_back({&property, *start, params_.delta ? *start + *value : *value});
    }
    // Curves yield whole positions, not offsets, so a relative tween drops them.
    if (params_.delta) params_.parametrizedCurve = params_.parametrizedCurveTarget = std::nullopt;
    // revert() dereferences the bounce transition, so it must have a value from here on.
    if (!params_.transitionBounce) params_.transitionBounce = mirrorOf(params_.transition);
    for (TweenFraction& fraction : std::exchange(params_.onFrac, {})) {
        fractions_.push_back({std::move(fraction)});
    }
}

void RunningTween::enterFrame(double time) {
    if (hasEnded_ || isPaused()) return;
    // The scale applies only to the time since the last frame, so changing it midway causes no
    // jump: 16 ms at scale 2 adds 32.
    timePassed_ += (time - std::exchange(prevTime_, time)) * timeScale;
    if (!target_) {
        print("Transition Warning: Object Missing. Cancelling transition.");
        return cancel(false);
    }

    const double elapsed = timePassed_ - params_.delay;
    if (elapsed <= kTolerance) return;
    // Taken out before it is called, so it runs once even when the tween loops.
    call(std::exchange(params_.onStart, nullptr));
    if (hasEnded_) return;

    // A sum of 299.9999999 counts as the full 300 ms. A time of zero or less also fails this test,
    // so step() never divides by zero.
    if (elapsed < params_.time - kTolerance) {
        step(elapsed);
    } else if (params_.loopCount == 0) {
        complete();
    } else {
        loop();
    }
}

void RunningTween::pause() {
    if (hasEnded_ || isPaused()) return;
    pausedAt_ = eventLoop().now();
    onChange_();
}

void RunningTween::resume() {
    if (hasEnded_ || !isPaused()) return;
    // Moves the last frame's time forward by the length of the pause. Last frame 1000, paused at
    // 1010 and resumed at 1510 gives 1500, so a frame at 1516 counts 16 ms.
    prevTime_ += eventLoop().now() - *std::exchange(pausedAt_, std::nullopt);
    onChange_();
}

void RunningTween::cancel(bool completed) {
    // The flag is set before any callback, so a cancel from within onStop or onCancel does
    // nothing.
    if (std::exchange(hasEnded_, true)) return;
    onChange_();
    call(params_.onStop);
    if (!completed) call(params_.onCancel);
}

void RunningTween::step(double elapsed) {
    const double progress = elapsed / params_.time;
    // Fractions are measured in time, before easing. Their listeners run ahead of the write and
    // see the previous frame's values, which stay if a listener cancels.
    callFractionsUpTo(progress);
    if (!hasEnded_) write(ease(params_.transition, progress), elapsed);
}

void RunningTween::complete() {
    // Here the write comes first, so that listeners at the end see the final values.
    write(1, params_.time);
    callFractionsUpTo(1);
    if (hasEnded_) return;
    cancel(true);
    call(params_.onComplete);
}

void RunningTween::loop() {
    // A count of 2 gives three plays, since the tween completes only when a play ends with the
    // count at 0. A negative count is never lowered and so repeats without end.
    if (params_.loopCount > 0) --params_.loopCount;
    callFractionsUpTo(1);
    if (hasEnded_) return;

    if (params_.loopDirection == LoopDirection::Bounce) revert();
    // Restarts just after the delay, which is therefore waited for once and not before each play.
    timePassed_ = params_.delay;
    for (Fraction& fraction : fractions_) {
        fraction.used = false;
    }
    call(params_.onLoop);
}

void RunningTween::revert() {
    for (Track& track : tracks_) {
        std::swap(track.start, track.end);
    }
    // Swapped, not copied, so that the next revert brings the forward easing back.
    std::swap(params_.transition, *params_.transitionBounce);
    for (Fraction& fraction : fractions_) {
        // Mirroring one that lies beyond the play would bring it within reach.
        double& share = fraction.fraction;
        // A listener at 0.25 moves to 0.75, the same place on the way back, and is called with
        // that number.
        if (share >= 0 && share <= 1) share = 1 - share;
    }
}

void RunningTween::write(double share, double elapsed) {
    // A callback may have removed the target. The next frame notices.
    Object* target = target_.get();
    if (!target) return;

    for (const Track& track : tracks_) {
        const double change = track.end - track.start;
        // The end value is used as it is, because start + change may miss it by a rounding error.
        track.property->write(*target, share == 1 ? track.end : track.start + change * share);
    }
    if (const auto& path = params_.parametrizedCurve) {
        auto* node = dynamic_cast<Node*>(target);
        // The curve takes elapsed time and not the eased share: startT 50 and 120 ms elapsed ask
        // for curve(170). It runs after the tracks, so it overrides a tweened x or y.
        if (node) node->setPosition(path->curve(path->startT + elapsed));
    }
    if (const auto& path = params_.parametrizedCurveTarget) {
        auto* joint = findCapability<HasTargetPoint>(*target);
        if (joint) joint->setTargetPoint(path->curve(path->startT + elapsed));
    }
}

void RunningTween::callFractionsUpTo(double progress) {
    for (Fraction& fraction : fractions_) {
        if (hasEnded_) return;
        // Goes by list order, not by size: if one frame passes both 0.8 and 0.2, listed so, 0.8 is
        // called first.
        if (fraction.used || fraction.fraction > progress) continue;
        fraction.used = true;
        if (fraction.listener) call([&] { fraction.listener(fraction.fraction); });
    }
}

void RunningTween::call(const std::function<void()>& callback) const {
    if (!callback || (owner_ && !*owner_)) return;
    // Holds the owner for the length of the call, in case the callback drops the last other
    // reference to it.
    const auto keep = owner_ ? (*owner_)->keepAlive() : nullptr;
    callback();
}

}  // namespace kw
