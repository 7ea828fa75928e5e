/*
 * Works out from the display's pixels and the game's wishes how content units lie on the screen,
 * and which image variants suit it. The scale is computed from the content area, so contentArea_
 * must stay declared before contentScale_.
 */
#include "platform/system/Viewport.h"

#include <algorithm>

namespace kw {

Viewport::Viewport(const DisplayConfig& config, int pixelWidth, int pixelHeight)
    : contentArea_(pixelWidth > pixelHeight ? Size{config.height, config.width}
                                            : Size{config.width, config.height}),
      backgroundSize_{config.bgWidth, config.bgHeight},
      contentScale_(std::min(pixelWidth / contentArea_.width, pixelHeight / contentArea_.height)) {
    // With 320 x 480 content on 1136 x 640 pixels, the area turns to 480 x 320 and the scale is
    // the smaller of 2.37 and 2. That shows 568 x 320 units, so the side margins are 44 and x runs
    // from -44 to 524.
    Size shown = {pixelWidth / contentScale_, pixelHeight / contentScale_};
    if (const auto& most = config.mostVisible) {
        const bool isTurned = pixelWidth > pixelHeight;
        shown.width = std::min(shown.width, isTurned ? most->height : most->width);
        shown.height = std::min(shown.height, isTurned ? most->width : most->height);
    }
    const double xMargin = std::max(0.0, shown.width - contentArea_.width) / 2;
    const double yMargin = std::max(0.0, shown.height - contentArea_.height) / 2;
    visibleArea_ = {0 - xMargin, 0 - yMargin, contentArea_.width + xMargin,
                    contentArea_.height + yMargin};
    contentSize = contentArea_;

    for (const ImageSuffix& variant : config.imageSuffix) {
        if (contentScale_ >= variant.minScale) imageVariants_.push_back(variant);
    }
    std::sort(imageVariants_.begin(), imageVariants_.end(),
              [](const auto& a, const auto& b) { return a.minScale > b.minScale; });
    // Added after the sort so that the plain file, with no suffix and a factor of 1, stays last
    // whatever the others' scales.
    imageVariants_.emplace_back();
}

}  // namespace kw
