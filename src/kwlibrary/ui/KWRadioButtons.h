#pragma once

#include <functional>
#include <vector>

#include "kwlibrary/ui/KWStyle.h"

namespace kw {

struct RadioButtonsParams {
    /// The two looks of one choice. Each look's own `onRelease` runs after the selection is made.
    struct Choice {
        KWStyle::ButtonParams selected;
        KWStyle::ButtonParams unselected;
    };

    std::vector<Choice> buttonsParams;
    /// From one choice to the next.
    Vec2 buttonOffset = {100, 0};
    std::function<void(StateButton&button, int index)> onSelectButton, onDeselectButton;
    /// One that names no choice leaves them all unselected.
    int initialIndex = 1;
};

/// A line of choices, of which a touch selects one at a time. Indices count from 1, and an
/// operation on a choice that does not exist throws.
class KWRadioButtons : public Group {
public:
    using Def = RadioButtonsParams;
    explicit KWRadioButtons(const Def& params);

    std::function<void(StateButton&button, int index)> onSelectButton, onDeselectButton;

    const std::vector<Ref<StateButton>>& buttons() const { return buttons_; }
    int selectedButtonsCount() const;

    /// Deselects every choice first, this one included.
    void selectButton(int index);
    void selectButton(const StateButton& button) { selectButton(indexOf(button)); }
    /// The last selected choice stays selected unless `force` is set.
    void deselectButton(int index, bool force = false);
    void deselectButton(const StateButton& button, bool force = false) {
        deselectButton(indexOf(button), force);
    }
    void deselectAllButtons();

private:
    int indexOf(const StateButton& button) const;
    StateButton& buttonAt(int index) const;

    std::vector<Ref<StateButton>> buttons_;
};

}  // namespace kw
