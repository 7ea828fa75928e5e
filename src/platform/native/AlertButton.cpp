/*
 * Draws a button as a face standing above an edge, and calls back when a touch is released on it.
 * The state is two flags, chosen and pressed; their setters call `paint`, which derives the
 * colours and the height of the face from both. `onTouch` follows one finger and sets the pressed
 * flag from where it is.
 */
#include "platform/native/AlertButton.h"

#include <algorithm>

#include "platform/native/Palette.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Text.h"

namespace kw {

namespace {

constexpr double kCornerRadius = 10;
constexpr double kFontSize = 14;
constexpr double kLabelMargin = 12;
/// How far the face stands above its edge, and so how far it sinks.
constexpr double kDepth = 2;

struct Look {
    Color top;
    Color bottom;
    Color edge;
    Color label;
};

constexpr Look kChosenLook = {Color::bytes(70, 156, 176), palette::kAccent,
                              Color::bytes(32, 96, 120), Color::gray(1)};
constexpr Look kPlainLook = {Color::bytes(234, 235, 243), Color::bytes(223, 225, 237),
                             Color::bytes(190, 194, 214), palette::kInk};

}  // namespace

AlertButton::AlertButton(const std::string& label, std::function<void()> onRelease)
    : onRelease_(std::move(onRelease)) {
    edge_ = add<Rect>({.y = kDepth, .height = kHeight, .cornerRadius = kCornerRadius});
    face_ = add<Rect>({.height = kHeight, .cornerRadius = kCornerRadius});
    label_ = add<Text>({.text = label, .font = kSystemFontBold, .fontSize = kFontSize});
    touch.listen(*this, &AlertButton::onTouch);
    paint();
}

double AlertButton::naturalWidth() const {
    return label_->width() + 2 * kLabelMargin;
}

void AlertButton::fitTo(double width) {
    edge_->setWidth(width);
    face_->setWidth(width);
    // With a width of 100 and a label of 95, the natural width is 119, so the label is scaled by
    // 76 / 95 = 0.8 and keeps its margins.
    if (naturalWidth() > width) label_->setScale((width - 2 * kLabelMargin) / label_->width());
}

void AlertButton::setChosen(bool isChosen) {
    isChosen_ = isChosen;
    paint();
}

void AlertButton::setPressed(bool isPressed) {
    isPressed_ = isPressed;
    paint();
}

bool AlertButton::onTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        // A second finger takes the button over: later events of the first are swallowed without
        // effect.
        finger_ = event.id;
        stage().setFocus(*this, event.id);
    }
    if (event.id != finger_) return true;

    const bool isInside = contentBounds().contains(event.position());
    // Sliding off raises the button and sliding back sinks it again. It is painted before the
    // callback, because in an alert the callback dismisses the whole view.
    setPressed(isInside && !event.isOver());
    if (isInside && event.phase == TouchPhase::Ended) onRelease_();
    return true;
}

void AlertButton::paint() {
    const Look& look = isChosen_ ? kChosenLook : kPlainLook;
    edge_->setFillColor(look.edge);
    face_->setFillGradient({isPressed_ ? look.edge : look.top, look.bottom});
    label_->setFillColor(look.label);
    // Sunk by `kDepth`, the face lies exactly over the edge and hides it; the label moves along.
    face_->y = label_->y = isPressed_ ? kDepth : 0;
}

}  // namespace kw
