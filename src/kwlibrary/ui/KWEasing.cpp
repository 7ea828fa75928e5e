/*
 * Makes easings out of other easings. The functions that take an easing return a closure of the
 * same four-argument shape, so their results can be nested or passed straight to a transition.
 * They work by changing what the inner easing is called with: its time, its start and change, or,
 * for a chopped part, both through `Chop`.
 */
#include "kwlibrary/ui/KWEasing.h"

#include <cmath>
#include <utility>

namespace kw::KWEasing {
namespace {

/// `time` brought into [0, `duration`).
double wrapped(double time, double duration) {
    // Flooring, unlike truncating, also brings negative times into range: -250 of 1000 becomes
    // 750. A time equal to the duration becomes 0.
    return duration == 0 ? 0 : time - std::floor(time / duration) * duration;
}

/// A part of an easing, with the start and change that make that part run between the wanted ends.
struct Chop {
    Chop(const EasingFunction& easing, double startFrac, double endFrac, double duration,
         double wantedStart, double wantedChange)
        : shrink(endFrac - startFrac),
          startTime(startFrac * duration),
          start(wantedStart),
          change(wantedChange) {
        // A trial run with the wanted ends shows where the part really starts and ends. This
        // relies on the easing being linear in its start and change.
        const double rawStart = easing(startTime, duration, start, change);
        const double rawEnd = easing(endFrac * duration, duration, start, change);
        isFlat = rawStart == rawEnd;
        // Equal ends, which a change of 0 also gives, would make the division below one by zero.
        if (isFlat) return;
        const double dilation = change / (rawEnd - rawStart);
        // For a quadratic ease-in chopped from 0.5 to 1, wanted from 0 to 100, the trial gives 25
        // and 100. The dilation is 4/3, so the start becomes -33.3 and the change 133.3, which
        // yields 0 and 100 at the part's ends.
        start += dilation * (start - rawStart);
        change *= dilation;
    }

    double valueAt(const EasingFunction& easing, double time, double duration) const {
        if (isFlat) return easingFunction(Ease::Linear)(time, duration, start, change);
        return easing(shrink * time + startTime, duration, start, change);
    }

    double shrink;
    double startTime;
    double start;
    double change;
    bool isFlat = false;
};

}  // namespace

// In the easings below, t is the time, d the duration, b the start value and c the change.

double continuousLoop(double time, double maxTime, double fromX, double deltaX) {
    const double half = maxTime / 2;
    return half == 0 ? fromX : fromX + deltaX * (1 - std::abs(time - half) / half);
}

EasingFunction loopEasing(EasingFunction easing) {
    return zigZagEasings(easing, easing);
}

EasingFunction zigZagEasings(EasingFunction out, EasingFunction back) {
    return [out = std::move(out), back = std::move(back)](double t, double d, double b, double c) {
        // Both halves meet at the full duration of their easing. At 750 of 1000, `back` is asked
        // for time 500.
        return t <= d / 2 ? out(2 * t, d, b, c) : back(2 * (d - t), d, b, c);
    };
}

EasingFunction phaseEasing(EasingFunction easing, double phase) {
    return [easing = std::move(easing), phase](double t, double d, double b, double c) {
        return easing(wrapped(t + phase, d), d, b, c);
    };
}

EasingFunction phaseFracEasing(EasingFunction easing, double phaseFrac) {
    return [easing = std::move(easing), phaseFrac](double t, double d, double b, double c) {
        return easing(wrapped(t + phaseFrac * d, d), d, b, c);
    };
}

EasingFunction reverseEasing(EasingFunction easing) {
    return [easing = std::move(easing)](double t, double d, double b, double c) {
        return easing(d - t, d, b, c);
    };
}

EasingFunction mirrorEasing(EasingFunction easing) {
    return [easing = std::move(easing)](double t, double d, double b, double c) {
        return easing(t, d, b + c, -c);
    };
}

EasingFunction chopEasing(EasingFunction easing, double startFrac, double endFrac) {
    return [=](double t, double d, double b, double c) {
        // The fit depends on the duration, start and change, which are known only here, so each
        // call runs the easing two extra times.
        return Chop(easing, startFrac, endFrac, d, b, c).valueAt(easing, t, d);
    };
}

EasingFunction chopEasing1D(EasingFunction easing, double startFrac, double endFrac, double maxTime,
                            double fromX, double deltaX) {
    // Must be built before the capture below moves `easing` away.
    const Chop chop(easing, startFrac, endFrac, maxTime, fromX, deltaX);
    return [easing = std::move(easing), chop](double t, double d, double, double) {
        // `startTime` was fixed from `maxTime`, so a different duration here would play another
        // part of the easing.
        return chop.valueAt(easing, t, d);
    };
}

EasingFunction concatEasingsFrac(EasingFunction first, EasingFunction second, double fraction) {
    return [=](double t, double d, double b, double c) {
        // With a fraction of 0.25 and a duration of 1000, time 250 asks `first` for 1000 and time
        // 625 asks `second` for 500. The check above 0 avoids dividing by a zero fraction at time
        // 0.
        if (fraction > 0 && t <= fraction * d) return first(t / fraction, d, b, c);
        return second((t - fraction * d) / (1 - fraction), d, b, c);
    };
}

}  // namespace kw::KWEasing
