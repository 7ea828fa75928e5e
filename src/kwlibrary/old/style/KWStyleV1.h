#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/ui/StyleResolution.h"

namespace kw::old {

struct TextParams {
    std::string label;
    StyleRef<TextStyle> style;
    /// A counting text shows this number through this pattern, in place of `label`.
    double value = 0;
    std::string stringFormat = "%d";

    double x = 0, y = 0;
    ReferencePoint referencePoint = ReferencePoint::Center;
    /// The box to wrap in; 0 leaves that side to the text.
    double width = 0, height = 0;
    /// Heeded only by `newText`, and only without a shadow.
    TextAlign align = TextAlign::Left;

    /// These two win over the style's.
    StyleRef<TextStyle> shadowStyle;
    ShadowOffset shadowOffset;
    StyleSheetRef styleSheet;
};

/// What a button style comes to once its frames have been looked up.
struct PushButtonOptions {
    /// Without a sheet the button is a rounded rectangle.
    Ref<ImageSheet> sheet;
    std::optional<int> defaultIndex, overIndex;
    std::optional<double> width, height;
    /// The tints at rest and while pressed, and the outline of the rectangle.
    std::optional<Color> defaultColor, overColor, strokeColor;

    std::string font;
    double fontSize = kDefaultFontSize;
    PerState<Color> labelColor = kDefaultLabelColor;
    /// The point of the label that lies at the offsets from the button's centre. Absent: its
    /// centre.
    std::optional<ReferencePoint> labelReferencePoint;
    double xOffset = 0, yOffset = 0;
    bool emboss = false;
};

struct ButtonParams {
    /// In a state button, the flag or text that names this state.
    Value state;
    std::string id = "bt";
    StyleRef<ButtonStyle> style;
    std::string label;
    /// The states of a state button ignore these, and `onReleaseOutside`.
    double x = centerX(), y = centerY();
    std::optional<double> labelWidth, labelHeight;
    ButtonCallback onPress, onRelease, onReleaseOutside, onDrag, onEvent;
    StyleSheetRef styleSheet;
};

struct StateButtonParams {
    std::vector<ButtonParams> states;
    /// An index from 1, or a state's name.
    Value initialState = 1;
    double x = 0, y = 0;
};

struct ScrollViewParams {
    StyleRef<ScrollViewStyle> style;
    double left = screenLeft(), top = screenTop();
    double width = screenWidth(), height = screenHeight();
    /// The rest, but for the background and the mask, which are always the style's.
    ScrollViewOptions options;
    StyleSheetRef styleSheet;
};

struct TableViewParams {
    StyleRef<TableViewStyle> style;
    /// The focus centre.
    double x = centerX(), y = centerY();
    int numItems = 0;
    KWScrollList::ItemCallback itemCallback;
    int initialFocus = 1;
    bool disableFocus = false;
    /// The rest, but for the gaps, the borders and the mask, which are always the style's.
    ScrollListParams options;
    StyleSheetRef styleSheet;
};

/// The first version of the style engine. It reads the same sheets as `KWStyle`, but has a default
/// sheet of its own, and places by reference points: points of the bounding box, for groups too.
///
/// It passes over whatever styles have gained since: turned, mirrored and rescaled pictures, text
/// boxes in headers, and every button look but two frames of an atlas. A call without a `style`
/// gets style 1, and every call needs a sheet that has the kind, even for a style given as a
/// record.
class KWStyleV1 : public Service<KWStyleV1> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.old.KWStyle-v1";

    /// Takes a sheet or its module path. When that is no sheet it throws, and the default stays.
    void configureDefaultStyleSheet(const StyleSheetRef& pathOrTable);
    /// The configured sheet; else the game's, which then counts as configured; else null.
    Ref<const StyleSheet> defaultStyleSheet();

    /// A shadow whose id the sheet lacks is left out, with a warning.
    Ref<Label> newText(const TextParams& params = {});
    Ref<Label> newMultilineText(const TextParams& params = {});
    /// Never has a shadow.
    Ref<Label> newAlignedText(const TextParams& params = {});
    Ref<UpdatableText> newUpdatableText(const TextParams& params = {});

    static std::optional<Size> getImageSize(const ImageSpec& spec);
    /// Null for a spec that names neither an atlas nor a size.
    static Ref<Node> newImage(const ImageSpec& spec);
    static Ref<Node> newBackgroundImage(const ImageSpec& spec);
    static Ref<TiledImage> newTiledImage(const KWStyle::TiledImageParams& params = {});
    static Ref<TiledSprite> newTiledSprite(const KWStyle::TiledSpriteParams& params);
    static Ref<StateImage> newStateImage(const KWStyle::StateImageParams& params);
    /// A gradient, like a background of one colour, comes with its top-left corner at (0, 0).
    Ref<Rect> newGradient(const KWStyle::GradientParams& params = {});
    /// Null when the style has neither a picture nor a colour with a size.
    Ref<Node> newBackground(const KWStyle::BackgroundParams& params = {});

    /// The style must be named.
    PushButtonOptions getButtonParamsForStyle(const StyleRef<ButtonStyle>& styleOrIndex,
                                              const StyleSheetRef& styleSheet = {});
    Ref<Button> newButton(const ButtonParams& params = {});
    Ref<StateButton> newStateButton(const StateButtonParams& params = {});

    // The styles that these name in turn are looked up in the default sheet.
    Ref<Header> newHeader(const KWStyle::HeaderParams& params = {});
    /// Placed by the centre of its background, however far the text reaches.
    Ref<Holder> newHolder(const KWStyle::HolderParams& params = {});
    Ref<Group> newBorder(const KWStyle::BorderParams& params = {});
    /// Throws when the style gives it no background.
    Ref<Box> newBox(const KWStyle::BoxParams& params = {});
    /// The bar is busy until the next frame, which shows its initial percentage.
    Ref<LevelBar> newLevelBar(const KWStyle::LevelBarParams& params = {});
    Ref<PageMarker> newPageMarker(const KWStyle::PageMarkerParams& params = {});

    Ref<ScrollView> newScrollView(const ScrollViewParams& params = {});
    /// Null for a style without an orientation.
    Ref<ScrollList> newTableView(const TableViewParams& params);
    /// The style must be named.
    Ref<const CellStyle> getCellStyle(const StyleRef<CellStyle>& styleOrIndex,
                                      const StyleSheetRef& styleSheet = {});
    Ref<KWParallax> newParallax(const KWStyle::StyledParallaxParams& params = {});

private:
    template <class Style>
    using Kind = KWStyle::internal::Kind<Style>;

    void load() override;

    template <class Style>
    Ref<const Style> getStyle(const StyleRef<Style>& style, StyleSheetRef styleSheet,
                              Kind<Style> kind, std::string_view functionName,
                              bool allowNilStyle = false) {
        if (std::holds_alternative<std::monostate>(styleSheet)) {
            const auto sheet = defaultStyleSheet();
            if (!sheet || !(*sheet.*kind.table)) reportDefaultSheetWithout(kind.name);
            styleSheet = sheet;
        }
        return KWStyle::internal::getStyle(style, styleSheet, kind, functionName, allowNilStyle);
    }

    template <class Style>
    Style styleOf(const auto& params, Kind<Style> kind, std::string_view functionName) {
        return *getStyle(KWStyle::internal::orFirst(params.style), params.styleSheet, kind,
                         functionName);
    }

    [[noreturn]] void reportDefaultSheetWithout(std::string_view kind) const;

    // These give styles that name no other by its id, so that the current engine can draw them
    // without turning to its own default sheet.
    TextStyle resolveText(const TextParams& params, std::string_view functionName);
    BackgroundStyle resolveBackground(const KWStyle::BackgroundParams& params);

    Ref<const StyleSheet> defaultSheet_;
};

}  // namespace kw::old
