/*
 * Runs a small state machine and compares the log of its routines with the expected order. A
 * change calls the old state's exit routine, then the transition's own routine, then the new
 * state's enter routine, each with the parameters of that change. The cases then start further
 * changes from inside a routine, reset the machine, or aim at a state that is not defined.
 */
#include <gmock/gmock.h>

#include "kwlibrary/core/KWStateMachine.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;

/// States 1, 2 and 3 in a row: 'n' goes to the next, and 'x' to one that does not exist.
class KWStateMachineTest : public ::testing::Test {
protected:
    using Machine = KWStateMachine<int, char, std::string>;

    Machine::Def definition() {
        Machine::Def def{.initialState = 1, .initialParameters = "initial"};
        for (int state = 1; state <= 3; ++state) {
            def.states[state].onEnter = [this](const auto& params) { note("enter", params); };
            def.states[state].onExit = [this](const auto& params) { note("exit", params); };
        }
        def.states[1].transitionTable['n'] = {2, [this](const auto& params, int from, int to) {
                                                  note(concat(from, ">", to), params);
                                                  if (duringChange) duringChange();
                                              }};
        // State 9 is not defined. The definition is accepted all the same, and the error comes
        // only when the input is sent.
        def.states[1].transitionTable['x'] = {9};
        def.states[2].transitionTable['n'] = {3};
        return def;
    }

    void note(const std::string& what, const std::string& params) {
        // Logging the machine's own state shows when it switches: after the transition routine and
        // before the enter routine.
        log.push_back(concat(what, " in ", machine.state(), " with ", params));
    }

    std::vector<std::string> log;
    std::function<void()> duringChange;
    // Stays the last member, because the routines it holds use the log and duringChange, which
    // must be built before it and outlive it.
    Machine machine{definition()};
};

TEST_F(KWStateMachineTest, InputsSentDuringAChangeWaitTheirTurn) {
    // The three inputs wait until state 2 is entered. There '?' has no transition and is dropped,
    // the first 'n' leads to 3, and the second 'n' finds no transition in 3.
    duringChange = [&] {
        machine.transitionWithInput('?', "unknown");
        machine.transitionWithInput('n', "b");
        machine.transitionWithInput('n', "too many");
    };
    machine.transitionWithInput('n', "a");
    EXPECT_THAT(log, ElementsAre("exit in 1 with a", "1>2 in 1 with a", "enter in 2 with a",
                                 "exit in 2 with b", "enter in 3 with b"));
}

TEST_F(KWStateMachineTest, AStateSetDuringARoutineIsEnteredAtOnceAndThenReplaced) {
    // Unlike an input, setState does not wait: state 3 is entered inside the routine of 1>2, and
    // the outer change then finishes and puts the machine in 2.
    duringChange = [&] { machine.setState(3, {}, "nested"); };
    machine.transitionWithInput('n', "a");
    EXPECT_THAT(log, ::testing::Contains("enter in 3 with nested"));
    EXPECT_EQ(machine.state(), 2);
}

TEST_F(KWStateMachineTest, ResetLeavesAndEntersEvenTheInitialState) {
    machine.resetState();
    EXPECT_THAT(log, ElementsAre("exit in 1 with initial", "enter in 1 with initial"));
}

TEST_F(KWStateMachineTest, AnUndefinedStateThrowsAndLeavesTheMachineUsable) {
    EXPECT_THAT([&] { machine.transitionWithInput('x'); },
                ::testing::ThrowsMessage<Error>(
                    "ERROR : KWUtil :  loadMachineState - Attempt to transition to nil state."));
    // The failed change left the machine in state 1 and not in the middle of a change, so 'n' is
    // taken as usual.
    machine.transitionWithInput('n');
    EXPECT_EQ(machine.state(), 2);
}

}  // namespace
}  // namespace kw::test
