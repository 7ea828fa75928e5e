#include "kwlibrary/kits/controls/KWTextField.h"

#include "kwlibrary/kits/controls/AutoWrappedText.h"
#include "kwlibrary/kits/input/TouchArea.h"
#include "platform/base/Utf8.h"
#include "platform/scene/Stage.h"

namespace kw {

namespace {

/// In font sizes.
constexpr double kBoxHeight = 2;

Group& holderOf(const TextFieldParams& params) {
    return params.group ? *params.group : stage().root();
}

}  // namespace

Ref<KWTextField> KWTextField::create(TextFieldParams params) {
    const auto area = newTouchArea({params.x, params.y}, {params.width, params.size});
    auto field = make<KWTextField>(std::move(params), *area);
    area->addComponent(field);
    field->updateText();
    holderOf(field->params).insert(area);
    return field;
}

KWTextField::KWTextField(TextFieldParams initial, Node& touchArea)
    : params(std::move(initial)), touchArea_(&touchArea) {
    touchArea.touch.listen(*this, &KWTextField::onTouch);
}

void KWTextField::updateText() {
    if (isRemoved()) return;
    if (textArea_) textArea_->removeSelf();
    const auto label = autoWrappedText(params.text, {.font = params.font,
                                                     .size = params.size,
                                                     .color = params.color,
                                                     .width = params.width,
                                                     .align = params.align,
                                                     .backgroundColor = params.backgroundColor});
    label->setPosition(params.x, params.y);
    label->isVisible = !nativeTextField_;
    textArea_ = holderOf(params).insert(label);
}

void KWTextField::addEditableTextField() {
    if (!textArea_ || nativeTextField_) return;
    const Vec2 center = textArea_->localToContent({});
    const auto box = newTextBox({.x = center.x,
                                 .y = center.y,
                                 .width = params.width,
                                 .height = kBoxHeight * params.size,
                                 .text = params.text,
                                 .font = params.font,
                                 .fontSize = params.size,
                                 .align = TextAlign::Center,
                                 .textColor = params.color.withAlpha(1),
                                 .hasBackground = false});
    nativeTextField_ = box;
    textArea_->isVisible = false;
    box->userInput.listen(*this, &KWTextField::handlerFunction);
    setKeyboardFocus(box.get());
}

void KWTextField::removeEditableTextField() {
    if (textArea_) textArea_->isVisible = true;
    const auto box = std::exchange(nativeTextField_, {});
    if (box && box->hasKeyboardFocus()) setKeyboardFocus(nullptr);
    if (box) box->removeSelf();
}

void KWTextField::handlerFunction(const EditEvent& event) {
    if (event.phase == EditPhase::Submitted) return closeEditor();
    if (event.phase != EditPhase::Editing || !nativeTextField_) return;

    TextBox& box = *nativeTextField_;
    if (box.text().find('\n') != std::string::npos) return closeEditor();
    if (params.maxLength && box.text().size() > *params.maxLength) {
        box.setText(box.text().substr(0, utf8::previous(box.text(), *params.maxLength + 1)));
    }
    params.text = box.text();
    updateText();
    if (const auto callback = params.callback) callback(std::string(params.text));
}

void KWTextField::remove() {
    if (touchArea_) touchArea_->removeSelf();
}

void KWTextField::detach() {
    closeEditor();
    if (textArea_) textArea_->removeSelf();
    Component::detach();
}

bool KWTextField::onTouch(const TouchEvent& event) {
    if (event.phase != TouchPhase::Began) return true;
    if (isEditing_) {
        closeEditor();
    } else {
        // So a touch anywhere outside the box comes here, and closes it.
        stage().setFocus(*touchArea_);
        isEditing_ = true;
        addEditableTextField();
    }
    return true;
}

void KWTextField::closeEditor() {
    isEditing_ = false;
    if (touchArea_) stage().releaseFocus(*touchArea_);
    removeEditableTextField();
}

}  // namespace kw
