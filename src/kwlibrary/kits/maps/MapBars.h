#pragma once

#include <optional>
#include <string>

#include "kwlibrary/core/Rgb255.h"
#include "platform/scene/Group.h"

namespace kw {

/// A picture file at a size. The offsets move a track; an arrow ignores them.
struct BarImage {
    std::string file;
    double width = 0;
    double height = 0;
    double xOffset = 0;
    double yOffset = 0;
};

struct BarParams {
    double width = 10;  ///< The thickness of the sliders and of drawn tracks.
    Rgb255 customSliderRGB = {75, 75, 75};
    double xOffset = 0;  ///< Moves a drawn side track to the right.
    double yOffset = 0;  ///< Moves a drawn bottom track down.
    /// The indicators fade out while the map is still. Only `KWMapScroll` does this.
    bool fade = false;
    std::optional<BarImage> customArrow;  ///< Centred on each slider.
    /// Pictures in place of the drawn tracks.
    std::optional<BarImage> bottomBarBG;
    std::optional<BarImage> sideBarBG;
};

/// The scroll indicators of a map: a track below the view and one to its right, each with a slider
/// that shows which part of the map is in view. All in content units.
class MapBars : public Group {
public:
    MapBars(BarParams params, const Bounds& view, const Bounds& map);

    Ref<Node> bottomBar, sideBar;
    Ref<Node> bottomSlider, sideSlider;
    /// Null without a `customArrow`.
    Ref<Node> bottomArrow, sideArrow;

    /// Replaces both sliders with ones that suit a map with these bounds.
    void makeSliders(const Bounds& map);
    /// Follows a shift of the map.
    void moveSliders(Vec2 shift, const Bounds& map);

    void setTracksVisible(bool isShown);
    void setSlidersVisible(bool isShown);
    void setArrowsVisible(bool isShown);

private:
    Ref<Node> addBar(Vec2 center, Size size, Color fill);
    Ref<Node> addPicture(const BarImage& image, Vec2 center);
    Ref<Node> addBottomTrack();
    Ref<Node> addSideTrack();
    void placeArrows();

    const BarParams params_;
    const Bounds view_;
};

}  // namespace kw
