#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/render/DisplayList.h"
#include "platform/render/Outline.h"

namespace kw {

class GlyphAtlas;
struct TextLayout;

/// A colour that runs from `from` at `start` to `to` at `end`; plain when the two points are one.
struct Paint {
    Color from;
    Color to;
    Vec2 start;
    Vec2 end;

    Color at(Vec2 point) const;
};

/// Turns pictures, shapes and texts into the triangles of a display list. It touches no graphics
/// card, and leaves out what cannot be seen.
class Canvas {
public:
    /// What applies to everything that is drawn. Whoever changes it puts it back.
    struct State {
        Transform transform;  ///< To pixels of the output.
        double alpha = 1;
        BlendMode blendMode = BlendMode::Normal;
    };

    explicit Canvas(GlyphAtlas& glyphs) : glyphs_(glyphs) {}

    State state;

    /// Empties `list` and draws into it from now on. `view` maps content units to pixels, of which
    /// only those within `clip` count.
    void begin(DisplayList& list, const Transform& view, const Bounds& clip);

    /// `source` is in shares of the texture.
    void drawImage(const Texture& texture, const Bounds& target, const Bounds& source, Color tint);
    /// `origin` is the text's top-left corner.
    void drawText(const TextLayout& text, Vec2 origin, Color color);

    /// An outline for the calls below, valid until the next one is asked for.
    Points roundedBox(const Bounds& box, Vec2 radii);
    /// `triangles` comes from `triangulate`; a convex outline needs none.
    void fill(Points outline, const Paint& paint, std::span<const std::size_t> triangles = {});
    void stroke(Points points, bool isClosed, double width, Color color);

    /// Shows what is drawn until `endMask` only through `mask`, whose centre `placement` maps.
    /// False, with no `endMask` to follow, when nothing would show.
    bool beginMask(const Texture& mask, const Transform& placement);
    void endMask();

private:
    struct Quad;
    struct OpenMask {
        const Texture* texture = nullptr;
        Transform transform;
        std::size_t mark = 0;
        Bounds outerClip;
        BlendMode blendMode = BlendMode::Normal;  ///< Of the finished layer.
    };

    /// Pixels to a unit of what is being drawn, along its more stretched axis.
    double scale() const;
    Rgba vertexColor(Color color) const;
    /// Null when `bounds` is out of sight.
    std::vector<Vertex>* trianglesWithin(const Texture* texture, const Bounds& bounds);
    void addQuad(const Texture* texture, const Quad& quad, const Bounds& source, Rgba color);
    /// Maps the points to `pixelPoints_`, and gives their box grown by `margin` pixels.
    Bounds project(Points points, double margin);
    Vertex shapeVertex(Vec2 pixel, Rgba color) const;

    GlyphAtlas& glyphs_;
    DisplayList* list_ = nullptr;
    double viewScale_ = 1;
    Bounds clip_;
    std::vector<OpenMask> masks_;

    // Scratch space, kept so that a frame allocates nothing.
    std::vector<Vec2> outline_;
    std::vector<Vec2> pixelPoints_;
    std::vector<Vertex> ribs_;
};

}  // namespace kw
