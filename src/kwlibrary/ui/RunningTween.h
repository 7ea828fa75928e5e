#pragma once

#include <functional>
#include <vector>

#include "kwlibrary/ui/Tween.h"
#include "platform/base/Object.h"

namespace kw {

/// One row of the table of all that can be tweened.
struct TweenProperty {
    std::optional<double> TweenParams::*parameter;
    /// Absent when the target has no such property.
    std::optional<double> (*read)(Object& target);
    void (*write)(Object& target, double value);
};

/// Puts `target` into the state that `params` names, and makes `params` name the way back.
void jumpToTweenValues(Object& target, TweenParams& params);

/// The state behind a `Tween`. Only the engine uses it, and keeps it alive during every call.
class RunningTween {
public:
    /// `onChange` is called whenever the tween pauses, resumes or ends.
    RunningTween(Object& target, TweenParams params, std::function<void()> onChange);

    double timeScale = 1;

    bool hasEnded() const { return hasEnded_; }
    bool isPaused() const { return pausedAt_.has_value(); }

    /// From now on the callbacks run only while `owner` is alive.
    void tieTo(Object& owner) { owner_ = Weak<Object>(&owner); }

    void enterFrame(double time);
    void pause();
    void resume();
    void cancel(bool completed);

private:
    struct Track {
        const TweenProperty* property = nullptr;
        double start = 0;
        double end = 0;
    };
    struct Fraction : TweenFraction {
        bool used = false;
    };

    void step(double elapsed);
    void complete();
    void loop();
    void revert();

    void write(double share, double elapsed);
    void callFractionsUpTo(double progress);
    void call(const std::function<void()>& callback) const;

    Weak<Object> target_;
    std::optional<Weak<Object>> owner_;
    TweenParams params_;
    std::function<void()> onChange_;
    std::vector<Track> tracks_;
    std::vector<Fraction> fractions_;

    double prevTime_;
    /// Scaled milliseconds, the delay included.
    double timePassed_ = 0;
    std::optional<double> pausedAt_;
    bool hasEnded_ = false;
};

}  // namespace kw
