#pragma once

#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <variant>

#include "kwlibrary/core/Diagnostics.h"

namespace kw {

/// A table-driven state machine, held as a member by whatever it drives. `State` and `Input` are
/// usually enumerations; `Params` travels with an input to the routines that it sets off.
template <class State, class Input, class Params = std::monostate>
class KWStateMachine {
public:
    using Callback = std::function<void(const Params&)>;
    using Routine = std::function<void(const Params&, State from, State to)>;

    struct Edge {
        State state;
        Routine onTransition;
    };
    struct StateDef {
        std::map<Input, Edge> transitionTable;
        Callback onEnter;
        Callback onExit;
    };
    struct Def {
        State initialState;
        Params initialParameters;
        std::map<State, StateDef> states;
    };

    /// Starts in the initial state, without entering it.
    explicit KWStateMachine(Def def) : def_(std::move(def)) { loadState(def_.initialState); }

    State state() const { return state_; }
    bool isOnTransition() const { return isOnTransition_; }
    /// Whether the present state has a transition for `input`.
    bool accepts(Input input) const { return present().transitionTable.contains(input); }

    /// Ignores an input that the state does not accept. One that arrives during a change waits its
    /// turn. An error in a routine drops those waiting and leaves the machine usable.
    void transitionWithInput(Input input, Params params = {}) {
        queue_.emplace_back(input, std::move(params));
        if (isOnTransition_) return;

        isOnTransition_ = true;
        try {
            while (!queue_.empty()) {
                handleOldestInput();
            }
        } catch (...) {
            queue_.clear();
            isOnTransition_ = false;
            throw;
        }
        isOnTransition_ = false;
    }

    /// Changes state at once, also during another change: exit, routine, load, enter.
    void setState(State state, const Routine& onTransition = {}, const Params& params = {}) {
        const State from = state_;
        exitState(params);
        if (onTransition) onTransition(params, from, state);
        loadState(state);
        enterState(params);
    }

    void resetState() { resetState(def_.initialParameters); }
    void resetState(const Params& params) { setState(def_.initialState, {}, params); }

    /// Makes a state the present one without calling anything.
    void loadState(State state) {
        checkIn(def_.states.contains(state), "KWUtil", " loadMachineState",
                "Attempt to transition to nil state.");
        state_ = state;
    }

    void enterState(const Params& params = {}) const {
        if (present().onEnter) present().onEnter(params);
    }
    void exitState(const Params& params = {}) const {
        if (present().onExit) present().onExit(params);
    }

private:
    const StateDef& present() const { return def_.states.at(state_); }

    void handleOldestInput() {
        const auto [input, params] = std::move(queue_.front());
        queue_.pop_front();
        if (!accepts(input)) return;
        const Edge& edge = present().transitionTable.at(input);
        setState(edge.state, edge.onTransition, params);
    }

    const Def def_;
    State state_;
    std::deque<std::pair<Input, Params>> queue_;
    bool isOnTransition_ = false;
};

}  // namespace kw
