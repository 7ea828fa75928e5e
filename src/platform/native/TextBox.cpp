/*
 * Keeps a text and a caret, and turns touches, keys and typed characters into changes of the two.
 * Edits go through replace, which changes the text, moves the caret and then reports; moveCaret
 * hands both to the lines, so the picture follows. One shared weak reference names the box that
 * has the keyboard, and setKeyboardFocus alone changes it, calling endEditing on the old box
 * before beginEditing on the new one. A box listens for keys and typing only between those two
 * calls.
 */
#include "platform/native/TextBox.h"

#include "platform/base/Ascii.h"
#include "platform/base/Utf8.h"
#include "platform/native/NativeLayers.h"
#include "platform/native/Palette.h"
#include "platform/native/TextBoxLines.h"
#include "platform/scene/Shapes.h"

namespace kw {

namespace {

constexpr double kCornerRadius = 5;
constexpr double kFrameWidth = 1;

// The reference is weak so that having the keyboard does not keep a box alive.
struct KeyboardFocus : virtual Object {
    Weak<TextBox> box;
};

// Drops control characters as well as broken bytes: "a", tab, "b", line feed becomes "ab" in a
// field and keeps its line feed in a multiline box.
std::string printable(std::string_view text, bool allowsLineFeeds) {
    std::string kept = utf8::withoutInvalidBytes(text);
    std::erase_if(kept,
                  [=](char c) { return ascii::isControl(c) && !(c == '\n' && allowsLineFeeds); });
    return kept;
}

}  // namespace

TextBox::TextBox(const Def& def) : def_(def) {
    setPosition(def.x, def.y);
    frame_ = add<Rect>({.width = def.width,
                        .height = def.height,
                        .cornerRadius = kCornerRadius,
                        .fill = def.hasBackground ? palette::kPaper : palette::kClear});
    // With a width of 0 the change to the accent colour during editing stays unseen.
    frame_->strokeWidth = def.hasBackground ? kFrameWidth : 0;
    frame_->strokeColor = palette::kRule;
    lines_ = add<TextBoxLines>(def);
    setText(def.text);

    touch.listen(*this, &TextBox::onTouch);
    tap.listen([](const TapEvent&) { return true; });
}

void TextBox::setText(std::string text) {
    def_.text = printable(text, def_.isMultiline);
    // The old offset could lie beyond the new text or inside a character, so the caret goes to the
    // end.
    moveCaret(def_.text.size());
}

bool TextBox::hasKeyboardFocus() const {
    return facility<KeyboardFocus>().box.get() == this;
}

bool TextBox::onTouch(const TouchEvent& event) {
    // In a box that already has the keyboard a touch just moves the caret, because
    // setKeyboardFocus then returns early.
    if (event.phase == TouchPhase::Began && def_.isEditable) {
        moveCaret(lines_->placeAt(contentToLocal(event.position())));
        setKeyboardFocus(this);
    }
    return true;
}

bool TextBox::onKey(const KeyEvent& event) {
    // The back key acts on its release, or else the game would be left with that half of it.
    if (event.phase == KeyPhase::Down) {
        onKeyDown(event.keyName);
    } else if (event.keyName == "back") {
        setKeyboardFocus(nullptr);
    }
    return true;
}

void TextBox::onKeyDown(const std::string& keyName) {
    const std::size_t before = utf8::previous(text(), caret_);
    const std::size_t after = utf8::next(text(), caret_);
    if (keyName == "enter") {
        return def_.isMultiline ? replace(caret_, caret_, "\n") : report(EditPhase::Submitted);
    }
    if (keyName == "backspace") return replace(before, caret_, "");
    if (keyName == "delete") return replace(caret_, after, "");
    if (keyName == "left") return moveCaret(before);
    if (keyName == "right") return moveCaret(after);
    if (keyName == "up") return moveCaret(lines_->placeBelowCaret(-1));
    if (keyName == "down") return moveCaret(lines_->placeBelowCaret(1));
    if (keyName == "home") return moveCaret(0);
    if (keyName == "end") return moveCaret(text().size());
}

void TextBox::beginEditing() {
    keys_ = nativeLayers().keys(NativeLevel::Views).listen(*this, &TextBox::onKey);
    typing_ = input().textInput.listen(*this, [this](const std::string& typed) {
        // Typed text does not pass through the key levels, so a modal view has to be asked for
        // here.
        if (!nativeLayers().isModal()) replace(caret_, caret_, printable(typed, def_.isMultiline));
    });
    frame_->strokeColor = palette::kAccent;
    lines_->setCaretVisible(true);
    // Reported last, when the listeners are in place, so that a listener may take the keyboard
    // away again at once.
    report(EditPhase::Began);
}

void TextBox::endEditing() {
    keys_.remove();
    typing_.remove();
    frame_->strokeColor = palette::kRule;
    lines_->setCaretVisible(false);
    report(EditPhase::Ended);
}

// Both offsets must lie between characters. In "héllo" with the caret at 3, backspace replaces
// bytes 1 to 3, since "é" takes two, and leaves the caret at 1. A deletion that spans nothing
// reports nothing.
void TextBox::replace(std::size_t from, std::size_t to, const std::string& typed) {
    if (from == to && typed.empty()) return;
    def_.text.replace(from, to - from, typed);
    moveCaret(from + typed.size());
    report(EditPhase::Editing);
}

void TextBox::moveCaret(std::size_t offset) {
    caret_ = offset;
    lines_->show(text(), caret_);
}

void TextBox::report(EditPhase phase) {
    userInput.emitGuarded({phase, text()});
}

Ref<TextBox> newTextBox(const TextBoxDef& def) {
    return nativeLayers().group(NativeLevel::Views).add<TextBox>(def);
}

void setKeyboardFocus(TextBox* box) {
    Weak<TextBox>& focus = facility<KeyboardFocus>().box;
    if (focus.get() == box) return;

    // A box that cannot be edited counts as null, so asking for it still ends the editing
    // elsewhere. The reference is weak because the listeners called next may remove the box.
    const Weak<TextBox> wanted = box && box->def_.isEditable ? box : nullptr;
    // The focus is emptied before Ended is reported, so a listener already finds the old box
    // without the keyboard.
    if (const auto previous = std::exchange(focus, {})) previous->endEditing();
    // A listener of the box that ended may have removed this one, or passed the keyboard on.
    if (!wanted || focus) return;
    focus = wanted;
    wanted->beginEditing();
}

}  // namespace kw
