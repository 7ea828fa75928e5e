/*
 * Packs rasterised glyphs into one square texture plan and remembers where each of them went. A
 * lookup packs size, glyph and phase into a key; a new key is rasterised, bordered and put on a
 * shelf, and its pixels wait as a patch until the renderer takes them. Running out of room only
 * marks the atlas as full and stores a blank for that key, so the atlas has to be cleared or grown
 * before the glyph can appear.
 */
#include "platform/render/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace kw {

namespace {

constexpr int kLargestSide = 4096;
constexpr int kWhiteSide = 4;
/// Shelves come in heights that are multiples of this many pixels.
constexpr int kShelfStep = 8;
/// Font sizes closer than one part in this many of a pixel share their glyphs.
constexpr double kSizeSteps = 16;

/// A clear border gives a filtered glyph its soft edge and keeps its neighbours out.
Pixels withBorder(const Pixels& inner) {
    Pixels outer{.size = {inner.size.width + 2, inner.size.height + 2}};
    outer.data.resize(outer.size.area());
    for (int y = 0; y < inner.size.height; ++y) {
        std::copy_n(&inner.at(0, y), inner.size.width,
                    outer.data.begin() + (y + 1) * outer.size.width + 1);
    }
    return outer;
}

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::find(Glyph glyph, double pixelSize, int phase) {
    const auto size = static_cast<std::uint32_t>(std::lround(pixelSize * kSizeSteps));
    // The size takes the upper 32 bits, the glyph index the 16 below, then 8 each for typeface and
    // phase. A value wider than its share would run into its neighbour and mix up glyphs.
    const std::uint64_t key = std::uint64_t{size} << 32 | std::uint64_t{glyph.index} << 16 |
                              static_cast<std::uint64_t>(glyph.typeface) << 8 |
                              static_cast<std::uint64_t>(phase);
    if (const auto known = entries_.find(key); known != entries_.end()) return known->second;

    // The glyph is drawn at the rounded size, not the one asked for: 12.03 becomes 192 sixteenths,
    // so 12.0. Which of two near sizes comes first thus makes no difference.
    const double shift = static_cast<double>(phase) / kPhases;
    const Entry entry = add(fonts().rasterise(glyph, size / kSizeSteps, shift));
    // A rehash leaves references to map elements valid, so the result holds until the next clear
    // or grow.
    return entries_.emplace(key, entry).first->second;
}

Vec2 GlyphAtlas::white() const {
    // Relies on clear putting the white patch at the origin. The point is two pixels from each
    // side of it, out of reach of a filter.
    const double middle = kWhiteSide / 2.0 / side_;
    return {middle, middle};
}

void GlyphAtlas::clear() {
    isFull_ = false;
    shelves_.clear();
    entries_.clear();
    patches_.clear();
    const PixelSize size = {kWhiteSide, kWhiteSide};
    // It has to be the first thing placed, for only on empty shelves does it land at the origin.
    place({size, std::vector<Rgba>(size.area(), {255, 255, 255, 255})});
}

bool GlyphAtlas::grow() {
    if (side_ >= kLargestSide) return false;
    // Stored sources are shares of the old side, so the entries cannot outlive the doubling.
    side_ *= 2;
    clear();
    return true;
}

GlyphAtlas::Entry GlyphAtlas::add(const GlyphBitmap& bitmap) {
    if (bitmap.pixels.data.empty()) return {};
    const auto slot = place(withBorder(bitmap.pixels));
    if (!slot) {
        isFull_ = true;
        return {};
    }
    // The quad ends in the middle of the border, so that filtering never reaches beyond it.
    const Bounds inner = {slot->xMin + 0.5, slot->yMin + 0.5, slot->xMax - 0.5, slot->yMax - 0.5};
    // The border adds a pixel to each side and the quad keeps half of it: a bitmap 10 wide takes a
    // slot of 12 and a quad of 11.
    const Vec2 corner = {bitmap.left - 0.5, bitmap.top - 0.5};
    return {{corner.x, corner.y, corner.x + inner.width(), corner.y + inner.height()},
            {inner.xMin / side_, inner.yMin / side_, inner.xMax / side_, inner.yMax / side_}};
}

std::optional<Bounds> GlyphAtlas::place(Pixels pixels) {
    const PixelSize size = pixels.size;
    // Rounds up, so 8 stays 8 and 11 becomes 16.
    const int height = (size.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::find_if(shelves_.begin(), shelves_.end(), [&](const Shelf& candidate) {
        return candidate.height == height && candidate.usedWidth + size.width <= side_;
    });
    if (shelf == shelves_.end()) {
        const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        if (y + height > side_ || size.width > side_) return std::nullopt;
        // New shelves go to the end, which keeps the last one the lowest, as the line for y
        // expects.
        shelf = shelves_.insert(shelf, {.y = y, .height = height});
    }
    const double left = shelf->usedWidth;
    const double top = shelf->y;
    patches_.push_back({shelf->usedWidth, shelf->y, std::move(pixels)});
    shelf->usedWidth += size.width;
    return Bounds{left, top, left + size.width, top + size.height};
}

}  // namespace kw
