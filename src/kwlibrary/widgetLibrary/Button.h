#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kwlibrary/widgetLibrary/ButtonOptions.h"
#include "kwlibrary/widgetLibrary/Widget.h"

namespace kw {

class ButtonLook;

/// The push button: a look, a label above it, and perhaps extra content above that. Its callbacks
/// are fixed when it is made, and may remove it or the screen around it.
class Button : public Widget {
public:
    using Def = ButtonOptions;
    /// Throws when the options describe half a look.
    explicit Button(const ButtonOptions& options);
    ~Button() override;

    std::string getLabel() const;
    void setLabel(std::string text);
    /// Null for a button without a look.
    const Ref<Text>& label() const { return label_; }

    /// A disabled button looks the same and still swallows its touches.
    void setEnabled(bool isEnabled) { isEnabled_ = isEnabled; }
    bool isEnabled() const { return isEnabled_; }
    ButtonState state() const { return state_; }

    /// Tints the look, and the label only when that is all there is.
    void setFillColor(Color color) override;
    /// Colours the outline of a shape; other looks have none.
    void setStrokeColor(Color color);

    void loseFocus() override;

private:
    void releaseReferences() override;

    void addExtraContent();
    void showExtraContent();
    void settleCallbacks();
    void placeLabel();
    void setState(ButtonState state);

    bool onTouch(const TouchEvent& touch);
    void press(const ButtonEvent& event);
    void release(const ButtonEvent& event);

    ButtonOptions options_;
    std::unique_ptr<ButtonLook> look_;
    Ref<Text> label_;
    ButtonState state_ = ButtonState::Default;
    bool isEnabled_;
    std::optional<TouchId> heldTouch_;
};

namespace widget {

inline Ref<Button> newButton(const ButtonOptions& options = {}) {
    return make<Button>(options);
}

}  // namespace widget

}  // namespace kw
