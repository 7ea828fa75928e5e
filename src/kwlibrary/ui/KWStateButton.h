#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "kwlibrary/core/KWUtil.h"
#include "kwlibrary/widgetLibrary/Button.h"
#include "platform/base/Value.h"

namespace kw {

struct StateButtonOptions {
    struct State {
        /// A flag or a text that names the state. Numbers are always read as indices.
        Value state;
        ButtonOptions options;
    };

    std::vector<State> states;
    /// An index or a state's name. One that names no state shows the first.
    Value initialState = 1;
};

/// One push button for each state, of which one is shown. It never changes state by itself, and a
/// state without callbacks serves as a disabled look.
class StateButton : public Group, public MultiStateButton {
public:
    using Def = StateButtonOptions;
    explicit StateButton(const StateButtonOptions& options);

    /// The state button that holds `button`, or null.
    static StateButton* holding(const Button& button);

    /// Takes an index from 1 or a state's name; one that names no state changes nothing.
    void setState(const Value& indexOrState);
    /// These two wrap around.
    void goToNextState();
    void goToPreviousState();

    /// The name of the state shown, or nothing when it has none.
    Value currentState() const;
    int currentStateIndex() const { return currentStateIndex_; }
    const Value& initialState() const { return initialState_; }

    const std::vector<Ref<Button>>& buttons() const { return buttons_; }
    std::vector<Ref<Node>> stateButtons() const override {
        return {buttons_.begin(), buttons_.end()};
    }
    /// Null when there is no such state.
    Ref<Button> getButtonForState(const Value& indexOrState) const;
    Ref<Button> currentStateButton() const { return getButtonForState(currentStateIndex_); }

    /// Makes every state deaf to touches for good.
    void removeTouchListeners();

private:
    int stateCount() const { return static_cast<int>(buttons_.size()); }
    std::optional<int> indexOf(const Value& indexOrState) const;

    std::vector<Ref<Button>> buttons_;
    std::vector<Value> states_;
    Value initialState_;
    int currentStateIndex_ = 0;
};

namespace KWStateButton {

inline Ref<StateButton> newButton(const StateButtonOptions& options) {
    return make<StateButton>(options);
}

}  // namespace KWStateButton

}  // namespace kw
