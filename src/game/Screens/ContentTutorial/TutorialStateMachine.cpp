/*
 * Builds one state per page plus an end state, and swaps the page in the box whenever a page's
 * state is entered.
 */
#include "game/Screens/ContentTutorial/TutorialStateMachine.h"

namespace kw::game {

// The base is initialised before `params_`, so the page count is read before the parameters are
// moved.
TutorialStateMachine::TutorialStateMachine(TutorialStateMachineParams params)
    : KWStateMachine(definition(this, static_cast<int>(params.pages.size()))),
      params_(std::move(params)) {}

// The callbacks keep the `machine` pointer, which is why the class cannot be copied. They must not
// run until `params_` is set.
TutorialStateMachine::Def TutorialStateMachine::definition(TutorialStateMachine* machine,
                                                           int pageCount) {
    Def def = {.initialState = 1};
    for (int number = 1; number <= pageCount; ++number) {
        StateDef& state = def.states[number];
        state.onEnter = [machine, number](const auto&) { machine->enterPage(number); };
        // On the last of five pages this leads to state 6, the end state defined below.
        state.transitionTable[TutorialInput::Next] = {number + 1};
        if (number > 1) state.transitionTable[TutorialInput::Prev] = {number - 1};
    }
    def.states[pageCount + 1].onEnter = [machine](const auto&) {
        if (machine->params_.onEnd) machine->params_.onEnd();
    };
    return def;
}

void TutorialStateMachine::addPage(const TutorialPageData& data) {
    removePage();
    page_ = params_.box->add<TutorialPage>(data);
}

void TutorialStateMachine::enterPage(int number) {
    // States count from 1, the vector from 0.
    const TutorialPageData& data = params_.pages[number - 1];
    addPage(data);
    if (params_.onPage) params_.onPage(data);
}

}  // namespace kw::game
