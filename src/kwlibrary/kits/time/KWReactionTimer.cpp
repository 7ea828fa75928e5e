/*
 * Runs a reaction test as a state machine. The public calls feed it inputs, and the goal and
 * timeout timers feed theirs through the same calls, `strikeGoal` and `stop`. The routine of each
 * transition notes the time, handles the timers and, at start, goal and stop, announces the phase.
 */
#include "kwlibrary/kits/time/KWReactionTimer.h"

#include "platform/time/EventLoop.h"

namespace kw {

using Phase = ReactionTimerEvent::Phase;

KWReactionTimer::KWReactionTimer(const Def& params)
    : params_(params), machine_(describeMachine()) {}

KWReactionTimer::Machine::Def KWReactionTimer::describeMachine() {
    using State = ReactionTimerState;
    constexpr State kStopped = State::kReactionTimerStateStoped;
    constexpr State kStarted = State::kReactionTimerStateStarted;
    constexpr State kGoal = State::kReactionTimerStateGoal;
    constexpr State kStartedPaused = State::kReactionTimerStateStartedPaused;
    constexpr State kGoalPaused = State::kReactionTimerStateGoalPaused;

    Machine::Def def = {.initialState = kStopped};
    const auto allow = [&](State from, Input input, State to, void (KWReactionTimer::*routine)()) {
        def.states[from].transitionTable[input] = {to, whileAlive(routine)};
    };
    allow(kStopped, Input::kReactionTimerInputStart, kStarted, &KWReactionTimer::onStart);
    allow(kStarted, Input::kReactionTimerInputReachGoal, kGoal, &KWReactionTimer::onGoal);
    // Each running state has a paused state of its own, so that a resume returns to the phase that
    // was left. A stop is also allowed before the goal, which makes a false start.
    for (const auto& [running, paused] :
         {std::pair(kStarted, kStartedPaused), std::pair(kGoal, kGoalPaused)}) {
        allow(running, Input::kReactionTimerInputStop, kStopped, &KWReactionTimer::onStop);
        allow(running, Input::kReactionTimerInputPause, paused, &KWReactionTimer::onPause);
        allow(paused, Input::kReactionTimerInputResumeStart, running, &KWReactionTimer::onResume);
    }
    for (const State state : {kStopped, kStarted, kGoal, kStartedPaused, kGoalPaused}) {
        // The stopped state takes a reset too, which clears the times of the last run.
        allow(state, Input::kReactionTimerInputReset, kStopped, &KWReactionTimer::onReset);
    }
    return def;
}

void KWReactionTimer::feed(Input input) {
    const auto keep = keepAlive();
    machine_.transitionWithInput(input);
}

void KWReactionTimer::announce(Phase phase) {
    dispatchGlobal<ReactionTimerEvent>({.phase = phase,
                                        .target = this,
                                        .startTime = times_.start,
                                        .stopTime = times_.stop,
                                        .reactionTime = times_.reaction});
}

void KWReactionTimer::onStart() {
    times_.start = eventLoop().now();
    // Pauses of the run before would otherwise be taken off this one's reaction.
    times_.paused = 0;
    startTimer(params_.timegoal, [this] { strikeGoal(); });
    announce(Phase::Start);
}

void KWReactionTimer::onGoal() {
    announce(Phase::Goal);
    // A listener's stop runs after this routine, and so finds this timer already set and clears
    // it.
    startTimer(params_.timeout, [this] { stop(); });
}

void KWReactionTimer::onStop() {
    stopAllTimers();
    times_.stop = eventLoop().now();
    // Started at 1000 with a goal of 500 and pauses of 200, a stop at 2000 gives 2000 - 1700 =
    // 300. Without pauses, a stop at 1300 gives -200, a false start.
    times_.reaction = times_.stop - (times_.start + params_.timegoal + times_.paused);
    announce(Phase::Stop);
}

void KWReactionTimer::onPause() {
    times_.pauseStart = eventLoop().now();
    pauseAllTimers();
}

void KWReactionTimer::onResume() {
    // A resume is accepted in the paused states alone, which are entered through `onPause`, so the
    // pause start is set here. Taking it out leaves it empty while the timer runs.
    times_.paused += eventLoop().now() - *std::exchange(times_.pauseStart, std::nullopt);
    resumeAllTimers();
}

void KWReactionTimer::onReset() {
    // Clears the pause start as well, since a reset may come during a pause.
    times_ = {};
    stopAllTimers();
}

}  // namespace kw
