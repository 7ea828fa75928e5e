#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/ui/KWStateButton.h"
#include "kwlibrary/ui/StyledNodes.h"
#include "kwlibrary/ui/Styles.h"

/// The style engine: texts, pictures, boxes and buttons made from styles. Lists and other views are
/// in `KWStyleViews.h`, headers and gauges in `KWStylePanels.h`, whole sheets in `StyleSheet.h`.
///
///     insert(KWStyle::newButton({.id = "btBack",
///                                .style = GeneralStylesheet::Back,
///                                .x = screenLeft() + 30,
///                                .onRelease = whileAlive(&ContentSettings::leave)}));
///
/// What a factory returns is in no group yet. A call without a `style` gets style 1 of the sheet,
/// and a style that cannot be found or drawn throws.
namespace kw::KWStyle {

struct TextParams {
    std::string label;
    StyleRef<TextStyle> style;
    /// A counting text shows this number through this pattern, in place of `label`.
    double value = 0;
    std::string stringFormat = "%d";

    double x = 0, y = 0;
    double anchorX = 0.5, anchorY = 0.5;
    /// Wins over the anchors.
    std::optional<ReferencePoint> referencePoint;
    /// The box to wrap in; 0 leaves that side to the text.
    double width = 0, height = 0;
    TextAlign align = TextAlign::Left;
    /// From one line to the next, in a line-spaced text.
    double lineSpacing = 20;

    /// These two win over the style's.
    StyleRef<TextStyle> shadowStyle;
    ShadowOffset shadowOffset;
    StyleSheetRef styleSheet;
};

/// A shadow whose id the sheet lacks is left out, with a warning.
Ref<Label> newText(const TextParams& params = {});
Ref<Label> newMultilineText(const TextParams& params = {});
/// Never has a shadow, and ignores `align`.
Ref<Label> newAlignedText(const TextParams& params = {});
Ref<UpdatableText> newUpdatableText(const TextParams& params = {});
Ref<LineSpacedText> newLineSpacedText(const TextParams& params = {});

/// The frame wins when the spec names both a frame and a size.
Ref<Node> newImage(const ImageSpec& spec);
/// The spec's own size, else its frame's untrimmed size.
std::optional<Size> getImageSize(const ImageSpec& spec);

struct StateImageParams {
    ImageSheetSource imageSheet;
    SheetInfoSource sheetInfo;
    /// The frame's name for each state.
    std::map<Value, std::string> states;
    Value initialState;
};
Ref<StateImage> newStateImage(const StateImageParams& params);

struct GradientParams {
    /// Absent: from white up to clear.
    StyleRef<GradientStyle> style;
    double width = screenWidth(), height = screenHeight();
    StyleSheetRef styleSheet;
};
Ref<Rect> newGradient(const GradientParams& params = {});

struct BackgroundParams {
    StyleRef<BackgroundStyle> style;
    /// These win over the style's.
    std::optional<double> width, height;
    StyleSheetRef styleSheet;
};
/// The caller places it. Null when the style has neither a picture nor a colour with a size.
Ref<Node> newBackground(const BackgroundParams& params = {});
/// Scaled to cover the screen. A file comes centred on the screen, a frame at (0, 0).
Ref<Node> newBackgroundImage(const ImageSpec& spec);

struct TiledImageParams {
    ImageSpec image;
    /// The lengths to cover.
    double width = 0, height = 0;
    Tiling tiling;
};
Ref<TiledImage> newTiledImage(const TiledImageParams& params = {});

struct TiledSpriteParams {
    Ref<ImageSheet> imageSheet;
    std::vector<SpriteSequence> sequenceData;
    /// Selected but not played. Empty: the first.
    std::string sequenceName;
    double width = 0, height = 0;
    double tileOffsetX = 0, tileOffsetY = 0;
};
Ref<TiledSprite> newTiledSprite(const TiledSpriteParams& params);

/// A rectangle by its centre: the whole screen, unless the call says otherwise.
template <class Style>
struct FrameParams {
    StyleRef<Style> style;
    double x = centerX(), y = centerY();
    double width = screenWidth(), height = screenHeight();
    StyleSheetRef styleSheet;
};
using BorderParams = FrameParams<BorderStyle>;
using BoxParams = FrameParams<BoxStyle>;

/// Its bounds are the whole rectangle, whichever pieces it has.
Ref<Group> newBorder(const BorderParams& params = {});
Ref<Box> newBox(const BoxParams& params = {});

struct ButtonParams {
    /// In a state button, the flag or text that names this state.
    Value state;
    std::string id = "bt";
    StyleRef<ButtonStyle> style;
    std::string label;

    /// The states of a state button ignore these four.
    double x = 0, y = 0;
    std::optional<double> width, height;

    /// These win over the style's, except in a state button.
    std::optional<double> labelWidth, labelHeight;
    std::optional<TextAlign> labelAlign;

    std::optional<PerState<ExtraContent>> extraContent;
    ButtonCallback onPress, onRelease, onDrag, onEvent;
    StyleSheetRef styleSheet;
};
Ref<Button> newButton(const ButtonParams& params = {});

struct StateButtonParams {
    std::vector<ButtonParams> states;
    /// An index from 1, or a state's name.
    Value initialState = 1;
    double x = 0, y = 0;
};
Ref<StateButton> newStateButton(const StateButtonParams& params);

/// The push button's options for a style, with its frames looked up. The style must be named.
ButtonOptions getButtonParamsForStyle(const StyleRef<ButtonStyle>& style,
                                      const StyleSheetRef& styleSheet = {});

}  // namespace kw::KWStyle
