/*
 * Lines up two-state buttons and keeps the selection in the buttons' own states, with no separate
 * record of it. A release runs the handler of the look being shown, which calls `selectButton` or
 * `deselectButton`; these set the states and then tell the listeners.
 */
#include "kwlibrary/ui/KWRadioButtons.h"

#include <algorithm>
#include <utility>

namespace kw {
namespace {

/// The indices of a choice's two states.
constexpr int kSelected = 1;
constexpr int kUnselected = 2;

KWStyle::ButtonParams releasingFirstTo(std::function<void()> first, KWStyle::ButtonParams look) {
    // `own` is copied from the look before the assignment replaces that handler.
    look.onRelease = [first = std::move(first), own = look.onRelease](const ButtonEvent& event) {
        first();
        own(event);
    };
    return look;
}

}  // namespace

KWRadioButtons::KWRadioButtons(const Def& params)
    : onSelectButton(params.onSelectButton), onDeselectButton(params.onDeselectButton) {
    for (const Def::Choice& choice : params.buttonsParams) {
        // Taken before the insertion, so that it matches the button's place in `buttons_`, counted
        // from 1.
        const int index = numChildren() + 1;
        const auto deselect = whileAlive([this, index] { deselectButton(index); });
        const auto select = whileAlive([this, index] { selectButton(index); });
        const Vec2 place = params.buttonOffset * (index - 1);
        buttons_.push_back(insert(KWStyle::newStateButton(
            {.states = {releasingFirstTo(deselect, choice.selected),
                        releasingFirstTo(select, choice.unselected)},
             .initialState = index == params.initialIndex ? kSelected : kUnselected,
             .x = place.x,
             .y = place.y})));
    }
}

int KWRadioButtons::selectedButtonsCount() const {
    const auto isSelected = [](const auto& button) {
        return button->currentStateIndex() == kSelected;
    };
    return static_cast<int>(std::count_if(buttons_.begin(), buttons_.end(), isSelected));
}

void KWRadioButtons::selectButton(int index) {
    // Looked up first, so that a bad index throws before any choice is deselected.
    StateButton& button = buttonAt(index);
    // Selecting the choice that is already selected thus reports a deselection and then a
    // selection.
    deselectAllButtons();
    button.setState(kSelected);
    // The copy lets a listener replace `onSelectButton` while it is running.
    if (const auto callback = onSelectButton) callback(button, index);
}

void KWRadioButtons::deselectButton(int index, bool force) {
    StateButton& button = buttonAt(index);
    if (button.currentStateIndex() == kUnselected) return;
    // Releasing the only selected choice ends here, with neither a state change nor a call to the
    // listener.
    if (!force && selectedButtonsCount() <= 1) return;
    button.setState(kUnselected);
    if (const auto callback = onDeselectButton) callback(button, index);
}

void KWRadioButtons::deselectAllButtons() {
    for (int index = 1; index <= std::ssize(buttons_); ++index) {
        deselectButton(index, true);
    }
}

int KWRadioButtons::indexOf(const StateButton& button) const {
    const auto isIt = [&](const auto& candidate) { return candidate.get() == &button; };
    const auto found = std::find_if(buttons_.begin(), buttons_.end(), isIt);
    // A button that is not in the list gives one more than the size, such as 4 for three choices,
    // which `buttonAt` rejects.
    return static_cast<int>(found - buttons_.begin()) + 1;
}

StateButton& KWRadioButtons::buttonAt(int index) const {
    check(index >= 1 && index <= std::ssize(buttons_), "The radio buttons have no such choice");
    return *buttons_[index - 1];
}

}  // namespace kw
