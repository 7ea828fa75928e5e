#pragma once

#include "platform/time/Easing.h"

/// Builds easings for the platform's transitions out of others:
/// `loopEasing(easingFunction(Ease::Linear))`.
namespace kw::KWEasing {

/// Itself an easing: straight to the end value at half time, and straight back.
double continuousLoop(double time, double maxTime, double fromX, double deltaX);

/// There along `easing` in the first half, and back along it in the second.
EasingFunction loopEasing(EasingFunction easing);
/// There along `out` in the first half, and back along `back` in the second.
EasingFunction zigZagEasings(EasingFunction out, EasingFunction back);

/// Starts `phase` milliseconds into `easing` and wraps around.
EasingFunction phaseEasing(EasingFunction easing, double phase);
/// The same, with the phase as a share of the duration.
EasingFunction phaseFracEasing(EasingFunction easing, double phaseFrac);

/// Backwards in time: what ended fast now starts fast.
EasingFunction reverseEasing(EasingFunction easing);
/// From the end value to the start value, at the same pace.
EasingFunction mirrorEasing(EasingFunction easing);

/// The part of `easing` between two shares of its time, stretched to make the whole change in the
/// whole time. A part whose two ends are equal cannot be stretched, and plays linear.
EasingFunction chopEasing(EasingFunction easing, double startFrac, double endFrac);
/// `chopEasing` worked out once for this duration, start and change. The result ignores the start
/// and the change that it is called with.
EasingFunction chopEasing1D(EasingFunction easing, double startFrac, double endFrac, double maxTime,
                            double fromX, double deltaX);

/// `first` until `fraction` of the time and `second` after it. Each makes the whole change.
EasingFunction concatEasingsFrac(EasingFunction first, EasingFunction second,
                                 double fraction = 0.5);

}  // namespace kw::KWEasing
