/*
 * Turns button styles into the push buttons and state buttons of today's widgets.
 * `getButtonParamsForStyle` looks the style up and finds its frames if it names an atlas;
 * `currentOptions` then joins that look with the label and callbacks of the call. Both builders
 * take these two steps, a state button once for each state. A null sheet in the look is the sign,
 * from one step to the next, that the button is a rectangle.
 */
#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/old/style/KWStyleV1.h"

namespace kw::old {

using namespace KWStyle::internal;

namespace {

// As a tint, white multiplies each channel by 1, so an atlas frame keeps its own colours.
constexpr Color kUntinted = {1, 1, 1};
/// A label turns white under the finger, so an uncoloured rectangle cannot stay white.
constexpr Color kPressedRectangle = Color::gray(0.5);
constexpr double kOutlineWidth = 1;

// Fills in the atlas, the frames and the size. The pressed frame may be missing, which leaves
// `overIndex` empty, but the default frame must exist, because the button takes its size from it.
// That size replaces the width and height of the style.
void findFrames(const ButtonStyle& style, PushButtonOptions& options) {
    const auto [sheet, info] = newImageSheet(style.imageSheet, style.sheetInfo);
    options.sheet = sheet;
    options.defaultIndex = info->getFrameIndex(style.defaultImage);
    options.overIndex = info->getFrameIndex(style.overImage);
    checkIn(options.defaultIndex.has_value(), "KWStyle", "getButtonParamsForStyle",
            "cant find image " + style.defaultImage);
    const Size size = imageFromImageSheetSize(info, style.defaultImage);
    options.width = size.width;
    options.height = size.height;
}

ButtonShape rectangleOutlinedIn(const std::optional<Color>& color) {
    ButtonShape shape = {.shape = "roundedRect", .strokeWidth = kOutlineWidth};
    // Without a colour in the style, the shape keeps its own default stroke.
    if (color) shape.strokeColor = PerState<Color>{*color};
    return shape;
}

/// In the words of today's push button, with what a button and a state both take from their call.
ButtonOptions currentOptions(const PushButtonOptions& look, const ButtonParams& params) {
    // The pressed tint does not follow the resting one. A red rectangle without an `overColor`
    // turns grey under the finger, and a red-tinted atlas button turns untinted.
    const Color pressed = look.overColor.value_or(look.sheet ? kUntinted : kPressedRectangle);
    ButtonOptions options = {
        .id = params.id,
        .label = params.label,
        .width = look.width,
        .height = look.height,
        .sheet = look.sheet,
        .defaultFrame = look.defaultIndex,
        .overFrame = look.overIndex,
        .tint = PerState<Color>{look.defaultColor.value_or(kUntinted), pressed},
        .font = look.font,
        .fontSize = look.fontSize,
        .labelColor = look.labelColor,
        .labelXOffset = look.xOffset,
        .labelYOffset = look.yOffset,
        .labelWidth = params.labelWidth,
        .labelHeight = params.labelHeight,
        .emboss = look.emboss,
        .onPress = params.onPress,
        .onRelease = params.onRelease,
        .onDrag = params.onDrag,
        .onEvent = params.onEvent};
    // An atlas button gets no shape, so a `strokeColor` in its style has no effect.
    if (!look.sheet) options.shape = rectangleOutlinedIn(look.strokeColor);
    return options;
}

}  // namespace

PushButtonOptions KWStyleV1::getButtonParamsForStyle(const StyleRef<ButtonStyle>& styleOrIndex,
                                                     const StyleSheetRef& styleSheet) {
    // The style goes in as given, without `orFirst`, so this method does not fall back on style 1.
    // The builders apply that fallback before they call it.
    const auto style = getStyle(styleOrIndex, styleSheet, kButtons, "getButtonParamsForStyle");
    PushButtonOptions options = {.width = style->width,
                                 .height = style->height,
                                 .defaultColor = style->defaultColor,
                                 .overColor = style->overColor,
                                 .strokeColor = style->strokeColor,
                                 .font = style->font,
                                 .fontSize = style->fontSize,
                                 .labelColor = style->labelColor,
                                 .labelReferencePoint = style->labelReferencePoint,
                                 .xOffset = style->xOffset,
                                 .yOffset = style->yOffset,
                                 .emboss = style->emboss};
    // Comes after the style's fields have been copied, so that the size of the frame can replace
    // the style's. With only one half of the atlas given, the sheet stays null and the button
    // becomes a rectangle.
    if (isGiven(style->imageSheet) && isGiven(style->sheetInfo)) findFrames(*style, options);
    return options;
}

Ref<Button> KWStyleV1::newButton(const ButtonParams& params) {
    const auto look = getButtonParamsForStyle(orFirst(params.style), params.styleSheet);
    ButtonOptions options = currentOptions(look, params);
    // Added here and not in `currentOptions`, which also serves the states of a state button,
    // where this callback is ignored.
    options.onReleaseOutside = params.onReleaseOutside;

    auto button = widget::newButton(options);
    button->setPosition(params.x, params.y);
    // The options do not carry the reference point of the look, so it is applied to the label of
    // the finished button.
    button->label()->setAnchor(look.labelReferencePoint.value_or(ReferencePoint::Center));
    return button;
}

Ref<StateButton> KWStyleV1::newStateButton(const StateButtonParams& params) {
    StateButtonOptions options = {.initialState = params.initialState};
    for (const ButtonParams& state : params.states) {
        // Each state brings its own style and sheet, so one button can mix atlas frames and
        // rectangles. The label's reference point in the look is not passed on for a state.
        const auto look = getButtonParamsForStyle(orFirst(state.style), state.styleSheet);
        options.states.push_back({state.state, currentOptions(look, state)});
    }
    auto button = KWStateButton::newButton(options);
    button->setPosition(params.x, params.y);
    return button;
}

}  // namespace kw::old
