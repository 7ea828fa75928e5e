#pragma once

#include <optional>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"
#include "platform/render/Pixels.h"

namespace kw {

class Texture;

/// A picture that decides how much of a node shows. Made by `newMask`; nodes may share one.
class Mask {
public:
    explicit Mask(Ref<Texture> texture) : texture_(std::move(texture)) {}

    const Texture& texture() const { return *texture_; }
    /// In content units.
    Size size() const;
    /// Whether anything shows at a point, which is measured from the mask's centre.
    bool isOpenAt(Vec2 point) const;

private:
    void readOpenings() const;

    Ref<Texture> texture_;
    // Read at the first touch, a bit to a pixel.
    mutable std::optional<PixelSize> pixelSize_;
    mutable std::vector<bool> openings_;
};

}  // namespace kw
