/*
 * Turns pictures, glyphs, fills and strokes into coloured triangles for a display list. `begin`
 * must come first, as it sets the list, the view and the clip. A draw call then maps its geometry
 * through `state.transform`, asks `trianglesWithin` for a batch, gets null when its box misses the
 * clip, and otherwise appends vertices. Fills and strokes soften their own edges: they write rows
 * of vertices across the edge into `ribs_`, and `joinRibs` fills the bands between. `ribs_` and
 * `pixelPoints_` are shared scratch that the next shape overwrites. Masks nest as a stack, so
 * `endMask` closes the innermost one.
 */
#include "platform/render/Canvas.h"

#include <array>
#include <cmath>

#include "platform/render/GlyphAtlas.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Texture.h"

namespace kw {

namespace {

constexpr Rgba kWhite = {255, 255, 255, 255};
constexpr Bounds kWholeTexture = {0, 0, 1, 1};

/// An edge fades over one pixel, half of it on either side.
constexpr double kHalfPixel = 0.5;
/// Covers the longest mitre.
constexpr double kMitreRoom = 4;

/// Text that is scaled or turned borrows the next larger of this many sizes to a doubling, so that
/// an animation does not rasterise at every frame.
constexpr double kSizesPerOctave = 8;
constexpr double kLargestGlyphPixels = 512;
constexpr double kSameScale = 1e-6;

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. Levels below 0 become 0 and those above
// 1 become 255, so the cast stays in range.
std::uint8_t toByte(double level) {
    return static_cast<std::uint8_t>(level > 0 ? std::min(level, 1.0) * 255 + 0.5 : 0);
}

Vertex vertexAt(Vec2 pixel, Rgba color, double u, double v) {
    return {static_cast<float>(pixel.x), static_cast<float>(pixel.y), color, static_cast<float>(u),
            static_cast<float>(v)};
}

Bounds grown(const Bounds& box, double margin) {
    return {box.xMin - margin, box.yMin - margin, box.xMax + margin, box.yMax + margin};
}

// The box is centred on the origin because a mask's placement maps its centre, not its corner.
Bounds boxOf(const Texture& texture) {
    const Size size = texture.size();
    return {-size.width / 2, -size.height / 2, size.width / 2, size.height / 2};
}

/// A rib is a row of `ribSize` vertices across an edge. This fills the bands from each to the next.
void joinRibs(std::span<const Vertex> ribs, std::size_t ribSize, bool isClosed,
              std::vector<Vertex>& triangles) {
    // An open line has no band after its last rib. The subtraction is unsigned, so an open row
    // needs at least one rib.
    const std::size_t end = isClosed ? ribs.size() : ribs.size() - ribSize;
    for (std::size_t rib = 0; rib < end; rib += ribSize) {
        const Vertex* here = &ribs[rib];
        const Vertex* next = &ribs[(rib + ribSize) % ribs.size()];
        for (std::size_t i = 0; i + 1 < ribSize; ++i) {
            // Two triangles to a band. Ribs of four vertices have three bands, so each pair of
            // ribs adds 18 vertices.
            triangles.insert(triangles.end(),
                             {here[i], here[i + 1], next[i], next[i], here[i + 1], next[i + 1]});
        }
    }
}

}  // namespace

/// A box in pixels, after any transform.
struct Canvas::Quad {
    Quad(const Transform& transform, const Bounds& box)
        : topLeft(transform.apply(Vec2{box.xMin, box.yMin})),
          topRight(transform.apply(Vec2{box.xMax, box.yMin})),
          bottomLeft(transform.apply(Vec2{box.xMin, box.yMax})),
          bottomRight(transform.apply(Vec2{box.xMax, box.yMax})) {}

    // After a turn or a flip any corner may be the outermost, so all four count.
    Bounds bounds() const {
        const auto boxAround = [](Vec2 a, Vec2 b) {
            return Bounds{a.x, a.y, a.x, a.y}.unitedWith({b.x, b.y, b.x, b.y});
        };
        return boxAround(topLeft, bottomRight).unitedWith(boxAround(topRight, bottomLeft));
    }

    std::array<Vertex, 6> triangles(const Bounds& source, Rgba color) const {
        const Vertex first = vertexAt(topLeft, color, source.xMin, source.yMin);
        const Vertex last = vertexAt(bottomRight, color, source.xMax, source.yMax);
        return {first, vertexAt(topRight, color, source.xMax, source.yMin),  last, first,
                last,  vertexAt(bottomLeft, color, source.xMin, source.yMax)};
    }

    Vec2 topLeft, topRight, bottomLeft, bottomRight;
};

Color Paint::at(Vec2 point) const {
    // Without this a plain paint would divide by a length of zero below.
    if (start == end) return from;
    const Vec2 way = end - start;
    const Vec2 gone = point - start;
    // The point's projection onto the way, as a share of its length: from (0, 0) to (10, 0), the
    // point (5, 3) gives 50 / 100 = 0.5. It isn't clamped, so points beyond the ends go below 0 or
    // above 1.
    const double share = (gone.x * way.x + gone.y * way.y) / (way.x * way.x + way.y * way.y);
    const double alpha = std::lerp(from.a, to.a, share);
    // Weighted by opacity, as the graphics card blends from vertex to vertex.
    const double weight = alpha > 0 ? to.a * share / alpha : 0;
    return {std::lerp(from.r, to.r, weight), std::lerp(from.g, to.g, weight),
            std::lerp(from.b, to.b, weight), alpha};
}

void Canvas::begin(DisplayList& list, const Transform& view, const Bounds& clip) {
    list.clear();
    list_ = &list;
    // Alpha and blend mode return to their defaults too, so nothing carries over from the list
    // before.
    state = {.transform = view};
    viewScale_ = view.a;
    clip_ = clip;
    masks_.clear();
}

void Canvas::drawImage(const Texture& texture, const Bounds& target, const Bounds& source,
                       Color tint) {
    // One coordinate beyond the texture would have the renderer refuse the whole batch.
    if (!source.intersects(kWholeTexture)) return;
    addQuad(&texture, Quad(state.transform, target), source.clippedTo(kWholeTexture),
            vertexColor(tint));
}

void Canvas::drawText(const TextLayout& text, Vec2 origin, Color color) {
    const Transform toPixels = state.transform * Transform::placing(origin);
    // Letters may reach beyond the text's box, so one font size is allowed on every side before
    // the text counts as out of sight.
    const Bounds reach = grown({0, 0, text.size.width, text.size.height}, text.fontSize);
    if (!toPixels.isInvertible() || !toPixels.apply(reach).intersects(clip_)) return;

    const Rgba ink = vertexColor(color);
    const auto addGlyph = [&](const GlyphAtlas::Entry& entry, const Transform& placement) {
        if (entry.box.width() > 0) addQuad(nullptr, Quad(placement, entry.box), entry.source, ink);
    };
    const double pixelSize = text.fontSize * scale();
    // True when the text is neither turned nor scaled beyond the view itself. Translation plays no
    // part.
    const bool isTrueToScale = std::abs(toPixels.a - viewScale_) + std::abs(toPixels.b) +
                                   std::abs(toPixels.d - viewScale_) + std::abs(toPixels.c) <
                               kSameScale;
    if (isTrueToScale && pixelSize <= kLargestGlyphPixels) {
        // The text as a whole moves by whole pixels, so its letters keep their shapes on the way.
        const Vec2 corner = {std::round(toPixels.tx), std::round(toPixels.ty)};
        for (const PlacedGlyph& placed : text.glyphs) {
            // The pen's x is rounded to a fraction of a pixel, then split into a whole pixel and a
            // phase. With four phases, 10.3 becomes 41 quarters: pixel 10, phase 1. `floor` keeps
            // the phase from going negative: -1 quarter is pixel -1, phase 3.
            const double phases = std::round(placed.pen.x * viewScale_ * GlyphAtlas::kPhases);
            const Vec2 pen = {std::floor(phases / GlyphAtlas::kPhases),
                              std::round(placed.pen.y * viewScale_)};
            const int phase = static_cast<int>(phases - pen.x * GlyphAtlas::kPhases);
            addGlyph(glyphs_.find(placed.glyph, pixelSize, phase),
                     Transform::placing(corner + pen));
        }
        return;
    }

    // Rounds the size up to the next step: 30 pixels has a log2 of about 4.907, times 8 is 39.26,
    // up to 40, and 2^(40 / 8) = 32. Beyond the largest size the glyph is stretched instead.
    const double octaves = std::ceil(std::log2(pixelSize) * kSizesPerOctave) / kSizesPerOctave;
    const double borrowedSize = std::clamp(std::exp2(octaves), 1.0, kLargestGlyphPixels);
    // Brings the glyph's box from borrowed pixels back to the text's units, so that `toPixels` can
    // scale it: a font size of 20 borrowed at 32 gives 0.625.
    const double unitsPerPixel = text.fontSize / borrowedSize;
    for (const PlacedGlyph& placed : text.glyphs) {
        addGlyph(glyphs_.find(placed.glyph, borrowedSize, 0),
                 toPixels * Transform::placing(placed.pen, 0, {unitsPerPixel, unitsPerPixel}));
    }
}

Points Canvas::roundedBox(const Bounds& box, Vec2 radii) {
    traceRoundedBox(box, radii, scale(), outline_);
    return outline_;
}

void Canvas::fill(Points outline, const Paint& paint, std::span<const std::size_t> triangles) {
    // `paint.at(paint.end)` rather than `paint.to`, since a plain paint never uses `to`.
    if (outline.size() < 3 || (paint.from.a <= 0 && paint.at(paint.end).a <= 0)) return;
    const Bounds bounds = project(outline, kMitreRoom * kHalfPixel);
    // Reads what `project` has just stored, so it must follow it. An area of zero has no inside to
    // fill and would also break the division below.
    const double area = signedArea(pixelPoints_);
    auto* vertices = area != 0 ? trianglesWithin(nullptr, bounds) : nullptr;
    if (!vertices) return;

    // A sliver thinner than a pixel cannot give up half a pixel on each side. It fades instead.
    const Bounds box = boundsOf(pixelPoints_);
    // A bar of 100 by 0.25 pixels has 25 / 100 = 0.25: it is drawn at a quarter of its opacity,
    // with its edge moved in by 0.125 and out by 0.875. The fade stays one pixel wide.
    const double thickness = std::min(1.0, std::abs(area) / std::max(box.width(), box.height()));
    const double inset = thickness * kHalfPixel;
    // The sign of the area tells which way the outline winds, and so which way the mitres must be
    // turned to point out of the shape.
    const double outwards = area > 0 ? 1 : -1;
    ribs_.clear();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 mitre = mitreAt(pixelPoints_, i, true) * outwards;
        const Color color = paint.at(outline[i]);
        ribs_.push_back(shapeVertex(pixelPoints_[i] - mitre * inset,
                                    vertexColor(color.withAlpha(color.a * thickness))));
        ribs_.push_back(shapeVertex(pixelPoints_[i] + mitre * (1 - inset), {}));
    }

    // Each outline point left two vertices in `ribs_`, the inner one first, so the inner one of
    // point 3 is at 6.
    const auto inner = [this](std::size_t position) { return ribs_[2 * position]; };
    for (const std::size_t position : triangles) {
        vertices->push_back(inner(position));
    }
    // Without a triangulation, a fan from point 0 fills the inside, which holds for convex
    // outlines only. Five points give three triangles.
    for (std::size_t i = 2; triangles.empty() && i < outline.size(); ++i) {
        vertices->insert(vertices->end(), {inner(0), inner(i - 1), inner(i)});
    }
    joinRibs(ribs_, 2, true, *vertices);
}

void Canvas::stroke(Points points, bool isClosed, double width, Color color) {
    if (points.size() < 2 || width <= 0 || color.a <= 0) return;
    const double pixelWidth = width * scale();
    // Three pixels wide gives `solid` 1 and `clear` 2: a core of two pixels with a fade of one on
    // each side. Below one pixel the core vanishes and the ink's opacity shrinks instead, so 0.5
    // pixels is drawn at half strength.
    const double solid = std::max(0.0, pixelWidth / 2 - kHalfPixel);
    const double clear = solid + 1;
    auto* vertices = trianglesWithin(nullptr, project(points, kMitreRoom * clear));
    if (!vertices) return;

    const Rgba ink = vertexColor(color.withAlpha(color.a * std::min(1.0, pixelWidth)));
    const auto addRib = [&](Vec2 point, Vec2 mitre, Rgba middle) {
        ribs_.insert(
            ribs_.end(),
            {shapeVertex(point + mitre * clear, {}), shapeVertex(point + mitre * solid, middle),
             shapeVertex(point - mitre * solid, middle), shapeVertex(point - mitre * clear, {})});
    };
    ribs_.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 mitre = mitreAt(pixelPoints_, i, isClosed);
        if (isClosed || (i > 0 && i + 1 < points.size())) {
            addRib(pixelPoints_[i], mitre, ink);
        } else {
            // An open end fades along the line as well: two ribs, half a pixel before and after
            // the point, with the clear one on the outside.
            const Vec2 ahead = Vec2{-mitre.y, mitre.x} * kHalfPixel;
            addRib(pixelPoints_[i] - ahead, mitre, i == 0 ? Rgba{} : ink);
            addRib(pixelPoints_[i] + ahead, mitre, i == 0 ? ink : Rgba{});
        }
    }
    joinRibs(ribs_, 4, isClosed, *vertices);
}

bool Canvas::beginMask(const Texture& mask, const Transform& placement) {
    const Transform transform = state.transform * placement;
    const Bounds bounds = transform.apply(boxOf(mask));
    if (!transform.isInvertible() || !bounds.intersects(clip_)) return false;
    // A clear layer has nothing to multiply or screen with, so those modes wait for its end.
    const BlendMode mode = state.blendMode == BlendMode::Add
                               ? BlendMode::Normal
                               : std::exchange(state.blendMode, BlendMode::Normal);
    // Keeps the clip as it was before the next line narrows it. Returning false above has changed
    // neither the state nor the list.
    masks_.push_back({&mask, transform, list_->beginMask(), clip_, mode});
    clip_ = clip_.clippedTo(bounds);
    return true;
}

// Needs an open mask: `back` on an empty stack is undefined.
void Canvas::endMask() {
    const OpenMask& mask = masks_.back();
    const Quad quad(mask.transform, boxOf(*mask.texture));
    const auto picture = quad.triangles(kWholeTexture, kWhite);
    if (auto* vertices = list_->endMask(mask.mark, *mask.texture, mask.blendMode, clip_)) {
        vertices->assign(picture.begin(), picture.end());

        // A clear frame around the picture hides the rest of the layer.
        const Bounds reach = mask.transform.inverse().apply(grown(clip_, 2));
        // The clip, grown by two pixels, is taken back into the mask's own space; the inverse
        // exists because `beginMask` turned away flat transforms. Uniting it with the mask's box
        // keeps the outer rim from falling inside the picture.
        const Quad outer(mask.transform, reach.unitedWith(boxOf(*mask.texture)));
        ribs_.clear();
        for (const auto corner :
             {&Quad::topLeft, &Quad::topRight, &Quad::bottomRight, &Quad::bottomLeft}) {
            ribs_.push_back(vertexAt(quad.*corner, {}, 0, 0));
            ribs_.push_back(vertexAt(outer.*corner, {}, 0, 0));
        }
        joinRibs(ribs_, 2, true, *vertices);
    }
    // From here on the outer clip and mode are restored even if the list gave no vertices. `mask`
    // refers into the stack, so the pop comes last.
    clip_ = mask.outerClip;
    // Only a mode that `beginMask` took away is put back. `Add` was left in the state all along.
    if (mask.blendMode != BlendMode::Normal) state.blendMode = mask.blendMode;
    masks_.pop_back();
}

double Canvas::scale() const {
    const Transform& t = state.transform;
    return std::sqrt(std::max(t.a * t.a + t.b * t.b, t.c * t.c + t.d * t.d));
}

Rgba Canvas::vertexColor(Color color) const {
    // State alpha multiplies the colour's own: red at 0.5 under a state alpha of 0.5 gives 0.25,
    // hence (64, 0, 0, 64), or (64, 0, 0, 0) when adding.
    const double alpha = std::min(color.a, 1.0) * state.alpha;
    const auto channel = [alpha](double level) { return toByte(std::min(level, 1.0) * alpha); };
    // Premultiplied colour that hides nothing adds its light, so adding needs no batch of its own.
    return {channel(color.r), channel(color.g), channel(color.b),
            toByte(state.blendMode == BlendMode::Add ? 0 : alpha)};
}

std::vector<Vertex>* Canvas::trianglesWithin(const Texture* texture, const Bounds& bounds) {
    if (!bounds.intersects(clip_)) return nullptr;
    const BlendMode mode = state.blendMode == BlendMode::Add ? BlendMode::Normal : state.blendMode;
    return &list_->triangles(texture, mode, bounds);
}

void Canvas::addQuad(const Texture* texture, const Quad& quad, const Bounds& source, Rgba color) {
    // Compares the whole colour, not just alpha, as added light has an alpha of 0 and still shows.
    if (color == Rgba{}) return;
    if (auto* vertices = trianglesWithin(texture, quad.bounds())) {
        const auto triangles = quad.triangles(source, color);
        vertices->insert(vertices->end(), triangles.begin(), triangles.end());
    }
}

Bounds Canvas::project(Points points, double margin) {
    pixelPoints_.clear();
    for (const Vec2 point : points) {
        pixelPoints_.push_back(state.transform.apply(point));
    }
    return grown(boundsOf(pixelPoints_), margin);
}

// Shapes take their texture coordinates from the glyph atlas and, like letters, pass a null
// texture, so both can share a batch.
Vertex Canvas::shapeVertex(Vec2 pixel, Rgba color) const {
    const Vec2 white = glyphs_.white();
    return vertexAt(pixel, color, white.x, white.y);
}

}  // namespace kw
