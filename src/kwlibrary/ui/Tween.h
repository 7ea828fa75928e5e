#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/scene/Sprite.h"
#include "platform/time/Easing.h"

namespace kw {

/// A call made once in each play, when a share of its time has passed.
struct TweenFraction {
    /// On the way back of a bounce it becomes 1 minus this. Above 1 it is never reached.
    double fraction = 0;
    std::function<void(double fraction)> listener;
};

/// A path to follow. `curve` is given `startT` plus the elapsed milliseconds, without easing.
struct ParametrizedCurve {
    double startT = 0;
    std::function<Vec2(double time)> curve;
};

struct TweenParams {
    double time = 500;  ///< Milliseconds of one play. 0 completes at the next frame.
    double delay = 0;   ///< Before the first play only.
    Ease transition = Ease::Linear;
    /// For the way back of a bounce. Absent: the mirror of `transition`.
    std::optional<Ease> transitionBounce;
    /// The values below are offsets from the present ones, and the curves are ignored.
    bool delta = false;
    /// Plays after the first; a negative number plays without end.
    int loopCount = 0;
    /// With a bounce, every further play runs back the way the last one came.
    LoopDirection loopDirection = LoopDirection::Forward;

    std::optional<double> x, y, width, height, xScale, yScale, alpha, rotation;
    std::optional<double> maskX, maskY, maskScaleX, maskScaleY, maskRotation;
    /// For a target that is, or has a component that is, a `HasVelocity`.
    std::optional<double> vx, vy;
    /// Likewise for a `HasTargetPoint`.
    std::optional<double> targetX, targetY;
    /// For the position and for the target point. A curve overrides a tweened coordinate.
    std::optional<ParametrizedCurve> parametrizedCurve, parametrizedCurveTarget;

    std::function<void()> onStart;  ///< At the first frame after the delay.
    std::function<void()> onLoop;
    std::vector<TweenFraction> onFrac;
    /// However the tween ends, and just before `onComplete` or `onCancel`.
    std::function<void()> onStop;
    std::function<void()> onComplete;
    /// Also when the tween ends because its target is gone.
    std::function<void()> onCancel;
};

class RunningTween;

/// A handle to a tween. Letting go of it does not cancel, and every operation is harmless on an
/// empty handle or an ended tween.
class Tween {
public:
    Tween() = default;

    /// True from its start, through pauses, until it completes or is cancelled.
    bool isActive() const;
    bool isPaused() const;
    void pause() const;
    void resume() const;
    /// Stops where it stands. With `completed`, `onCancel` is not called.
    void cancel(bool completed = false) const;
    /// 2 plays twice as fast from now on, the delay included.
    void setTimeScale(double timeScale) const;

private:
    friend class KWTransitionImproved;
    friend class TweenControls;

    std::weak_ptr<RunningTween> tween_;
};

}  // namespace kw
