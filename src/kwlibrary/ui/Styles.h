#pragma once

#include <functional>
#include <optional>
#include <string>

#include "kwlibrary/core/KWImageSheets.h"
#include "kwlibrary/ui/KWText.h"
#include "kwlibrary/ui/StyleRef.h"
#include "kwlibrary/widgetLibrary/ButtonOptions.h"
#include "platform/scene/Shapes.h"

namespace kw {

/// Names one picture: a frame of an atlas, a file with its size, or a function that makes it.
struct ImageSpec {
    /// The frame's name, or the file's path.
    std::string name;
    ImageSheetSource imageSheet;
    SheetInfoSource sheetInfo;
    std::optional<double> width, height;

    std::optional<Color> color;  ///< A tint.
    double rotation = 0;
    /// A trimmed frame reports the size of what is drawn, not of its untrimmed picture.
    bool useVeltoMetatable = false;

    /// Makes the node, in place of all of the above.
    std::function<Ref<Node>()> builder;
};

struct TextStyle {
    std::string font = kSystemFont;
    double size = kDefaultFontSize;
    Color color;
    /// Gives the shadow its font, size and colour.
    StyleRef<TextStyle> shadowStyle;
    ShadowOffset shadowOffset;
};

struct GradientStyle {
    Color initialColor = {1, 1, 1, 1};
    Color finalColor = {0, 0, 0, 0};
    GradientDirection orientation = GradientDirection::Up;
};

/// How a tile repeats. It does so along each axis that has a length or a count.
struct Tiling {
    /// The gap after each tile; a negative one overlaps them.
    double tileOffsetX = 0, tileOffsetY = 0;
    /// The least number of tiles.
    int horizontalTiles = 0, verticalTiles = 0;
    /// Flips every second tile of a line, and every second line.
    bool mirrorHorizontally = false, mirrorVertically = false;
    /// Keeps the tiles' own size, where they would be squeezed to end exactly at the length.
    bool constrainScale = false;
};

/// A tiled picture, a picture or a coloured rectangle: the first of these that it describes.
struct BackgroundStyle {
    std::optional<ImageSpec> image;
    bool tiled = false;
    /// Its `constrainScale` also keeps an untiled picture from being scaled to cover the screen.
    Tiling tiling;
    std::optional<Color> color;
    std::optional<double> width, height;
};

struct BorderPiece {
    ImageSpec image;
    /// Fills the edge's length by repeating the picture, or else by stretching it.
    bool tiled = false;
    bool scaled = false;
    Tiling tiling;
    /// An edge heeds the two insets along it, a corner the two at its sides.
    double insetTop = 0, insetRight = 0, insetBottom = 0, insetLeft = 0;
    /// An edge's length. Absent: the whole side less the insets.
    std::optional<double> width, height;
    double xScale = 1, yScale = 1;
};

/// Each piece is drawn over those before it.
struct BorderStyle {
    std::optional<BorderPiece> topBorder, bottomBorder, leftBorder, rightBorder;
    std::optional<BorderPiece> topLeftCorner, topRightCorner, bottomRightCorner, bottomLeftCorner;
};

struct Inset {
    double left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Inset all(double inset) { return {inset, inset, inset, inset}; }
};

struct BoxStyle {
    /// Wins over `color`. With neither, the box is only its border.
    StyleRef<BackgroundStyle> background;
    std::optional<Color> color;
    /// The background fills the box less this; the border frames all of it.
    Inset inset;
    StyleRef<BorderStyle> border;
};

/// A push button's look, with its frames by name. `ButtonOptions` explains the other fields.
struct ButtonStyle {
    /// Released and pressed. The button takes the untrimmed size of the first.
    std::string defaultImage, overImage;
    ImageSheetSource imageSheet;
    SheetInfoSource sheetInfo;

    std::string font = kSystemFont;
    double fontSize = kDefaultFontSize;
    PerState<Color> labelColor = kDefaultLabelColor;
    PerState<Vec2> labelScale = kDefaultLabelScale;
    double labelXOffset = 0, labelYOffset = 0;
    std::optional<double> labelWidth, labelHeight;
    /// Heeded by the states of a state button only.
    std::optional<TextAlign> labelAlign;
    bool emboss = false;
    /// For a caller that lays buttons out. They move nothing by themselves.
    double xOffset = 0, yOffset = 0;

    std::optional<double> width, height;
    /// The atlas frames of a style without the two above.
    std::optional<NineSlice<PerState<std::string>>> nineSliceImages;
    std::optional<std::string> defaultFile, overFile;
    Directory baseDir = Directory::Resource;
    std::optional<ButtonShape> shape;
    bool textOnly = false;
    bool isEnabled = true;

    /// Heeded by the first version of the engine only, which explains them.
    std::optional<Color> defaultColor, overColor, strokeColor;
    std::optional<ReferencePoint> labelReferencePoint;
};

/// An atlas's picture and descriptor, so that a stylesheet need name them only once.
struct StyleAtlas {
    ImageSheetSource imageSheet;
    SheetInfoSource sheetInfo;

    ImageSpec image(std::string name) const;
    /// `style` with these two frames of the atlas.
    ButtonStyle button(std::string defaultImage, std::string overImage,
                       ButtonStyle style = {}) const;
};

}  // namespace kw
