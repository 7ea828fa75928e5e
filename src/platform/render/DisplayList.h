#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/render/Pixels.h"

namespace kw {

class Texture;

struct Vertex {
    float x = 0;  ///< In pixels of the output.
    float y = 0;
    Rgba color;  ///< Premultiplied.
    float u = 0;
    float v = 0;
};

/// One step of a frame.
struct Batch {
    enum class Kind {
        Triangles,
        /// What follows goes to a layer of its own, of which only `bounds` is used.
        BeginMask,
        /// Puts that layer down through `texture`, which the triangles place.
        EndMask,
    };

    Kind kind = Kind::Triangles;
    std::shared_ptr<const Texture> texture;  ///< Null for the glyph atlas.
    BlendMode blendMode = BlendMode::Normal;
    Bounds bounds;
    std::vector<Vertex> vertices;  ///< Three to a triangle.
};

/// A frame as plain data, so that it can be compared with the last one before anything is drawn.
/// It keeps its memory from frame to frame.
class DisplayList {
public:
    void clear();

    /// Where to append triangles that lie within `bounds`. They join an earlier batch of their
    /// kind if nothing that was added since lies beneath them.
    std::vector<Vertex>& triangles(const Texture* texture, BlendMode blendMode,
                                   const Bounds& bounds);

    /// Gives the mark for the matching `endMask`.
    std::size_t beginMask();
    /// Where to put the triangles that place the mask, which must cover all of `bounds`. Null when
    /// nothing lies under the mask, which is then dropped.
    std::vector<Vertex>* endMask(std::size_t mark, const Texture& mask, BlendMode blendMode,
                                 const Bounds& bounds);

    std::span<const Batch> batches() const { return {batches_.data(), count_}; }

    bool operator==(const DisplayList& other) const;

private:
    Batch& append(Batch::Kind kind, const Texture* texture, BlendMode blendMode,
                  const Bounds& bounds);
    void truncate(std::size_t count);

    /// Those beyond `count_` are spare.
    std::vector<Batch> batches_;
    std::size_t count_ = 0;
};

/// The whole output pixels that drawing within `box` can touch, with one to spare on every side for
/// the rounding of the graphics card. Culling and damage both reach this far, so that a triangle is
/// never left out of a box that its change damaged.
Bounds reachOf(const Bounds& box);
/// Around these vertices, of which there is at least one.
Bounds boundsOf(std::span<const Vertex> vertices);
/// The batch that ends the masked group which the `BeginMask` at `begin` opens: `batches.size()`
/// when nothing ends it.
std::size_t endOfGroup(std::span<const Batch> batches, std::size_t begin);

/// The boxes of whole output pixels within `area` that may look different once `after` is drawn
/// where `before` was: around every triangle that came, went or changed, and around every masked
/// group that differs in anything. What both draw alike, in the same order, is left out, so
/// drawing `after` again within these boxes alone gives exactly the pixels of a whole frame.
/// Empty when nothing would change; `area` alone when that is cheaper than the parts.
std::vector<Bounds> damageBetween(const DisplayList& before, const DisplayList& after,
                                  const Bounds& area);

}  // namespace kw
