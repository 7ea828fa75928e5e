/*
 * Draws a button from two pictures and an optional label, and turns touches into press and release
 * notices. A touch that begins here takes the stage's focus; until it is over, `onTouch` follows
 * the finger with `setPressed`, and `releaseTouch` then gives the focus back. Which picture shows
 * depends on the pressed and selected states together, and `showPicture` is the one place that
 * switches them.
 */
#include "kwlibrary/ui/ImageButton.h"

#include "platform/scene/Image.h"
#include "platform/scene/Stage.h"

namespace kw {
namespace {

/// How far the embossing copies lie from the label along both axes, in content units.
constexpr double kHighlightShift = 1.5;
constexpr double kShadowShift = -1;

bool isLight(Color color) {
    // The mean of the three channels is held against the middle of the range: white gives 1 and is
    // light, while pure red gives 1/3 and is not.
    return (color.r + color.g + color.b) / 3 > 127.0 / 255;
}

Color highlightColorFor(Color textColor) {
    // The opposite of the shadow: the white copy is strong behind a dark text, with an alpha of
    // 140 out of 255, and faint behind a light one, with 20.
    return Color::bytes(255, 255, 255, isLight(textColor) ? 20 : 140);
}

}  // namespace

Color shadowColorFor(Color textColor) {
    return Color::bytes(0, 0, 0, isLight(textColor) ? 128 : 20);
}

ImageButton::ImageButton(const Def& params)
    : params_(params),
      default_(addPicture(params.defaultSrc, params.defaultX, params.defaultY)),
      over_(addPicture(params.overSrc, params.overX, params.overY)) {
    if (over_ && params.overAlpha) over_->alpha = *params.overAlpha;
    if (over_ && params.overScale) over_->setScale(*params.overScale);
    showPicture(false);
    if (params.text) setText(*params.text);
    setPosition(params.x, params.y);
    touch.listen(*this, [this](const TouchEvent& event) { return onTouch(event); });
}

Ref<Node> ImageButton::addPicture(const ImageSource& source, std::optional<double> width,
                                  std::optional<double> height) {
    if (const auto* file = std::get_if<std::string>(&source)) {
        const auto image = Image::fromFile({.file = *file, .width = width, .height = height});
        return image ? insert(image) : nullptr;
    }
    const auto* node = std::get_if<Ref<Node>>(&source);
    // A file that cannot be read gives null and the button does without that picture, but a source
    // left out or a null node ends here.
    check(node && *node, "An image button needs both defaultSrc and overSrc");
    return insert(*node);
}

void ImageButton::setText(const std::string& newText) {
    if (params_.isBitmapFont) return setBitmapText(newText);

    // These labels are made anew for each text, so a pointer got earlier from `text()`, `shadow()`
    // or `highlight()` must be fetched again. A bitmap label is kept and changed in place.
    removeNode(text_);
    removeNode(shadow_);
    removeNode(highlight_);
    if (params_.emboss) {
        highlight_ = addText(newText, highlightColorFor(params_.textColor), kHighlightShift);
        shadow_ = addText(newText, shadowColorFor(params_.textColor), kShadowShift);
    }
    // The label is added last so that it lies over its two embossing copies.
    text_ = addText(newText, params_.textColor, 0);
}

Ref<Text> ImageButton::addText(const std::string& content, Color color, double shift) {
    auto label = add<Text>({.text = content,
                            .x = params_.offsetX + shift,
                            .y = params_.offsetY + shift,
                            .font = params_.font,
                            .fontSize = params_.size / highResolutionScale(),
                            .color = color});
    // On a dense screen the scale is 0.5, so a size of 20 is made at 40 and shown at 20: the same
    // size with finer pixels.
    label->setScale(highResolutionScale());
    return label;
}

void ImageButton::setBitmapText(const std::string& content) {
    if (bitmapText_) return bitmapText_->setText(content);
    bitmapText_ = insert(KWUI::createGlyphon(
        {.fontName = params_.font, .x = params_.offsetX, .y = params_.offsetY, .text = content}));
    if (params_.fontScale) bitmapText_->setTextScale(*params_.fontScale);
}

void ImageButton::setPressed(bool pressed) {
    isPressed_ = pressed;
    // Pressing swaps the picture shown at rest: an unselected button shows `over_` while pressed,
    // a selected one `default_`.
    showPicture(pressed != isSelected_);

    // The label takes its alpha from the picture that shows at rest, not from the one on view, so
    // a press does not fade it.
    const auto& resting = isSelected_ ? over_ : default_;
    for (Node* label :
         std::initializer_list<Node*>{text(), shadow(), highlight(), getBitmapText()}) {
        if (label && resting) label->alpha = resting->alpha;
    }
}

void ImageButton::setSelected(bool selected) {
    isSelected_ = selected;
    // This shows the resting picture even during a press; the next `setPressed` weighs both states
    // again.
    showPicture(selected);
}

void ImageButton::showPicture(bool isOverShown) {
    // One node may serve as both pictures, and must then stay visible.
    if (const auto& hidden = isOverShown ? default_ : over_) hidden->isVisible = false;
    if (const auto& shown = isOverShown ? over_ : default_) shown->isVisible = true;
}

bool ImageButton::onTouch(const TouchEvent& event) {
    if (!isActive) {
        // A button switched off under the finger must not stay pressed.
        if (isFocus_ && event.isOver()) releaseTouch(event.id);
        return false;
    }
    if (event.phase == TouchPhase::Began) {
        setPressed(true);
        const bool isHandled = notify(ImageButtonPhase::Press, event);
        // The focus is taken whatever the callback answered, so the rest of the touch is followed
        // even if the press was not handled.
        stage().setFocus(*this, event.id);
        isFocus_ = true;
        return isHandled;
    }
    // A touch that began elsewhere and slid onto the button is left to others.
    if (!isFocus_) return false;

    const bool isInside = contentBounds().contains(event.position());
    if (!event.isOver()) {
        // Sliding off the button lets it up, and sliding back presses it again, without a notice
        // either way.
        setPressed(isInside);
        return false;
    }
    // The button is back at rest before the callback runs, so a callback that changes its state or
    // text is not overruled afterwards.
    releaseTouch(event.id);
    // A touch that is lifted outside, or is over for another reason than ending, brings no release
    // notice.
    return event.phase == TouchPhase::Ended && isInside && notify(ImageButtonPhase::Release, event);
}

void ImageButton::releaseTouch(TouchId id) {
    setPressed(false);
    stage().releaseFocus(id);
    isFocus_ = false;
}

bool ImageButton::notify(ImageButtonPhase phase, const TouchEvent& event) {
    if (params_.onEvent) {
        const Bounds bounds = contentBounds();
        // The position is made relative: with a left edge at 100, a touch at x = 130 is reported
        // as 30.
        return params_.onEvent(
            {params_.id, isActive, this, phase, event.x - bounds.xMin, event.y - bounds.yMin});
    }
    const auto& callback = phase == ImageButtonPhase::Press ? params_.onPress : params_.onRelease;
    // Without a callback the answer is false, so the touch goes on to whatever else listens.
    return callback && callback(event);
}

}  // namespace kw
