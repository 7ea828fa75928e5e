#pragma once

#include <cstddef>
#include <string>

#include "platform/scene/Group.h"
#include "platform/scene/Text.h"

namespace kw {

struct KeyEvent;
class Rect;
class TextBoxLines;

enum class EditPhase { Began, Editing, Submitted, Ended };

struct EditEvent {
    EditPhase phase = EditPhase::Began;
    std::string text;  ///< The box's text, with the change already made.
};

struct TextBoxDef {
    /// The centre, in content units.
    double x = 0;
    double y = 0;
    double width = 100;
    double height = 24;
    std::string text;
    std::string font = kSystemFont;
    double fontSize = kDefaultFontSize;
    TextAlign align = TextAlign::Left;
    Color textColor = Color::bytes(54, 62, 88);
    bool hasBackground = true;
    bool isEditable = true;
    /// In a box Enter types a line break, and lines wrap; in a field it submits.
    bool isMultiline = true;
};

/// Text that the player can edit. A touch gives it the keyboard; Escape takes it away. Only what
/// fits is shown, scrolled so that the caret is always in view.
class TextBox : public Group {
public:
    using Def = TextBoxDef;
    explicit TextBox(const Def& def);

    Signal<const EditEvent&> userInput;

    const std::string& text() const { return def_.text; }
    /// Reports no event. Bytes that are not UTF-8, such as half a character, are dropped.
    void setText(std::string text);

    bool hasKeyboardFocus() const;

private:
    friend void setKeyboardFocus(TextBox* box);

    bool onTouch(const TouchEvent& event);
    bool onKey(const KeyEvent& event);
    void onKeyDown(const std::string& keyName);
    void beginEditing();
    void endEditing();
    void replace(std::size_t from, std::size_t to, const std::string& typed);
    void moveCaret(std::size_t offset);
    void report(EditPhase phase);

    Def def_;
    /// A byte offset into the text, always between two characters.
    std::size_t caret_ = 0;
    Ref<Rect> frame_;
    Ref<TextBoxLines> lines_;
    Listener keys_;
    Listener typing_;
};

/// Makes a text box among the native views, above all that the game draws. It may be moved into any
/// other group; `removeSelf` ends it.
Ref<TextBox> newTextBox(const TextBoxDef& def);

/// Gives the keyboard to `box`, or with null to nobody. The box that had it reports `Ended`, then
/// the new one `Began`.
void setKeyboardFocus(TextBox* box);

}  // namespace kw
