#pragma once

#include <optional>

#include "platform/scene/Image.h"

namespace kw {

/// One frame of an atlas. For a trimmed frame its size and content bounds are those of the
/// untrimmed picture, so that a layout does not depend on how tightly the atlas was packed.
class FrameImage : public Image {
public:
    /// With `isPlain` a trimmed frame too is measured by what is drawn.
    FrameImage(Ref<ImageSheet> sheet, int frameNumber, const SheetFrame& frame, bool isPlain);

    /// Absent for an untrimmed frame.
    const std::optional<double> sourceX, sourceY, sourceWidth, sourceHeight;

    double width() const override;
    double height() const override;
    /// On a trimmed frame these warn, and stretch only what is drawn.
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// The size of what is drawn.
    double trimWidth() const { return Image::width(); }
    double trimHeight() const { return Image::height(); }

    /// For a trimmed frame, the groups above it move this box but do not scale or turn it.
    Bounds contentBounds() const override;

private:
    const bool isMeasuredUntrimmed_;
};

}  // namespace kw
