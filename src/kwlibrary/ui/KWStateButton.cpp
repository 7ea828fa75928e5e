/*
 * Keeps one push button per state in a group and switches between them through visibility alone.
 * `buttons_` and `states_` run in parallel and count from 0, while the public indices count from
 * 1, hence the `- 1` at each access. Every change of state goes through `setState`, which relies
 * on `indexOf` to resolve an index or a name.
 */
#include "kwlibrary/ui/KWStateButton.h"

namespace kw {

StateButton::StateButton(const StateButtonOptions& options) : initialState_(options.initialState) {
    anchorChildren = true;
    for (const auto& state : options.states) {
        buttons_.push_back(insert(widget::newButton(state.options)));
        states_.push_back(state.state);
    }
    // With no states at all, 1 is not found either and the current index stays 0.
    setState(indexOf(initialState_).value_or(1));
}

StateButton* StateButton::holding(const Button& button) {
    return dynamic_cast<StateButton*>(button.parent());
}

void StateButton::setState(const Value& indexOrState) {
    const auto shown = indexOf(indexOrState);
    if (!shown) return;
    currentStateIndex_ = *shown;
    for (int index = 1; index <= stateCount(); ++index) {
        buttons_[index - 1]->isVisible = index == *shown;
    }
}

void StateButton::goToNextState() {
    // With three states, 3 is followed by 1.
    setState(currentStateIndex_ < stateCount() ? currentStateIndex_ + 1 : 1);
}

void StateButton::goToPreviousState() {
    setState(currentStateIndex_ > 1 ? currentStateIndex_ - 1 : stateCount());
}

Value StateButton::currentState() const {
    return states_.empty() ? Value() : states_[currentStateIndex_ - 1];
}

Ref<Button> StateButton::getButtonForState(const Value& indexOrState) const {
    const auto index = indexOf(indexOrState);
    return index ? buttons_[*index - 1] : nullptr;
}

void StateButton::removeTouchListeners() {
    for (const auto& button : buttons_) {
        button->loseFocus();
        button->touch.clear();
    }
}

std::optional<int> StateButton::indexOf(const Value& indexOrState) const {
    // States without a name hold nothing too, and would otherwise match here.
    if (indexOrState.isNothing()) return std::nullopt;
    // From the back, so that of two states with one name the later counts.
    for (int index = stateCount(); index >= 1; --index) {
        // A number is compared with the index, anything else with the name. With three states, 4
        // finds none.
        const Value name = indexOrState.number() ? Value(index) : states_[index - 1];
        if (name == indexOrState) return index;
    }
    return std::nullopt;
}

}  // namespace kw
