/*
 * Assembles borders and boxes from styled pieces laid out around a group's own centre, which is
 * then moved to the requested position. `newBox` puts a background inside its insets and a border
 * over the full size. `assembleBorder` hands each piece present in the style to an edge or corner
 * builder, which creates it through `newPiece` and places it with `flush`. Because y grows
 * downwards, top and left are both the negative side.
 */
#include <cmath>

#include "kwlibrary/ui/KWStyle.h"
#include "kwlibrary/ui/StyleResolution.h"

namespace kw::KWStyle {
namespace {

using namespace internal;

/// Which side of the rectangle a piece lies against on one axis, as the sign of its coordinate.
enum Side { kBefore = -1, kAfter = 1 };

// After a quarter turn the image's own x axis runs along the screen's y axis, so the two scales
// swap: at 90 degrees, a piece width of 200 over bounds 20 wide sets `yScale` to 10. Comparing
// with `!= 0` also catches -90, where the remainder is -1. The scales are assigned, not
// multiplied, so the image must come in unscaled.
void stretchAlongScreenAxes(Node& image, const BorderPiece& piece) {
    const bool isTurned = std::lround(image.rotation / 90) % 2 != 0;
    const Bounds bounds = image.contentBounds();
    if (piece.width) (isTurned ? image.yScale : image.xScale) = *piece.width / bounds.width();
    if (piece.height) (isTurned ? image.xScale : image.yScale) = *piece.height / bounds.height();
}

Ref<Node> newPiece(const BorderPiece& piece, PieceStretcher stretch) {
    auto node = explained("ERROR : KWStyle : newBorder - cant find border image", [&] {
        // Tiling takes precedence: a tiled piece covers its lengths by repetition and is never
        // stretched.
        if (piece.tiled) {
            return Ref<Node>(newTiledImage({.image = piece.image,
                                            .width = piece.width.value_or(0),
                                            .height = piece.height.value_or(0),
                                            .tiling = piece.tiling}));
        }
        auto image = newImage(piece.image);
        if (piece.scaled) stretch(*image, piece);
        return image;
    });
    // Multiplied onto the current scale, so that a stretch made above is kept; a negative factor
    // mirrors the piece.
    node->setScale(node->xScale * piece.xScale, node->yScale * piece.yScale);
    return node;
}

/// The centre of something `extent` long that lies `inset` inside one side of a span.
double flush(Side side, double span, double extent, double inset = 0) {
    // With a span of 200, an extent of 20 and an inset of 5 the distance is 90 - 5 = 85. On the
    // negative side the piece then covers -95 to -75, 5 inside the border at -100.
    return static_cast<int>(side) * ((span - extent) / 2 - inset);
}

/// An edge starts at its first inset, else ends at its second, else is centred.
double alongEdge(double span, double length, double insetBefore, double insetAfter) {
    // An inset of 0 counts as not given, and the first wins when both are set. With a span of 200,
    // insets of 30 and 20 and the derived length 150, the centre is 5 and the edge runs from -70
    // to 80, which honours both.
    if (insetBefore != 0) return flush(kBefore, span, length, insetBefore);
    if (insetAfter != 0) return flush(kAfter, span, length, insetAfter);
    return 0;
}

// `piece` is a copy, so the missing width can be filled in without changing the style. That has to
// happen before `newPiece`, which tiles or stretches to it. Across the edge the finished node is
// measured, since scaling may have changed its height.
Ref<Node> newHorizontalEdge(BorderPiece piece, Size size, PieceStretcher stretch, Side side) {
    if (!piece.width) piece.width = size.width - piece.insetLeft - piece.insetRight;
    auto edge = newPiece(piece, stretch);
    edge->setPosition(alongEdge(size.width, *piece.width, piece.insetLeft, piece.insetRight),
                      flush(side, size.height, edge->contentHeight()));
    return edge;
}

Ref<Node> newVerticalEdge(BorderPiece piece, Size size, PieceStretcher stretch, Side side) {
    if (!piece.height) piece.height = size.height - piece.insetTop - piece.insetBottom;
    auto edge = newPiece(piece, stretch);
    edge->setPosition(flush(side, size.width, edge->contentWidth()),
                      alongEdge(size.height, *piece.height, piece.insetTop, piece.insetBottom));
    return edge;
}

// On each axis only the inset of the corner's own side counts. Missing lengths are not derived, so
// the corner keeps the size its image and scales give it.
Ref<Node> newCorner(const BorderPiece& piece, Size size, PieceStretcher stretch, Side xSide,
                    Side ySide) {
    auto corner = newPiece(piece, stretch);
    corner->setPosition(flush(xSide, size.width, corner->contentWidth(),
                              xSide == kBefore ? piece.insetLeft : piece.insetRight),
                        flush(ySide, size.height, corner->contentHeight(),
                              ySide == kBefore ? piece.insetTop : piece.insetBottom));
    return corner;
}

// A background style wins over a plain colour. The result is null when the style has neither, and
// may be null from `newBackground`, so the caller has to check.
Ref<Node> newBoxBackground(const BoxStyle& style, Size size) {
    if (style.background) {
        return newBackground(
            {.style = style.background, .width = size.width, .height = size.height});
    }
    if (!style.color) return nullptr;
    return make<Rect>({.width = size.width, .height = size.height, .fill = *style.color});
}

}  // namespace

Ref<Group> internal::assembleBorder(const BorderStyle& style, Size size, PieceStretcher stretch) {
    auto border = make<Group>();
    // The invisible rectangle gives the group its full size even if pieces are absent or do not
    // reach the sides.
    border->add<Rect>({.width = size.width, .height = size.height})->isVisible = false;

    // `sides` carries one side for an edge and two for a corner, x before y: the top right corner
    // is `kAfter`, `kBefore`.
    const auto add = [&](const std::optional<BorderPiece>& piece, auto newNode, auto... sides) {
        if (piece) border->insert(newNode(*piece, size, stretch, sides...));
    };
    add(style.topBorder, newHorizontalEdge, kBefore);
    add(style.bottomBorder, newHorizontalEdge, kAfter);
    add(style.leftBorder, newVerticalEdge, kBefore);
    add(style.rightBorder, newVerticalEdge, kAfter);
    add(style.topLeftCorner, newCorner, kBefore, kBefore);
    add(style.topRightCorner, newCorner, kAfter, kBefore);
    add(style.bottomRightCorner, newCorner, kAfter, kAfter);
    add(style.bottomLeftCorner, newCorner, kBefore, kAfter);
    return border;
}

Ref<Group> newBorder(const BorderParams& params) {
    auto border = assembleBorder(*styleOf(params, kBorder, "newBorder"),
                                 {params.width, params.height}, stretchAlongScreenAxes);
    border->setPosition(params.x, params.y);
    return border;
}

Ref<Box> newBox(const BoxParams& params) {
    const auto style = styleOf(params, kBox, "newBox");
    const Inset& inset = style->inset;
    auto box = make<Box>();
    // With a width of 300 and insets of 10 left and 30 right, the background is 260 wide and
    // centred at (10 - 30) / 2 = -10. It covers -140 to 120, leaving 10 and 30 free.
    box->background = newBoxBackground(*style, {params.width - inset.left - inset.right,
                                                params.height - inset.top - inset.bottom});
    if (box->background) {
        box->insert(box->background)
            ->setPosition((inset.left - inset.right) / 2, (inset.top - inset.bottom) / 2);
    }
    if (style->border) {
        // The position must be given as 0, because the default is the centre of the screen and the
        // border lies in the box's own coordinates.
        box->border = box->insert(newBorder({.style = style->border,
                                             .x = 0,
                                             .y = 0,
                                             .width = params.width,
                                             .height = params.height}));
    }
    box->setPosition(params.x, params.y);
    return box;
}

}  // namespace kw::KWStyle
