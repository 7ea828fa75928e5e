/*
 * Measures the visible screen once, when the module loads, and keeps the result in metrics_. The
 * free functions read it through shared(), so the first call to one of them may load the module
 * and thereby change the viewport's content size.
 */
#include "kwlibrary/core/KWScreenDimensions.h"

#include "platform/system/Device.h"
#include "platform/system/Viewport.h"

namespace kw {

namespace {

/// The first Kindle Fire keeps a bar of its own along the bottom edge.
constexpr double kKindleBarHeight = 10;

const ScreenMetrics& metrics() {
    return KWScreenDimensions::shared().metrics();
}

}  // namespace

void KWScreenDimensions::load() {
    // The origin, centre and old size are all read before contentSize is overwritten below.
    const Vec2 origin = viewport().screenOrigin();
    const Vec2 center = viewport().contentCenter();
    oldContentSize_ = viewport().contentSize;
    // A negative origin means that the screen reaches beyond the content area on both sides. With
    // a content width of 320 and an origin x of -20, the visible width is 360, and the edges lie
    // at -20 and 340.
    const Size visible = {oldContentSize_.width - 2 * origin.x,
                          oldContentSize_.height - 2 * origin.y};
    viewport().contentSize = visible;

    // The bar takes its height off the bottom edge only, so the centre moves up by half of it, 5
    // units.
    const double bar = device().profile().model == "Kindle Fire" ? kKindleBarHeight : 0;
    metrics_ = {.centerX = center.x,
                .centerY = center.y - bar / 2,
                .screenX = origin.x,
                .screenY = origin.y,
                .screenWidth = visible.width,
                .screenHeight = visible.height - bar,
                .screenLeft = origin.x,
                .screenRight = origin.x + visible.width,
                .screenTop = origin.y,
                .screenBottom = origin.y + visible.height - bar};
}

double centerX() {
    return metrics().centerX;
}

double centerY() {
    return metrics().centerY;
}

double screenX() {
    return metrics().screenX;
}

double screenY() {
    return metrics().screenY;
}

double screenWidth() {
    return metrics().screenWidth;
}

double screenHeight() {
    return metrics().screenHeight;
}

double screenLeft() {
    return metrics().screenLeft;
}

double screenRight() {
    return metrics().screenRight;
}

double screenTop() {
    return metrics().screenTop;
}

double screenBottom() {
    return metrics().screenBottom;
}

}  // namespace kw
