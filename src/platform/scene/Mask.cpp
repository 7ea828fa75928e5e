/*
 * Creates masks and answers whether a point falls on a pixel that is not fully transparent. The
 * picture is decoded at the first test that lands inside it.
 */
#include "platform/scene/Mask.h"

#include "platform/render/Texture.h"
#include "platform/scene/Node.h"

namespace kw {

Ref<Mask> newMask(std::string_view file, Directory directory) {
    auto texture = textures().open(file, directory, TextureKind::Mask);
    return texture ? make<Mask>(std::move(texture)) : nullptr;
}

Ref<Mask> newSquareMask() {
    return make<Mask>(make<Texture>(TextureDef{.pixelSize = {1, 1}, .kind = TextureKind::Mask}));
}

Size Mask::size() const {
    return texture_->size();
}

bool Mask::isOpenAt(Vec2 point) const {
    const Vec2 share = {point.x / size().width + 0.5, point.y / size().height + 0.5};
    // On a mask 100 wide, -50 gives 0 and is inside, while 50 gives 1 and is outside. The negated
    // form also rejects the NaN that a size of zero can produce.
    if (!(share.x >= 0 && share.x < 1 && share.y >= 0 && share.y < 1)) return false;
    if (!pixelSize_) readOpenings();
    if (openings_.empty()) return false;
    const auto column = static_cast<std::size_t>(share.x * pixelSize_->width);
    const auto row = static_cast<std::size_t>(share.y * pixelSize_->height);
    return openings_[row * pixelSize_->width + column];
}

void Mask::readOpenings() const {
    const Pixels pixels = texture_->decode().value_or(Pixels{});
    // Set even when decoding fails, so it is not tried again; the mask then counts as closed
    // everywhere.
    pixelSize_ = pixels.size;
    openings_.reserve(pixels.data.size());
    for (const Rgba pixel : pixels.data) {
        openings_.push_back(pixel.a > 0);
    }
}

}  // namespace kw
