#pragma once

// Private to the platform's source files.

#include <array>
#include <memory>
#include <vector>

#include "platform/render/DisplayList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace kw {

/// The bands that fill a window of another shape around the visible area. They carry the screen's
/// background on beneath the controls, calmly, and take nothing from what stands on it. They are
/// worked out from the display list alone, so nothing is read back from the graphics card.
///
/// - The background is the topmost *cover*: two triangles of a normally blended batch, outside any
///   masked group, that fill a box around the whole visible area with a picture or a plain shape.
///   A button, a card, the HUD or a text covers less, so it never colours the bands, even where it
///   touches the edge. A cover that is translucent along the edges (a fade on its way, a popup's
///   shade) or near-black (a fade at its darkest) is passed over: the bands stay light while the
///   picture dips through black, and a new screen brings its own as soon as it is opaque.
/// - Without a background the bands keep what they showed; before the first, a pale neutral tone.
/// - Along each edge that has a band, tones are taken from the background at even steps, each the
///   average of a thin strip just inside the edge, so that the band meets the picture without a
///   seam. They are smoothed, stay within a gentle swing of the edge's mean, and none is darker
///   than a soft floor.
/// - A band has the tones of the edge beside it: the same across the band, blended linearly along
///   it, so that no step shows between neighbouring lines. Where two bands meet beyond a corner,
///   they share its tone; the bands above and below also fill the window's corners.
///
/// A picture is read from its file when it first becomes a background, and the last few are kept
/// shrunk to a few pixels, so that going back to a screen costs nothing.
class Bands {
public:
    Bands();
    ~Bands();

    /// Brings the bands up to `list`, which is drawn within `area`, in whole pixels, of an output
    /// of `output`. Tells whether they now look different.
    bool update(const DisplayList& list, const Bounds& area, PixelSize output);
    /// Paints them around the visible area, which is left alone, into `target`: the window where
    /// it is null.
    void paint(SDL_Renderer* renderer, SDL_Texture* target = nullptr) const;

private:
    struct Look {
        PixelSize output;
        Bounds area;
        /// At even steps along the top, bottom, left and right edge: from left to right, or from
        /// top to bottom.
        std::array<std::vector<Rgba>, 4> tones;

        friend bool operator==(const Look&, const Look&) = default;
    };
    struct Cover;
    struct Shrunk;

    /// Samples the tones along the edges of the visible area on `cover`, calms them, and takes
    /// them for the bands. False, with `look_` unchanged, when `cover` is passed over.
    bool takeTonesOf(const Cover& cover);
    /// Null when the picture is damaged.
    const Shrunk* shrunkPicture(const Texture& texture, const Bounds& source);

    Look look_;
    std::vector<Cover> covers_;
    /// The most recently used last.
    std::vector<Shrunk> pictures_;
};

}  // namespace kw
