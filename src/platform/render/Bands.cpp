#include "platform/render/Bands.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "platform/render/Texture.h"

namespace kw {

namespace {

/// Before the first background.
constexpr Rgba kNeutral = {228, 226, 234, 255};
/// How many tones the shorter edge of the visible area has, after the first.
constexpr double kStepsAlongShorterEdge = 8;
/// How deep the strip that a tone averages is, beside its length along the edge.
constexpr double kStripDepth = 0.125;
/// Points along and across that strip.
constexpr int kSamplesAlong = 8;
constexpr int kSamplesDeep = 2;
/// A cover may fall short of the visible area by its smooth edge.
constexpr double kCoverSlack = 1;
/// A cover whose tones are less opaque than this is passed over.
constexpr double kLeastOpacity = 0.98;
/// A cover whose mean lightness along the edges is below this is passed over.
constexpr double kNearBlack = 0.15;
/// No tone is darker than this.
constexpr double kLeastLightness = 0.3;
/// How far each component of a tone may stray from the mean of its edge.
constexpr double kMostSwing = 0.2;
constexpr int kSmoothingPasses = 2;
/// Along each axis of a shrunk picture, at most.
constexpr int kShrunkSide = 64;
constexpr std::size_t kPicturesKept = 4;

/// Premultiplied, each from 0 to 1.
struct Tone {
    double r = 0, g = 0, b = 0, a = 0;

    Tone& operator+=(const Tone& other) {
        r += other.r, g += other.g, b += other.b, a += other.a;
        return *this;
    }
    Tone operator*(double factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    Tone times(const Tone& other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    double lightness() const { return 0.2126 * r + 0.7152 * g + 0.0722 * b; }
};

/// `color` is premultiplied.
Tone toneOf(Rgba color) {
    return {color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0};
}

/// Of a pixel as it is in a file.
Tone premultipliedToneOf(Rgba pixel) {
    const double alpha = pixel.a / 255.0;
    return {pixel.r / 255.0 * alpha, pixel.g / 255.0 * alpha, pixel.b / 255.0 * alpha, alpha};
}

Rgba opaqueBytes(const Tone& tone) {
    const auto byte = [](double level) {
        return static_cast<std::uint8_t>(std::clamp(level, 0.0, 1.0) * 255 + 0.5);
    };
    return {byte(tone.r), byte(tone.g), byte(tone.b), 255};
}

/// Of `p` in the triangle at `v`: may be negative outside it.
std::array<double, 3> weightsAt(const Vertex* v, Vec2 p) {
    const double x0 = v[0].x, y0 = v[0].y;
    const double x1 = v[1].x - x0, y1 = v[1].y - y0;
    const double x2 = v[2].x - x0, y2 = v[2].y - y0;
    const double px = p.x - x0, py = p.y - y0;
    const double det = x1 * y2 - x2 * y1;
    if (det == 0) return {1, 0, 0};
    const double w1 = (px * y2 - x2 * py) / det;
    const double w2 = (x1 * py - px * y1) / det;
    return {1 - w1 - w2, w1, w2};
}

/// Of the triangle at `v`.
double triangleAreaOf(const Vertex* v) {
    return std::abs((v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[2].x - v[0].x) * (v[1].y - v[0].y)) /
           2;
}

/// The edges of the visible area, which index what is kept of each.
enum Side { Top, Bottom, Left, Right };

/// Along the top, bottom, left and right edge of `area`.
std::array<bool, 4> sidesWithBands(const Bounds& area, PixelSize output) {
    std::array<bool, 4> sides = {};
    sides[Top] = area.yMin > 0;
    sides[Bottom] = area.yMax < output.height;
    sides[Left] = area.xMin > 0;
    sides[Right] = area.xMax < output.width;
    return sides;
}

/// Whether the two triangles at `v` fill an upright box around `area`.
bool isCover(const Vertex* v, const Bounds& area) {
    const Bounds box = boundsOf({v, 6});
    if (box.xMin > area.xMin + kCoverSlack || box.yMin > area.yMin + kCoverSlack ||
        box.xMax < area.xMax - kCoverSlack || box.yMax < area.yMax - kCoverSlack) {
        return false;
    }
    // Two triangles that are each half of the box and together all of it.
    const double whole = box.area();
    return std::abs(triangleAreaOf(v) + triangleAreaOf(v + 3) - whole) <= whole * 1e-3;
}

/// Only a shape's triangles place every vertex at the same spot of the glyph atlas.
bool isPlainShape(const Vertex* v) {
    return std::all_of(v, v + 6,
                       [&](const Vertex& other) { return other.u == v->u && other.v == v->v; });
}

/// The part of its texture that the cover at `v` shows, in shares of the texture.
Bounds sourceOf(const Vertex* v) {
    Bounds source = {v[0].u, v[0].v, v[0].u, v[0].v};
    for (int i = 1; i < 6; ++i) {
        source = source.unitedWith({v[i].u, v[i].v, v[i].u, v[i].v});
    }
    return source;
}

/// What a cover shows at a point of the output.
using ToneAt = std::function<Tone(Vec2 point)>;
/// Along the top, bottom, left and right edge of the visible area: from left to right, or from top
/// to bottom.
using EdgeTones = std::array<std::vector<Tone>, 4>;

/// Of `toneAt` over the strip from `corner` that reaches along `length` and inwards by `width`.
Tone averageOver(const ToneAt& toneAt, Vec2 corner, Vec2 length, Vec2 width) {
    Tone sum;
    for (int row = 0; row < kSamplesDeep; ++row) {
        for (int column = 0; column < kSamplesAlong; ++column) {
            sum += toneAt(corner + length * ((column + 0.5) / kSamplesAlong) +
                          width * ((row + 0.5) / kSamplesDeep));
        }
    }
    return sum * (1.0 / (kSamplesAlong * kSamplesDeep));
}

/// The tones of a cover at even steps along each edge of `area` that `hasBand`, each the average of
/// `toneAt` over a thin strip just inside the edge. They are no longer premultiplied, as the bands
/// are opaque; an edge without a band has none. Nothing when the cover is passed over: where a
/// strip is translucent, or where the edges are near-black on the whole.
std::optional<EdgeTones> sampleEdges(const Bounds& area, const std::array<bool, 4>& hasBand,
                                     const ToneAt& toneAt) {
    const double side = std::min(area.width(), area.height()) / kStepsAlongShorterEdge;
    const double depth = side * kStripDepth;
    EdgeTones tones;
    double lightness = 0;
    std::size_t count = 0;
    for (const Side edge : {Top, Bottom, Left, Right}) {
        if (!hasBand[edge]) continue;
        const bool isAcross = edge == Top || edge == Bottom;
        const double length = isAcross ? area.width() : area.height();
        const int steps = std::max(1, static_cast<int>(std::lround(length / side)));
        for (int step = 0; step <= steps; ++step) {
            // The strip along the edge, centred on the step unless that would leave the area.
            const double along =
                std::clamp(length * step / steps - side / 2, 0.0, std::max(0.0, length - side));
            const double inwards =
                edge == Top || edge == Left ? 0 : (isAcross ? area.height() : area.width()) - depth;
            const Vec2 corner = isAcross ? Vec2{area.xMin + along, area.yMin + inwards}
                                         : Vec2{area.xMin + inwards, area.yMin + along};
            const Tone tone = isAcross ? averageOver(toneAt, corner, {side, 0}, {0, depth})
                                       : averageOver(toneAt, corner, {0, side}, {depth, 0});
            if (tone.a < kLeastOpacity) return std::nullopt;
            lightness += tone.lightness();
            ++count;
            tones[edge].push_back(tone * (1 / tone.a));
        }
    }
    if (count == 0 || lightness / count < kNearBlack) return std::nullopt;
    return tones;
}

/// Evens out what stands out along an edge and keeps a steady gradient; then keeps every tone
/// within a gentle swing of the edge's mean, and lifts one below the soft floor towards white,
/// which keeps its hue.
void calm(std::vector<Tone>& edge) {
    for (int pass = 0; pass < kSmoothingPasses && edge.size() > 2; ++pass) {
        Tone before = edge.front();
        for (std::size_t i = 0; i < edge.size(); ++i) {
            const Tone here = edge[i];
            const Tone after = edge[std::min(i + 1, edge.size() - 1)];
            Tone smoothed = before * 0.25;
            smoothed += here * 0.5;
            smoothed += after * 0.25;
            edge[i] = smoothed;
            before = here;
        }
    }
    Tone mean;
    for (const Tone& tone : edge) {
        mean += tone * (1.0 / static_cast<double>(edge.size()));
    }
    for (Tone& tone : edge) {
        const Tone swing = {tone.r - mean.r, tone.g - mean.g, tone.b - mean.b};
        const double most = std::max({std::abs(swing.r), std::abs(swing.g), std::abs(swing.b)});
        if (most > kMostSwing) {
            tone = mean;
            tone += swing * (kMostSwing / most);
        }
        const double light = tone.lightness();
        if (light < kLeastLightness) {
            const double lift = (kLeastLightness - light) / (1 - light);
            tone = {tone.r + (1 - tone.r) * lift, tone.g + (1 - tone.g) * lift,
                    tone.b + (1 - tone.b) * lift, 1};
        }
    }
}

/// Where two bands meet beyond a corner of the area, they share its tone: the mean of their own.
void shareCorners(EdgeTones& tones) {
    const auto share = [](Tone& a, Tone& b) {
        Tone mean = a * 0.5;
        mean += b * 0.5;
        a = b = mean;
    };
    auto& top = tones[Top];
    auto& bottom = tones[Bottom];
    auto& left = tones[Left];
    auto& right = tones[Right];
    if (!top.empty() && !left.empty()) share(top.front(), left.front());
    if (!top.empty() && !right.empty()) share(top.back(), right.front());
    if (!bottom.empty() && !left.empty()) share(bottom.front(), left.back());
    if (!bottom.empty() && !right.empty()) share(bottom.back(), right.back());
}

/// From one coordinate to another, in pixels of the output.
struct Span {
    double from = 0;
    double to = 0;
};

/// Where a band lies in the window.
struct BandPlace {
    bool isAcross = true;  ///< Above or below the visible area, rather than beside it.
    Span depth;            ///< Across the band.
    Span length;           ///< Along it.
    /// Along it, where its tones run from the first to the last. Beyond, they stay as they are.
    Span gradient;
};

/// Appends the triangles that paint the band at `place` with `tones`.
void addBand(std::vector<SDL_Vertex>& vertices, const std::vector<Rgba>& tones,
             const BandPlace& place) {
    if (place.depth.to <= place.depth.from || tones.empty()) return;
    const auto point = [&](double along, double across) {
        return place.isAcross ? SDL_FPoint{static_cast<float>(along), static_cast<float>(across)}
                              : SDL_FPoint{static_cast<float>(across), static_cast<float>(along)};
    };
    const auto colorOf = [](Rgba tone) { return SDL_Color{tone.r, tone.g, tone.b, 255}; };
    std::vector<std::pair<double, Rgba>> stops = {{place.length.from, tones.front()}};
    for (std::size_t i = 0; i < tones.size(); ++i) {
        const double share = tones.size() > 1 ? static_cast<double>(i) / (tones.size() - 1) : 0;
        stops.emplace_back(std::lerp(place.gradient.from, place.gradient.to, share), tones[i]);
    }
    stops.emplace_back(place.length.to, tones.back());
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        const auto& [here, toneHere] = stops[i];
        const auto& [there, toneThere] = stops[i + 1];
        if (there <= here) continue;
        const SDL_Vertex a = {point(here, place.depth.from), colorOf(toneHere), {}};
        const SDL_Vertex b = {point(there, place.depth.from), colorOf(toneThere), {}};
        const SDL_Vertex c = {point(here, place.depth.to), colorOf(toneHere), {}};
        const SDL_Vertex d = {point(there, place.depth.to), colorOf(toneThere), {}};
        vertices.insert(vertices.end(), {a, b, c, c, b, d});
    }
}

}  // namespace

struct Bands::Cover {
    const Batch* batch = nullptr;
    const Vertex* vertices = nullptr;  ///< Six.

    /// What the graphics card draws at `point`: the vertices' colours blended, times `picture`
    /// where the cover has one.
    Tone toneAt(Vec2 point, const Shrunk* picture) const;
};

/// A picture's part that a cover shows, averaged down to a few pixels.
struct Bands::Shrunk {
    std::weak_ptr<const Texture> texture;
    Bounds source;  ///< In shares of the texture.
    int width = 0;
    int height = 0;
    std::vector<Tone> cells;  ///< Empty when the picture is damaged.

    /// Blends the nearest cells.
    Tone at(double u, double v) const {
        const double x =
            std::clamp((u - source.xMin) / source.width() * width - 0.5, 0.0, width - 1.0);
        const double y =
            std::clamp((v - source.yMin) / source.height() * height - 0.5, 0.0, height - 1.0);
        const int left = static_cast<int>(x), top = static_cast<int>(y);
        const int right = std::min(left + 1, width - 1), bottom = std::min(top + 1, height - 1);
        const double across = x - left, down = y - top;
        const auto cell = [&](int column, int row) { return cells[row * width + column]; };
        Tone tone = cell(left, top) * ((1 - across) * (1 - down));
        tone += cell(right, top) * (across * (1 - down));
        tone += cell(left, bottom) * ((1 - across) * down);
        tone += cell(right, bottom) * (across * down);
        return tone;
    }

    /// Fills the cells from the part `source` of `pixels`, of which there is at least one.
    void shrink(const Pixels& pixels);
};

void Bands::Shrunk::shrink(const Pixels& pixels) {
    const PixelSize size = pixels.size;
    const auto texel = [](double share, int count) {
        return std::clamp(static_cast<int>(std::lround(share * count)), 0, count);
    };
    const int left = std::min(texel(source.xMin, size.width), size.width - 1);
    const int top = std::min(texel(source.yMin, size.height), size.height - 1);
    const int right = std::max(left + 1, texel(source.xMax, size.width));
    const int bottom = std::max(top + 1, texel(source.yMax, size.height));
    // Each cell averages a whole number of pixels, so that fine detail evens out.
    const int across = (right - left + kShrunkSide - 1) / kShrunkSide;
    const int down = (bottom - top + kShrunkSide - 1) / kShrunkSide;
    width = (right - left + across - 1) / across;
    height = (bottom - top + down - 1) / down;
    cells.assign(static_cast<std::size_t>(width) * height, {});
    std::vector<double> counts(cells.size());
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const auto cell =
                static_cast<std::size_t>((y - top) / down * width + (x - left) / across);
            cells[cell] += premultipliedToneOf(pixels.at(x, y));
            ++counts[cell];
        }
    }
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        cells[cell] = cells[cell] * (1 / std::max(1.0, counts[cell]));
    }
}

Bands::Bands() {
    for (auto& tones : look_.tones) {
        tones.assign(2, kNeutral);
    }
}

Bands::~Bands() = default;

bool Bands::update(const DisplayList& list, const Bounds& area, PixelSize output) {
    const Look before = look_;
    look_.output = output;
    look_.area = area;
    const bool hasBands = std::ranges::any_of(sidesWithBands(area, output), std::identity{});
    if (hasBands && area.width() > 0 && area.height() > 0) {
        covers_.clear();
        const auto batches = list.batches();
        for (std::size_t index = 0; index < batches.size(); ++index) {
            const Batch& batch = batches[index];
            // A masked group shows only part of what it draws, so nothing in it is a cover.
            if (batch.kind == Batch::Kind::BeginMask) {
                index = endOfGroup(batches, index);
                continue;
            }
            if (batch.kind != Batch::Kind::Triangles || batch.blendMode != BlendMode::Normal) {
                continue;
            }
            for (std::size_t first = 0; first + 6 <= batch.vertices.size(); first += 3) {
                const Vertex* vertices = &batch.vertices[first];
                if (isCover(vertices, area) && (batch.texture || isPlainShape(vertices))) {
                    covers_.push_back({&batch, vertices});
                }
            }
        }
        for (auto cover = covers_.rbegin(); cover != covers_.rend(); ++cover) {
            if (takeTonesOf(*cover)) break;
        }
    }
    return look_ != before;
}

Tone Bands::Cover::toneAt(Vec2 point, const Shrunk* picture) const {
    const Vertex* triangle = vertices;
    auto weights = weightsAt(triangle, point);
    const auto other = weightsAt(triangle + 3, point);
    // The triangle that holds the point, or the one that it lies least far beyond.
    if (std::ranges::min(other) > std::ranges::min(weights)) {
        triangle += 3;
        weights = other;
    }
    // A point in the cover's smooth edge lies just beyond both triangles.
    double sum = 0;
    for (double& weight : weights) {
        weight = std::max(weight, 0.0);
        sum += weight;
    }
    Tone tone;
    double u = 0, v = 0;
    for (int i = 0; i < 3; ++i) {
        tone += toneOf(triangle[i].color) * (weights[i] / sum);
        u += triangle[i].u * weights[i] / sum;
        v += triangle[i].v * weights[i] / sum;
    }
    return picture ? tone.times(picture->at(u, v)) : tone;
}

bool Bands::takeTonesOf(const Cover& cover) {
    const Shrunk* picture = nullptr;
    // A texture without a file is plain white.
    if (const auto& texture = cover.batch->texture; texture && !texture->path().empty()) {
        picture = shrunkPicture(*texture, sourceOf(cover.vertices));
        if (!picture) return false;
    }
    auto sampled = sampleEdges(look_.area, sidesWithBands(look_.area, look_.output),
                               [&](Vec2 point) { return cover.toneAt(point, picture); });
    if (!sampled) return false;
    EdgeTones& tones = *sampled;
    for (auto& edge : tones) {
        calm(edge);
    }
    shareCorners(tones);
    // An edge without a band keeps what it had.
    for (const Side edge : {Top, Bottom, Left, Right}) {
        if (tones[edge].empty()) continue;
        look_.tones[edge].clear();
        for (const Tone& tone : tones[edge]) {
            look_.tones[edge].push_back(opaqueBytes(tone));
        }
    }
    return true;
}

const Bands::Shrunk* Bands::shrunkPicture(const Texture& texture, const Bounds& source) {
    std::erase_if(pictures_, [](const Shrunk& shrunk) { return shrunk.texture.expired(); });
    const auto kept = std::ranges::find_if(pictures_, [&](const Shrunk& shrunk) {
        return shrunk.texture.lock().get() == &texture && shrunk.source == source;
    });
    if (kept != pictures_.end()) {
        std::rotate(kept, kept + 1, pictures_.end());
    } else {
        Shrunk shrunk{.texture = texture.shared_from_this(), .source = source};
        // The renderer decodes the file as well, and tells when it is damaged.
        if (const auto pixels = readPicture(texture.path()); pixels && pixels->size.area() > 0) {
            shrunk.shrink(*pixels);
        }
        pictures_.push_back(std::move(shrunk));
        if (pictures_.size() > kPicturesKept) pictures_.erase(pictures_.begin());
    }
    return pictures_.back().cells.empty() ? nullptr : &pictures_.back();
}

void Bands::paint(SDL_Renderer* renderer, SDL_Texture* target) const {
    const Bounds& area = look_.area;
    const double width = look_.output.width, height = look_.output.height;
    std::vector<SDL_Vertex> vertices;
    // The bands above and below reach the window's corners.
    addBand(vertices, look_.tones[Top],
            {.isAcross = true,
             .depth = {0, area.yMin},
             .length = {0, width},
             .gradient = {area.xMin, area.xMax}});
    addBand(vertices, look_.tones[Bottom],
            {.isAcross = true,
             .depth = {area.yMax, height},
             .length = {0, width},
             .gradient = {area.xMin, area.xMax}});
    addBand(vertices, look_.tones[Left],
            {.isAcross = false,
             .depth = {0, area.xMin},
             .length = {area.yMin, area.yMax},
             .gradient = {area.yMin, area.yMax}});
    addBand(vertices, look_.tones[Right],
            {.isAcross = false,
             .depth = {area.xMax, width},
             .length = {area.yMin, area.yMax},
             .gradient = {area.yMin, area.yMax}});
    if (vertices.empty()) return;
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       nullptr, 0);
}

}  // namespace kw
