#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/native/TextBox.h"

namespace kw {

struct TextFieldParams {
    /// The centre of the label.
    double x = 0, y = 0;
    Weak<Group> group;  ///< Empty: the stage.
    std::string font = kSystemFont;
    double size = 12;
    double width = 100;
    TextAlign align = TextAlign::Center;
    Color color;
    /// Called after every change that the player types.
    std::function<void(const std::string& text)> callback;
    Color backgroundColor = Color::gray(0, 0);
    /// In bytes. A character that would not fit whole is left out.
    std::optional<std::size_t> maxLength;
    std::string text;
};

/// A wrapped label that a tap turns into a text box, until a touch elsewhere or Enter closes that.
/// It lives for as long as it is on the display, whether or not anybody holds it.
class KWTextField : public Component {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWTextField";

    /// Puts a field on the display.
    static Ref<KWTextField> create(TextFieldParams params = {});
    KWTextField(TextFieldParams initial, Node& touchArea);

    /// Holds the present text. After changing anything here, call `updateText`.
    TextFieldParams params;

    void updateText();
    bool isEditing() const { return isEditing_; }

    // Each is null once it is gone.
    Group* textArea() const { return textArea_.get(); }
    Node* touchArea() const { return touchArea_.get(); }
    TextBox* nativeTextField() const { return nativeTextField_.get(); }

    /// Opens the box over the label, and gives it the keyboard.
    void addEditableTextField();
    void removeEditableTextField();
    void handlerFunction(const EditEvent& event);

    /// Takes the field off the display for good, as the removal of its group does.
    void remove();
    void detach() override;

private:
    bool onTouch(const TouchEvent& event);
    void closeEditor();

    Weak<Node> touchArea_;
    Weak<Group> textArea_;
    Weak<TextBox> nativeTextField_;
    bool isEditing_ = false;
};

}  // namespace kw
