#pragma once

#include <optional>
#include <string_view>

#include "kwlibrary/core/KWStateMachine.h"
#include "kwlibrary/core/KWTimer.h"
#include "platform/system/EventChannel.h"

namespace kw {

class KWReactionTimer;

/// Sent through `globalEvents`, while the timer is still in the state that it is leaving. Until
/// the stop, `stopTime` and `reactionTime` are those of the run before.
struct ReactionTimerEvent {
    static constexpr std::string_view name = "reactionTimer";
    enum class Phase { Start, Goal, Stop };

    Phase phase = Phase::Start;
    KWReactionTimer* target = nullptr;
    double startTime = 0;
    double stopTime = 0;
    double reactionTime = 0;
};

struct ReactionTimerParams {
    double timegoal = 0;    ///< Milliseconds from the start to the goal.
    double timeout = 5000;  ///< Milliseconds from the goal to the automatic stop.
};

enum class ReactionTimerState {
    kReactionTimerStateStoped,
    kReactionTimerStateStarted,
    kReactionTimerStateGoal,
    kReactionTimerStateStartedPaused,
    kReactionTimerStateGoalPaused,
};

/// Measures a player's reflexes: it waits, announces the goal, and counts until it is stopped.
/// Times are milliseconds of the run-time clock.
///
/// A call that the state does not accept is ignored, and one made by a listener of the timer's
/// events runs when that change is over.
class KWReactionTimer : public TimerControls {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWReactionTimer";

    using Def = ReactionTimerParams;
    explicit KWReactionTimer(const Def& params = {});

    void start() { feed(Input::kReactionTimerInputStart); }
    /// Announces the goal. The timer calls it when `timegoal` has passed.
    void strikeGoal() { feed(Input::kReactionTimerInputReachGoal); }
    /// The player's reaction. Ignored while paused.
    void stop() { feed(Input::kReactionTimerInputStop); }
    void pause() { feed(Input::kReactionTimerInputPause); }
    void resume() { feed(Input::kReactionTimerInputResumeStart); }
    /// Stops in any state and forgets every time, without an event.
    void reset() { feed(Input::kReactionTimerInputReset); }

    ReactionTimerState state() const { return machine_.state(); }
    double timegoal() const { return params_.timegoal; }
    double timeout() const { return params_.timeout; }
    double startTime() const { return times_.start; }
    double stopTime() const { return times_.stop; }
    /// From the goal to the last stop, pauses left out. Negative for a false start.
    double reactionTime() const { return times_.reaction; }
    double pausedTime() const { return times_.paused; }
    std::optional<double> pauseStartTime() const { return times_.pauseStart; }

private:
    enum class Input {
        kReactionTimerInputStart,
        kReactionTimerInputReachGoal,
        kReactionTimerInputPause,
        kReactionTimerInputResumeStart,
        kReactionTimerInputStop,
        kReactionTimerInputReset,
    };
    using Machine = KWStateMachine<ReactionTimerState, Input>;

    struct Times {
        double start = 0, stop = 0, reaction = 0, paused = 0;
        std::optional<double> pauseStart;
    };

    Machine::Def describeMachine();
    void feed(Input input);
    void announce(ReactionTimerEvent::Phase phase);

    void onStart();
    void onGoal();
    void onStop();
    void onPause();
    void onResume();
    void onReset();

    const ReactionTimerParams params_;
    Times times_;
    Machine machine_;
};

}  // namespace kw
