/*
 * Works out the scale and offset that fit the viewport's visible area into an output.
 */
#include "platform/scene/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "platform/system/Viewport.h"

namespace kw {

Letterbox::Letterbox(PixelSize output) {
    const Bounds visible = viewport().visibleArea();
    // The smaller ratio lets both sides fit: 320 by 480 in 640 by 1136 scales by 2 to 640 by 960,
    // with bands of 88.
    const double scale = std::min(output.width / visible.width(), output.height / visible.height());
    const Size size = {std::round(visible.width() * scale), std::round(visible.height() * scale)};
    const Vec2 corner = {std::floor((output.width - size.width) / 2),
                         std::floor((output.height - size.height) / 2)};
    area = {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    view = Transform::placing(area.center() - visible.center() * scale, 0, {scale, scale});
}

}  // namespace kw
