#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Current.h"
#include "platform/base/Geometry.h"

namespace kw {

/// Image files whose name carries `suffix` have `factor` pixels to a unit, and are preferred from
/// a content scale of `minScale`.
struct ImageSuffix {
    std::string suffix;
    double minScale = 1;
    double factor = 1;
};

/// The game's wishes for the display. The content area is letterboxed and centred.
struct DisplayConfig {
    /// The content area on the unrotated device, in content units.
    double width = 320;
    double height = 480;
    /// The size at which full-screen backgrounds are designed.
    double bgWidth = 512;
    double bgHeight = 384;
    /// The most that the screens are laid out to show, on the unrotated device and never less than
    /// the content area. A display of a more extreme shape shows this much, between bands. Absent:
    /// all that the display shows.
    std::optional<Size> mostVisible;
    int fps = 60;
    std::vector<ImageSuffix> imageSuffix;
};

/// How content units lie on this display. Fixed at launch.
class Viewport : public Current<Viewport> {
public:
    /// On a display that is wider than tall, the content area is turned to match, and so is
    /// `mostVisible`.
    Viewport(const DisplayConfig& config, int pixelWidth, int pixelHeight);

    /// The content area: 480 x 320 in landscape.
    Size contentArea() const { return contentArea_; }
    Vec2 contentCenter() const { return {contentArea_.width / 2, contentArea_.height / 2}; }
    /// All that the display shows: the content area and what lies on either side of it.
    Bounds visibleArea() const { return visibleArea_; }
    /// The top-left corner of the visible area; 0 or negative.
    Vec2 screenOrigin() const { return {visibleArea_.xMin, visibleArea_.yMin}; }
    Size backgroundSize() const { return backgroundSize_; }
    /// Pixels to a content unit.
    double contentScale() const { return contentScale_; }

    /// The variants of an image file to try, best first, ending with the plain file.
    const std::vector<ImageSuffix>& imageVariants() const { return imageVariants_; }

    /// The content size as reported to the game. The content area, until somebody replaces it.
    Size contentSize;

private:
    Size contentArea_;
    Size backgroundSize_;
    Bounds visibleArea_;
    double contentScale_;
    std::vector<ImageSuffix> imageVariants_;
};

inline Viewport& viewport() {
    return Viewport::current();
}

}  // namespace kw
