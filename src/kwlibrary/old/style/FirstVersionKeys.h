#pragma once

#include "kwlibrary/ui/Styles.h"

namespace kw::old {

// Each of these leaves out of a record what the first version of the style engine does not read.

inline ImageSpec firstVersionOf(ImageSpec spec) {
    spec.rotation = 0;
    return spec;
}

inline Tiling firstVersionOf(Tiling tiling) {
    tiling.mirrorHorizontally = tiling.mirrorVertically = false;
    return tiling;
}

inline BorderStyle firstVersionOf(BorderStyle style) {
    for (auto* slot : {&style.topBorder, &style.bottomBorder, &style.leftBorder, &style.rightBorder,
                       &style.topLeftCorner, &style.topRightCorner, &style.bottomRightCorner,
                       &style.bottomLeftCorner}) {
        if (!*slot) continue;
        BorderPiece& piece = **slot;
        piece.image = firstVersionOf(piece.image);
        piece.tiling = firstVersionOf(piece.tiling);
        piece.xScale = piece.yScale = 1;
    }
    return style;
}

}  // namespace kw::old
