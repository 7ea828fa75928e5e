/*
 * Builds a pad of four buttons and turns the touches on one invisible rectangle into button states
 * and global DPadEvents. A touch is matched to a triangle of the pad's box, and a finger that
 * crosses into another triangle releases one button and presses the next. The weak pressed_ is the
 * state that everything shares: pressing sets it and starts the hold delay, whose end starts the
 * repeating refresh, and releasing clears it and stops both timers.
 */
#include "kwlibrary/kits/input/KWDPad.h"

#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/core/KWMath.h"
#include "kwlibrary/kits/input/TouchArea.h"
#include "kwlibrary/ui/KWStyle.h"
#include "platform/scene/Stage.h"

namespace kw {
namespace {

using Phase = DPadEvent::Phase;

Ref<Node> newFrame(const Atlas& atlas, const std::string& name) {
    Ref<Node> image = imageFromImageSheet(atlas, name);
    // A wrong frame name fails here, at construction, so setPressed can use both images without
    // checking them.
    checkIn(image != nullptr, "KWDPad", "new", "cant find image " + name);
    return image;
}

void anchorAsOne(Group& group, Vec2 anchor, std::optional<ReferencePoint> referencePoint) {
    if (referencePoint) anchor = anchorOf(*referencePoint);
    group.anchorChildren = true;
    group.setAnchor(anchor.x, anchor.y);
}

}  // namespace

DPadButton::DPadButton(const DPadButtonParams& params, std::string_view defaultId)
    : id_(params.id.value_or(std::string(defaultId))) {
    const Atlas atlas = newImageSheet(params.imageSheet, params.sheetInfo);
    defaultImage_ = insert(newFrame(atlas, params.defaultImageName));
    overImage_ = insert(newFrame(atlas, params.overImageName));
    setPressed(false);
    anchorAsOne(*this, {params.anchorX, params.anchorY}, params.referencePoint);
    setPosition(params.xButtonOffset, params.yButtonOffset);
}

void DPadButton::setPressed(bool isPressed) {
    pressed_ = isPressed;
    defaultImage_->alpha = isPressed ? 0 : 1;
    overImage_->alpha = isPressed ? 1 : 0;
}

KWDPad::KWDPad(const Def& params)
    : holdDelayTime(params.holdDelayTime), holdRefreshTime(params.holdRefreshTime) {
    if (params.buttons.center) insert(KWStyle::newImage(*params.buttons.center));
    left_ = addButton(params.buttons.left, kDPadLeft);
    up_ = addButton(params.buttons.up, kDPadUp);
    right_ = addButton(params.buttons.right, kDPadRight);
    down_ = addButton(params.buttons.down, kDPadDown);
    anchorAsOne(*this, {params.anchorX, params.anchorY}, params.referencePoint);
    setPosition(params.x, params.y);
    insert(newTouchArea({}, {width() + 2 * params.padding, height() + 2 * params.padding}));
    touch.listen(*this, &KWDPad::onButtonTouch);
}

DPadButton* KWDPad::addButton(const DPadButtonParams& params, std::string_view defaultId) {
    const auto button = add<DPadButton>(params, defaultId);
    // Two directions given the same id leave only the later one in the map, while the returned
    // pointers still tell them apart.
    buttons_[button->id()] = button;
    return button.get();
}

std::optional<std::string> KWDPad::pressedButton() const {
    return pressed_ ? std::optional(pressed_->id()) : std::nullopt;
}

// Tests four triangles that meet at the pad's origin, each with one side of the box as its base.
// In a box of 200 by 100 the point (60, 10) is right: at x 60 that triangle spans y from -30 to
// 30.
DPadButton* KWDPad::buttonAt(double contentX, double contentY) const {
    const Vec2 point = contentToLocal({contentX, contentY});
    const double right = width() / 2;
    const double bottom = height() / 2;
    const auto isBetween = [point](Vec2 corner, Vec2 nextCorner) {
        return pPointInTriangle(point, {}, corner, nextCorner);
    };
    if (isBetween({-right, -bottom}, {right, -bottom})) return up_.get();
    if (isBetween({right, -bottom}, {right, bottom})) return right_.get();
    if (isBetween({-right, bottom}, {right, bottom})) return down_.get();
    if (isBetween({-right, -bottom}, {-right, bottom})) return left_.get();
    return nullptr;
}

void KWDPad::pressButton(DPadButton* button) {
    // Comes first even for the button that is already down, so a running repeat stops and the
    // delay begins anew.
    releaseAllButtons();
    if (!button) return;
    button->setPressed(true);
    pressed_ = button;
    resetHoldDelay();
}

void KWDPad::releaseAllButtons() {
    if (pressed_) pressed_->setPressed(false);
    pressed_ = {};
    for (const auto& [id, button] : buttons_) {
        button->setPressed(false);
    }
    stopHoldDelay();
    stopHoldRefresh();
}

void KWDPad::refresh() {
    if (pressed_) dispatchGlobal<DPadEvent>({Phase::Pressed, pressed_.get(), pressed_->id()});
}

// Runs once for each press. With a delay of 500 and a refresh time of 75 the first repeat comes
// after about 575 milliseconds. Unless holdDelayTime is set, a press starts no timer at all.
void KWDPad::startHoldDelay() {
    if (holdDelayTime) startTimer(holdDelayTimerID, *holdDelayTime, [this] { startHoldRefresh(); });
}

void KWDPad::resetHoldDelay() {
    stopHoldDelay();
    startHoldDelay();
}

void KWDPad::startHoldRefresh() {
    if (!holdRefreshTime) return;
    startTimer(holdRefreshTimerID, *holdRefreshTime, [this] { refresh(); }, {.repeats = kForever});
}

bool KWDPad::onButtonTouch(const TouchEvent& event) {
    if (event.isOver()) {
        slideTo(nullptr);
        stage().releaseFocus(event.id);
        return true;
    }

    // A finger that slides in from outside is held too, or its release might never be seen.
    stage().setFocus(*this, event.id);
    DPadButton* button = buttonAt(event.x, event.y);
    if (event.phase == TouchPhase::Began) {
        pressButton(button);
        // Unlike a slide, a touch that begins is announced even when it hits no button.
        announce(Phase::Pressed);
    } else if (button != pressed_.get()) {
        // Reached for a change of button, or between a button and none. A finger that moves on
        // over no button takes neither branch and sends nothing.
        slideTo(button);
    } else if (button) {
        announce(Phase::Moved);
    }
    return true;
}

void KWDPad::slideTo(DPadButton* button) {
    // Goes out while pressed_ still names the old button, since announce reads the id from there.
    // A slide from left to up sends Released with the left id, then Pressed with the up id.
    if (pressed_) announce(Phase::Released);
    pressButton(button);
    if (pressed_) announce(Phase::Pressed);
}

void KWDPad::announce(Phase phase) {
    dispatchGlobal<DPadEvent>({phase, this, pressedButton()});
}

}  // namespace kw
