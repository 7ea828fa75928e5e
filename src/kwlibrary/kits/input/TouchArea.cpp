/*
 * Makes rectangles that stay undrawn yet receive touches, because hit testing is switched on
 * separately from visibility.
 */
#include "kwlibrary/kits/input/TouchArea.h"

namespace kw {

Ref<Rect> newTouchArea(Vec2 center, Size size) {
    const auto area =
        make<Rect>({.x = center.x, .y = center.y, .width = size.width, .height = size.height});
    area->isVisible = false;
    area->isHitTestable = true;
    return area;
}

Ref<Rect> newTouchArea(const Bounds& area) {
    return newTouchArea(area.center(), {area.width(), area.height()});
}

}  // namespace kw
