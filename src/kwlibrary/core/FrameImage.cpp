/*
 * Reports a trimmed atlas frame at the size of its untrimmed picture while drawing only the
 * trimmed part. The constructor settles once which measure applies, and the size getters, the
 * setters and the content bounds branch on that choice. The base class keeps the drawn size
 * throughout.
 */
#include "kwlibrary/core/FrameImage.h"

#include "platform/base/Console.h"

namespace kw {

namespace {

void warnOfResizing(std::string_view property) {
    print("WARNING: Setting ", property, " on a trimmed image.");
}

}  // namespace

FrameImage::FrameImage(Ref<ImageSheet> sheet, int frameNumber, const SheetFrame& frame,
                       bool isPlain)
    : Image(std::move(sheet), frameNumber),
      sourceX(frame.sourceX),
      sourceY(frame.sourceY),
      sourceWidth(frame.sourceWidth),
      sourceHeight(frame.sourceHeight),
      isMeasuredUntrimmed_(frame.isTrimmed() && !isPlain) {
    // Sized through the base class, because the overriding setters would warn of resizing a
    // trimmed frame here.
    Image::setWidth(frame.width);
    Image::setHeight(frame.height);
}

double FrameImage::width() const {
    return isMeasuredUntrimmed_ && sourceWidth ? *sourceWidth : trimWidth();
}

double FrameImage::height() const {
    return isMeasuredUntrimmed_ && sourceHeight ? *sourceHeight : trimHeight();
}

void FrameImage::setWidth(double width) {
    if (isMeasuredUntrimmed_ && sourceWidth) warnOfResizing("width");
    Image::setWidth(width);
}

void FrameImage::setHeight(double height) {
    if (isMeasuredUntrimmed_ && sourceHeight) warnOfResizing("height");
    Image::setHeight(height);
}

Bounds FrameImage::contentBounds() const {
    if (!isMeasuredUntrimmed_) return Image::contentBounds();
    // With an anchor of 0.5 and an untrimmed width of 100 the box runs from -50 to 50, however
    // much was trimmed away.
    const Bounds box = {-anchorX * width(), -anchorY * height(), (1 - anchorX) * width(),
                        (1 - anchorY) * height()};
    return Transform::placing(localToContent({}), rotation, {xScale, yScale}).apply(box);
}

}  // namespace kw
