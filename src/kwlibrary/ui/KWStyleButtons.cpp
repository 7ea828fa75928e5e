/*
 * Turns button styles into the options that the widget buttons and state buttons are built from. A
 * style is looked up, its fields are copied into ButtonOptions and, when it has an atlas, its
 * frame names are exchanged for frame indexes; what the call itself gives is laid over that.
 * Single buttons and the states of a state button share this path, but differ in whether the call
 * or the style decides the label's size and alignment.
 */
#include "kwlibrary/ui/KWStyle.h"
#include "kwlibrary/ui/StyleResolution.h"
#include "platform/base/Format.h"

namespace kw {

// Works on its own copy of the style and overwrites only the two names and the atlas. Other
// fields, such as nineSliceImages, pass through, so an empty name here later sends findFrames to
// the nine slices.
ButtonStyle StyleAtlas::button(std::string defaultImage, std::string overImage,
                               ButtonStyle style) const {
    style.defaultImage = std::move(defaultImage);
    style.overImage = std::move(overImage);
    style.imageSheet = imageSheet;
    style.sheetInfo = sheetInfo;
    return style;
}

namespace KWStyle {
namespace {

using namespace internal;

// A missing name ends in fail, and the dereference after it relies on fail not returning.
int frameIndex(const SheetInfo& info, const std::string& name) {
    const auto index = info.getFrameIndex(name);
    if (!index) fail(concat("ERROR : KWStyle : Cant find button image frame\n", name));
    return *index;
}

// Makes eighteen lookups, two for each of the nine pieces, and the first name missing from the
// sheet ends the whole search through frameIndex.
NineSlice<PerState<int>> findSlices(const SheetInfo& info,
                                    const NineSlice<PerState<std::string>>& names) {
    const auto find = [&](const PerState<std::string>& pair) -> PerState<int> {
        return {frameIndex(info, pair.normal), frameIndex(info, pair[ButtonState::Over])};
    };
    NineSlice<PerState<int>> frames;
    frames.middle = find(names.middle);
    frames.topLeft = find(names.topLeft);
    frames.topMiddle = find(names.topMiddle);
    frames.topRight = find(names.topRight);
    frames.middleRight = find(names.middleRight);
    frames.bottomRight = find(names.bottomRight);
    frames.bottomMiddle = find(names.bottomMiddle);
    frames.bottomLeft = find(names.bottomLeft);
    frames.middleLeft = find(names.middleLeft);
    return frames;
}

// Chooses between two plain frames and nine slices. One empty name is enough to choose the slices:
// with a defaultImage but no overImage, the defaultImage is not looked up at all.
void findFrames(const ButtonStyle& style, ButtonOptions& options) {
    const auto [sheet, info] = newImageSheet(style.imageSheet, style.sheetInfo);
    options.sheet = sheet;
    if (style.defaultImage.empty() || style.overImage.empty()) {
        // Has to come before the dereference of nineSliceImages below. Slices also return early,
        // so they keep the width and height of the style.
        check(style.nineSliceImages.has_value(),
              "ERROR : KWStyle : A button style with an atlas needs two frames or nine slices");
        options.nineSliceFrames = findSlices(*info, *style.nineSliceImages);
        return;
    }
    options.defaultFrame = frameIndex(*info, style.defaultImage);
    options.overFrame = frameIndex(*info, style.overImage);
    // The default frame alone sets the button's size, replacing the width and height copied from
    // the style; the over frame's size is not consulted.
    const Size size = sheet->frame(*options.defaultFrame).untrimmedSize();
    options.width = size.width;
    options.height = size.height;
}

// Serves single buttons, states and getButtonParamsForStyle alike, so the lookup is given the same
// function name for all three.
Ref<const ButtonStyle> buttonStyle(const StyleRef<ButtonStyle>& style, const StyleSheetRef& sheet) {
    return getStyle(style, sheet, kButtons, "getButtonParamsForStyle");
}

ButtonOptions optionsFor(const ButtonStyle& style) {
    ButtonOptions options = {.width = style.width,
                             .height = style.height,
                             .defaultFile = style.defaultFile,
                             .overFile = style.overFile,
                             .baseDir = style.baseDir,
                             .shape = style.shape,
                             .textOnly = style.textOnly,
                             .font = style.font,
                             .fontSize = style.fontSize,
                             .labelColor = style.labelColor,
                             .labelScale = style.labelScale,
                             .labelXOffset = style.labelXOffset,
                             .labelYOffset = style.labelYOffset,
                             .labelWidth = style.labelWidth,
                             .labelHeight = style.labelHeight,
                             .labelAlign = style.labelAlign.value_or(TextAlign::Center),
                             .emboss = style.emboss,
                             .isEnabled = style.isEnabled};
    // Runs after the copy above because findFrames may replace the width and height. Both the
    // sheet and its info are needed; with just one of them the options keep only the file names.
    if (isGiven(style.imageSheet) && isGiven(style.sheetInfo)) findFrames(style, options);
    return options;
}

/// The style's options, with what a button and a state both take from their call.
ButtonOptions optionsFor(const ButtonStyle& style, const ButtonParams& params) {
    ButtonOptions options = optionsFor(style);
    options.id = params.id;
    options.label = params.label;
    options.extraContent = params.extraContent;
    options.onPress = params.onPress;
    options.onRelease = params.onRelease;
    options.onDrag = params.onDrag;
    options.onEvent = params.onEvent;
    return options;
}

// For a state the style comes first, and the call fills in what the style leaves unset. A
// labelWidth of 80 in the style and 100 in the call gives 80 here, but 100 in newButton. The
// call's width, height, x and y are not read.
ButtonOptions stateOptions(const ButtonParams& params) {
    const auto style = buttonStyle(orFirst(params.style), params.styleSheet);
    ButtonOptions options = optionsFor(*style, params);
    if (!style->labelWidth) options.labelWidth = params.labelWidth;
    if (!style->labelHeight) options.labelHeight = params.labelHeight;
    // Asks the style and not the options, where a missing alignment has already become Center.
    if (!style->labelAlign) options.labelAlign = params.labelAlign.value_or(TextAlign::Center);
    return options;
}

}  // namespace

ButtonOptions getButtonParamsForStyle(const StyleRef<ButtonStyle>& style,
                                      const StyleSheetRef& styleSheet) {
    return optionsFor(*buttonStyle(style, styleSheet));
}

Ref<Button> newButton(const ButtonParams& params) {
    auto options = optionsFor(*buttonStyle(orFirst(params.style), params.styleSheet), params);
    // Applied after the style and the atlas, so the call's size wins over both: a frame 64 wide
    // with a width of 100 in the call gives 100.
    if (params.width) options.width = params.width;
    if (params.height) options.height = params.height;
    if (params.labelWidth) options.labelWidth = params.labelWidth;
    if (params.labelHeight) options.labelHeight = params.labelHeight;
    // Assigned without a condition, so the style's alignment does not reach a single button: a
    // call without one gets Center.
    options.labelAlign = params.labelAlign.value_or(TextAlign::Center);
    options.x = params.x;
    options.y = params.y;
    return widget::newButton(options);
}

// Keeps the states in the order of the call. The position belongs to the button as a whole and is
// set once it is built.
Ref<StateButton> newStateButton(const StateButtonParams& params) {
    StateButtonOptions options = {.initialState = params.initialState};
    for (const ButtonParams& state : params.states) {
        options.states.push_back({state.state, stateOptions(state)});
    }
    auto button = KWStateButton::newButton(options);
    button->setPosition(params.x, params.y);
    return button;
}

}  // namespace KWStyle

}  // namespace kw
