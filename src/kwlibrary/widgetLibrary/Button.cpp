/*
 * Runs a push button from touch to callback. The constructor has ButtonLook build the picture,
 * puts a label above it and then listens for touches; without a look there is neither label nor
 * listener. Touches go through onTouch, which presses, drags or releases, while setState brings
 * label, look, tint and extra content into line with the state. The touch being followed is kept
 * in heldTouch_ from press until loseFocus.
 */
#include "kwlibrary/widgetLibrary/Button.h"

#include "kwlibrary/widgetLibrary/ButtonLook.h"
#include "platform/scene/Stage.h"

namespace kw {

ButtonCallback::ButtonCallback(std::function<void()> callback) {
    // An empty function stays empty here; wrapped, it would look set and throw
    // std::bad_function_call when called.
    if (callback) callback_ = [call = std::move(callback)](const ButtonEvent&) { call(); };
}

void ButtonCallback::operator()(const ButtonEvent& event) const {
    if (callback_) callback_(event);
}

Button::Button(const ButtonOptions& options)
    : Widget(options.id, "button"),
      options_(options),
      look_(ButtonLook::build(*this, options)),
      isEnabled_(options.isEnabled) {
    if (look_) {
        label_ = add<Text>({.text = options.label,
                            .width = options.labelWidth.value_or(0),
                            .height = options.labelHeight.value_or(0),
                            .font = options.font,
                            .fontSize = options.fontSize,
                            .align = options.labelAlign,
                            .isEmbossed = options.emboss});
        // Comes first because it sets the label's scale, by which placeLabel measures, and lets a
        // text-only look position the label, from which addExtraContent takes its origin.
        setState(ButtonState::Default);
        placeLabel();
        addExtraContent();
        settleCallbacks();
        touch.listen(*this, [this](const TouchEvent& event) { return onTouch(event); });
    }
    place({options.x, options.y, options.left, options.top});
}

// Defined here, where ButtonLook is complete, as the unique_ptr must be able to delete it.
Button::~Button() = default;

std::string Button::getLabel() const {
    return label_ ? label_->text() : std::string();
}

void Button::setLabel(std::string text) {
    if (!look_) return;
    label_->setText(std::move(text));
    placeLabel();
}

void Button::setFillColor(Color color) {
    // The next setState replaces this colour when the options have a tint or the shape has fill
    // colours of its own.
    if (look_) look_->setFillColor(color, *label_);
}

void Button::setStrokeColor(Color color) {
    if (look_) look_->setStrokeColor(color);
}

void Button::loseFocus() {
    if (!look_) return;
    // Once the touch is forgotten, its later moves and its end no longer change the state or reach
    // the release callbacks.
    heldTouch_.reset();
    stage().releaseFocus(*this);
    setState(ButtonState::Default);
}

void Button::releaseReferences() {
    Widget::releaseReferences();
    options_.onPress = options_.onRelease = options_.onReleaseOutside = {};
    options_.onDrag = options_.onEvent = {};
}

void Button::addExtraContent() {
    if (!options_.extraContent) return;
    const auto holder = add<Group>();
    holder->setPosition(look_->extraContentOrigin(*label_));
    const auto addContent = [&](const ExtraContent& content) {
        check(content.group != nullptr, "ERROR: widget.newButton: extraContent needs a group");
        holder->insert(content.group)->setPosition(content.xOffset, content.yOffset);
    };
    if (options_.extraContent->over) addContent(*options_.extraContent->over);
    addContent(options_.extraContent->normal);
    showExtraContent();
}

void Button::showExtraContent() {
    const auto& content = options_.extraContent;
    // The constructor's setState comes here before addExtraContent has checked the groups, so they
    // may still be null. Content without an over version stays visible in both states.
    if (!content || !content->over || !content->over->group || !content->normal.group) return;
    content->normal.group->isVisible = state_ == ButtonState::Default;
    content->over->group->isVisible = state_ == ButtonState::Over;
}

/// `onEvent` and the single callbacks exclude each other.
void Button::settleCallbacks() {
    if (!options_.onEvent) return;
    if (options_.onPress || options_.onRelease) options_.onEvent = {};
    options_.onPress = options_.onRelease = options_.onReleaseOutside = options_.onDrag = {};
}

void Button::placeLabel() {
    const auto area = look_->labelArea();
    if (!area) return;
    // Includes the label's scale. On a look 150 wide, with an area from 10 to 140, a label 40 wide
    // gets x 30 on the left and 120 on the right.
    const double halfWidth = label_->boundsInParent().width() / 2;
    switch (options_.labelAlign) {
        case TextAlign::Left: label_->x = area->xMin + halfWidth; break;
        case TextAlign::Center: label_->x = look_->labelCenterX(); break;
        case TextAlign::Right: label_->x = area->xMax - halfWidth; break;
    }
    label_->setPosition(label_->x + options_.labelXOffset,
                        area->center().y + options_.labelYOffset);
}

void Button::setState(ButtonState state) {
    state_ = state;
    label_->setFillColor(options_.labelColor[state]);
    label_->setScale(options_.labelScale[state].x, options_.labelScale[state].y);
    look_->show(state, *label_);
    // Follows show, where a shape sets its own fill colour and would otherwise replace the tint.
    if (options_.tint) look_->setFillColor((*options_.tint)[state], *label_);
    showExtraContent();
}

bool Button::onTouch(const TouchEvent& touchEvent) {
    // An event that code has made up carries no id, and stands for whichever touch is held.
    const bool isHeld = heldTouch_ && (touchEvent.id == *heldTouch_ || touchEvent.id == TouchId{});
    if (!isEnabled_) {
        // Disabled while pressed: it must not stay down, nor keep the touch.
        if (isHeld && touchEvent.isOver()) loseFocus();
        return true;
    }

    ButtonEvent event{touchEvent, this, look_->touchBounds(*this).contains(touchEvent.position())};
    event.target = this;
    if (event.phase == TouchPhase::Began) {
        press(event);
    } else if (isHeld && event.phase == TouchPhase::Moved) {
        // An ancestor that takes the touch over ends the handling here, before onDrag and onEvent.
        if (offerTouchToAncestors(event)) return true;
        setState(event.withinBounds ? ButtonState::Over : ButtonState::Default);
        options_.onDrag(event);
    } else if (isHeld) {
        release(event);
    }

    // Changed only after release, so onReleaseOutside still sees Ended where onEvent sees
    // Cancelled.
    if (event.phase == TouchPhase::Ended && !event.withinBounds) {
        event.phase = TouchPhase::Cancelled;
    }
    options_.onEvent(event);
    return true;
}

void Button::press(const ButtonEvent& event) {
    setState(ButtonState::Over);
    options_.onPress(event);
    // onPress may have removed the button, which must then not take the focus.
    if (!parent() || isRemoved()) return;
    // A second finger takes over from the first.
    stage().releaseFocus(*this);
    heldTouch_ = event.id;
    stage().setFocus(*this, event.id);
}

void Button::release(const ButtonEvent& event) {
    // Guarded, so that a failing callback cannot leave the button stuck down.
    guarded([&] { (event.withinBounds ? options_.onRelease : options_.onReleaseOutside)(event); });
    loseFocus();
}

}  // namespace kw
