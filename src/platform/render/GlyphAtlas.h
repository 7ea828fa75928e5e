#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/render/Font.h"

namespace kw {

/// The plan of the one texture that holds every glyph on the screen, and a patch of white for
/// shapes, so that texts and shapes are drawn together.
class GlyphAtlas {
public:
    /// A glyph is rasterised at this many positions between one pixel and the next.
    static constexpr int kPhases = 4;

    struct Entry {
        Bounds box;     ///< In pixels from the pen; empty for a blank.
        Bounds source;  ///< In shares of the atlas.
    };
    /// Pixels that the renderer has yet to copy into the texture.
    struct Patch {
        int x = 0;
        int y = 0;
        Pixels pixels;
    };

    GlyphAtlas() { clear(); }

    /// Rasterises the glyph if it is new. When there is no room it comes out blank, and the atlas
    /// counts as full.
    const Entry& find(Glyph glyph, double pixelSize, int phase);
    /// A point of opaque white, in shares of the atlas.
    Vec2 white() const;

    bool isFull() const { return isFull_; }
    /// Forgets every glyph. Frames that were built before are then void.
    void clear();
    /// Clears and doubles the side. False when it is as large as it gets.
    bool grow();

    int side() const { return side_; }
    std::vector<Patch> takePatches() { return std::exchange(patches_, {}); }

private:
    /// A row of glyphs of about one height.
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    Entry add(const GlyphBitmap& bitmap);
    /// Gives where the pixels went.
    std::optional<Bounds> place(Pixels pixels);

    int side_ = 512;
    bool isFull_ = false;
    std::vector<Shelf> shelves_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::vector<Patch> patches_;
};

}  // namespace kw
