#pragma once

#include <functional>
#include <string>

#include "kwlibrary/core/KWStateMachine.h"
#include "kwlibrary/ui/KWStyle.h"
#include "kwlibrary/ui/KWTransitionImproved.h"

namespace kw {

struct TimedButtonParams {
    KWStyle::ButtonParams enabledButtonParams, disabledButtonParams;
    ImageSpec fillImage;
    std::string fillMask;  ///< The picture file that clips the fill.
    /// The sweep starts one size of the fill behind the first point, and ends at the second.
    double fillInitialOffsetX = 0, fillInitialOffsetY = -50;
    double fillFinalOffsetX = 0, fillFinalOffsetY = -50;
    /// From the button's centre to the mask's.
    double fillOffsetX = 0, fillOffsetY = 0;
    double delayTime = 1000;
    /// The direction of the sweep; only the signs count.
    Vec2 orientation = {0, -1};
};

/// A button with a cooldown, during which it shows its disabled look and a fill sweeps across it.
/// It is no game object: whoever owns it pauses and stops it.
class KWTimedButton : public Group, public TweenControls {
public:
    enum class State { kStateEnabled = 1, kStateDisabled = 2 };

    using Def = TimedButtonParams;
    explicit KWTimedButton(const Def& params);

    double delayTime;  ///< Milliseconds of the next cooldown.

    State state() const { return machine_.state(); }
    StateButton& button() const { return *button_; }
    Group& fillGroup() const { return *fillGroup_; }
    Node& fillImage() const { return *fillImage_; }

    /// Starts a cooldown, unless one is under way.
    void delay() { machine_.transitionWithInput(Input::kInputDelay); }
    /// Ends a cooldown at once.
    void restore() { machine_.transitionWithInput(Input::kInputRestore); }
    void pause() { pauseAllTransitions(); }
    void resume() { resumeAllTransitions(); }
    /// Freezes the sweep for good: the button stays disabled until `restore`.
    void stop() { cancelAllTransitions(); }

    /// Sweeps the fill from its start, in place of any sweep that is running.
    void makeDelayAnimation(std::function<void()> onComplete = {});

private:
    enum class Input { kInputDelay, kInputRestore };
    using Machine = KWStateMachine<State, Input>;

    Machine::Def states();
    void show(State state);

    Ref<StateButton> button_;
    Ref<Group> fillGroup_;
    Ref<Node> fillImage_;
    Vec2 sweepStart_;
    Vec2 sweepEnd_;
    Machine machine_;
};

}  // namespace kw
