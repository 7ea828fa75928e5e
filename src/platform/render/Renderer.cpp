#include "platform/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/base/Console.h"
#include "platform/render/BufferAgeQuery.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Texture.h"

namespace kw {

namespace {

constexpr Rgba kBackdrop = {0, 0, 0, 255};
/// How many versions of the kept frame a back buffer may lag behind and still be brought up to
/// date in parts.
constexpr std::size_t kVersionsKept = 4;
/// How many colours of each edge of the visible area the bars beside it blend.
constexpr int kEdgeCells = 8;

SDL_BlendMode blending(SDL_BlendFactor source, SDL_BlendFactor target, SDL_BlendFactor sourceAlpha,
                       SDL_BlendFactor targetAlpha) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, sourceAlpha,
                                      targetAlpha, SDL_BLENDOPERATION_ADD);
}

/// For premultiplied colours. Adding is in the vertices, and blends normally.
SDL_BlendMode blendingFor(BlendMode mode) {
    constexpr auto kAll = SDL_BLENDFACTOR_ONE;
    constexpr auto kUncovered = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    if (mode == BlendMode::Multiply) {
        return blending(SDL_BLENDFACTOR_DST_COLOR, kUncovered, SDL_BLENDFACTOR_ZERO, kAll);
    }
    const auto target =
        mode == BlendMode::Screen ? SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR : kUncovered;
    return blending(kAll, target, kAll, kUncovered);
}

/// Keeps as much of the target as the source covers.
SDL_BlendMode maskBlending() {
    return blending(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ZERO,
                    SDL_BLENDFACTOR_SRC_ALPHA);
}

SDL_Rect pixelsCovering(const Bounds& box) {
    const int left = static_cast<int>(std::floor(box.xMin));
    const int top = static_cast<int>(std::floor(box.yMin));
    return {left, top, static_cast<int>(std::ceil(box.xMax)) - left,
            static_cast<int>(std::ceil(box.yMax)) - top};
}

bool touchesEdge(const SDL_Rect& box, const SDL_Rect& area) {
    return box.x <= area.x || box.y <= area.y || box.x + box.w >= area.x + area.w ||
           box.y + box.h >= area.y + area.h;
}

void copyInto(SDL_Texture* texture, int x, int y, const Pixels& pixels) {
    const SDL_Rect area = {x, y, pixels.size.width, pixels.size.height};
    if (texture) SDL_UpdateTexture(texture, &area, pixels.data.data(), pitchOf(area.w));
}

}  // namespace

Renderer::Renderer(SDL_Window* window, bool isVsynced) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                         (isVsynced ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_.reset(SDL_CreateRenderer(window, -1, flags));
    if (!renderer_ || SDL_SetRenderDrawBlendMode(renderer_.get(), maskBlending()) != 0) {
        fail(concat("Cannot draw with OpenGL: ", SDL_GetError()));
    }
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);

    // The kept frame goes to the window only where the window's back buffer lacks it, which only
    // the driver can tell. Mesa's software rasteriser on X copies its one back buffer out at every
    // present, so that buffer always holds what was last shown.
    ageQuery_ = std::make_unique<BufferAgeQuery>(renderer_.get());
    if (ageQuery_->canTell()) {
        backBuffer_ = BackBuffer::Queried;
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    const char* video = SDL_GetCurrentVideoDriver();
    if (!info.name || std::strcmp(info.name, "opengl") != 0 || !video ||
        std::strcmp(video, "x11") != 0) {
        return;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"))) {
        backBuffer_ = BackBuffer::Kept;
    }
}

Renderer::~Renderer() = default;

PixelSize Renderer::outputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
}

void Renderer::draw(const DisplayList& list, GlyphAtlas& glyphs, const Bounds& area,
                    std::optional<std::span<const Bounds>> damage) {
    std::erase_if(uploads_, [](const auto& entry) { return entry.second.source.expired(); });
    const PixelSize size = outputSize();
    if (!layers_.empty() && layers_.front().size != size) layers_.clear();
    updateGlyphs(glyphs);

    const SDL_Rect visible = pixelsCovering(area);
    if (size != std::exchange(keptSize_, size)) damage.reset();
    if (!SDL_RectEquals(&visible, &frameArea_)) damage.reset();
    frameArea_ = visible;
    // A window whose back buffer is always kept is the kept frame itself, which spares copying.
    const bool isInWindow = backBuffer_ == BackBuffer::Kept;
    if (!isInWindow && (frame_.size != size || !frame_.texture)) {
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        frame_ = makeSurface(size, SDL_TEXTUREACCESS_TARGET);
        damage.reset();
    }

    drawCalls_ = 0;
    pixelsDrawn_ = 0;
    std::vector<SDL_Rect> changed;
    if (damage) {
        for (const Bounds& box : *damage) {
            changed.push_back(pixelsCovering(box));
        }
    } else {
        changed.push_back(visible);
    }
    SDL_Texture* target = isInWindow ? nullptr : frame_.texture.get();
    for (const SDL_Rect& clip : changed) {
        drawWithin(list, clip, target);
    }
    const bool hasBars = PixelSize{visible.w, visible.h} != size;
    if (hasBars && std::ranges::any_of(
                       changed, [&](const SDL_Rect& box) { return touchesEdge(box, visible); })) {
        readEdges(target);
        if (isInWindow) showBars();
    }
    ++version_;
    changes_.push_front(std::move(changed));
    if (changes_.size() > kVersionsKept) changes_.pop_back();
    showFrame();
}

void Renderer::showFrame() {
    SDL_Renderer* renderer = renderer_.get();
    SDL_Texture* frame = frame_.texture.get();
    if (backBuffer_ == BackBuffer::Kept || !frame) return;
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);

    // Which version the back buffer holds, if anybody knows, and so what it lacks.
    std::optional<long> held = unpresented_;
    const int age = held ? 0 : backBufferAge();
    if (age > 0 && static_cast<std::size_t>(age) <= presented_.size()) held = presented_[age - 1];
    const bool isKnown =
        held && *held <= version_ && version_ - *held <= static_cast<long>(changes_.size());
    bool hasEdge = !isKnown;
    for (long version = isKnown ? *held + 1 : version_ + 1; version <= version_; ++version) {
        for (const SDL_Rect& box : changes_[version_ - version]) {
            SDL_RenderCopy(renderer, frame, &box, &box);
            hasEdge = hasEdge || touchesEdge(box, frameArea_);
        }
    }
    if (!isKnown) SDL_RenderCopy(renderer, frame, &frameArea_, &frameArea_);

    if (hasEdge && PixelSize{frameArea_.w, frameArea_.h} != frame_.size) showBars();
    unpresented_ = version_;
}

void Renderer::readEdges(SDL_Texture* source) {
    const SDL_Rect& area = frameArea_;
    SDL_SetRenderTarget(renderer_.get(), source);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    const SDL_Rect strips[] = {{area.x, area.y, area.w, 1},
                               {area.x, area.y + area.h - 1, area.w, 1},
                               {area.x, area.y, 1, area.h},
                               {area.x + area.w - 1, area.y, 1, area.h}};
    Pixels strip;
    for (std::size_t side = 0; side < edges_.size(); ++side) {
        const SDL_Rect& box = strips[side];
        strip.size = {box.w, box.h};
        strip.data.resize(strip.size.area());
        if (SDL_RenderReadPixels(renderer_.get(), &box, SDL_PIXELFORMAT_RGBA32, strip.data.data(),
                                 pitchOf(box.w)) != 0) {
            continue;
        }
        // A few averages along the edge, stretched smoothly, keep the light and colour of the
        // screen beneath without the streaks of whatever touches its edge.
        Pixels cells{.size = box.w > 1 ? PixelSize{kEdgeCells, 1} : PixelSize{1, kEdgeCells}};
        cells.data.resize(kEdgeCells);
        const std::size_t length = strip.data.size();
        for (std::size_t cell = 0; cell < kEdgeCells; ++cell) {
            const std::size_t first = cell * length / kEdgeCells;
            const std::size_t end = std::max(first + 1, (cell + 1) * length / kEdgeCells);
            std::array<std::size_t, 3> sum = {};
            for (std::size_t i = first; i < end; ++i) {
                sum[0] += strip.data[i].r, sum[1] += strip.data[i].g, sum[2] += strip.data[i].b;
            }
            const auto mean = [&](std::size_t total) {
                return static_cast<std::uint8_t>(total / (end - first));
            };
            cells.data[cell] = {mean(sum[0]), mean(sum[1]), mean(sum[2]), 255};
        }
        if (edges_[side].size != cells.size || !edges_[side].texture) {
            edges_[side] = makeSurface(cells.size, SDL_TEXTUREACCESS_STATIC);
        }
        SDL_SetTextureBlendMode(edges_[side].texture.get(), SDL_BLENDMODE_NONE);
        copyInto(edges_[side].texture.get(), 0, 0, cells);
    }
    SDL_SetRenderTarget(renderer_.get(), nullptr);
}

void Renderer::showBars() {
    const SDL_Rect& area = frameArea_;
    const PixelSize output = outputSize();
    const int right = area.x + area.w;
    const int bottom = area.y + area.h;
    enum Side { Top, Bottom, Left, Right };
    const SDL_Rect first = {0, 0, 1, 1};
    const SDL_Rect lastAcross = {kEdgeCells - 1, 0, 1, 1};
    const struct {
        Side side;
        SDL_Rect target;
        const SDL_Rect* source;
    } bars[] = {
        {Top, {area.x, 0, area.w, area.y}, nullptr},
        {Bottom, {area.x, bottom, area.w, output.height - bottom}, nullptr},
        {Left, {0, area.y, area.x, area.h}, nullptr},
        {Right, {right, area.y, output.width - right, area.h}, nullptr},
        {Top, {0, 0, area.x, area.y}, &first},
        {Top, {right, 0, output.width - right, area.y}, &lastAcross},
        {Bottom, {0, bottom, area.x, output.height - bottom}, &first},
        {Bottom, {right, bottom, output.width - right, output.height - bottom}, &lastAcross},
    };
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    for (const auto& [side, target, source] : bars) {
        SDL_Texture* edge = edges_[side].texture.get();
        if (edge && target.w > 0 && target.h > 0) {
            SDL_RenderCopy(renderer_.get(), edge, source, &target);
        }
    }
}

void Renderer::present() {
    SDL_RenderPresent(renderer_.get());
    if (!unpresented_) return;
    presented_.push_front(*std::exchange(unpresented_, std::nullopt));
    if (presented_.size() > kVersionsKept) presented_.pop_back();
}

Pixels Renderer::readBack() const {
    Pixels pixels{.size = outputSize()};
    pixels.data.resize(pixels.size.area());
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data.data(),
                             pitchOf(pixels.size.width)) != 0) {
        fail(concat("Cannot read the frame back: ", SDL_GetError()));
    }
    return pixels;
}

void Renderer::dropTextures() {
    glyphs_ = {};
    uploads_.clear();
    layers_.clear();
    frame_ = {};
    edges_ = {};
    keptSize_ = {};
    changes_.clear();
}

std::size_t Renderer::textureBytes() const {
    std::size_t area = glyphs_.size.area();
    for (const auto& [texture, upload] : uploads_) {
        area += upload.surface.size.area();
    }
    for (const Surface& layer : layers_) {
        area += layer.size.area();
    }
    area += frame_.texture ? frame_.size.area() : 0;
    return area * sizeof(Rgba);
}

Renderer::Surface Renderer::makeSurface(PixelSize size, SDL_TextureAccess access) const {
    SdlHandle<SDL_Texture> texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                                     access, size.width, size.height));
    if (texture) {
        const bool isLayer = access == SDL_TEXTUREACCESS_TARGET;
        SDL_SetTextureScaleMode(texture.get(),
                                isLayer ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    } else {
        print("WARNING: Cannot make a texture: ", SDL_GetError());
    }
    return {std::move(texture), size};
}

void Renderer::updateGlyphs(GlyphAtlas& glyphs) {
    const PixelSize size = {glyphs.side(), glyphs.side()};
    if (glyphs_.size != size) glyphs_ = makeSurface(size, SDL_TEXTUREACCESS_STATIC);
    for (const GlyphAtlas::Patch& patch : glyphs.takePatches()) {
        copyInto(glyphs_.texture.get(), patch.x, patch.y, patch.pixels);
    }
}

SDL_Texture* Renderer::textureOf(const Batch& batch) {
    if (!batch.texture) return glyphs_.texture.get();
    const auto [entry, isNew] = uploads_.try_emplace(batch.texture.get());
    Upload& upload = entry->second;
    if (isNew) {
        upload.source = batch.texture;
        if (const auto pixels = batch.texture->decode()) {
            upload.surface = makeSurface(pixels->size, SDL_TEXTUREACCESS_STATIC);
            copyInto(upload.surface.texture.get(), 0, 0, *pixels);
        }
    }
    return upload.surface.texture.get();
}

void Renderer::drawWithin(const DisplayList& list, const SDL_Rect& clip, SDL_Texture* target) {
    if (clip.w <= 0 || clip.h <= 0) return;
    targets_.assign(1, {.layer = target, .clip = clip});
    bindTarget();
    // Clearing is no step of the list, and is not counted as one.
    SDL_SetRenderDrawColor(renderer_.get(), kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
    SDL_RenderFillRect(renderer_.get(), &clip);
    pixelsDrawn_ += static_cast<std::size_t>(clip.w) * clip.h;
    const auto batches = list.batches();
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const Batch& batch = batches[index];
        switch (batch.kind) {
            case Batch::Kind::BeginMask:
                if (!beginMask(batch)) index = endOfGroup(batches, index);
                break;
            case Batch::Kind::EndMask: endMask(batch); break;
            case Batch::Kind::Triangles: {
                if (batch.vertices.empty()) break;
                const SDL_Rect reach = pixelsCovering(reachOf(boundsOf(batch.vertices)));
                if (SDL_HasIntersection(&reach, &targets_.back().clip)) {
                    drawTriangles(textureOf(batch), blendingFor(batch.blendMode), batch.vertices);
                }
                break;
            }
        }
    }
}

void Renderer::bindTarget() {
    SDL_SetRenderTarget(renderer_.get(), targets_.back().layer);
    // SDL places a clip only when it changes, and by the target bound then: a clip equal to the
    // last target's would lie upside down when one of the two is the window. Another one in between
    // has it placed afresh.
    const SDL_Rect other = {};
    SDL_RenderSetClipRect(renderer_.get(), &other);
    SDL_RenderSetClipRect(renderer_.get(), &targets_.back().clip);
}

void Renderer::fill(const SDL_Rect& area, Rgba color) {
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_.get(), &area);
    ++drawCalls_;
}

bool Renderer::beginMask(const Batch& batch) {
    const SDL_Rect covered = pixelsCovering(batch.bounds);
    SDL_Rect clip;
    if (!SDL_IntersectRect(&covered, &targets_.back().clip, &clip)) return false;
    const std::size_t depth = targets_.size() - 1;
    if (depth == layers_.size()) {
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        layers_.push_back(makeSurface(outputSize(), SDL_TEXTUREACCESS_TARGET));
    }
    targets_.push_back({layers_[depth].texture.get(), clip});
    bindTarget();
    fill(clip, {});
    return true;
}

void Renderer::endMask(const Batch& batch) {
    drawTriangles(textureOf(batch), maskBlending(), batch.vertices);
    const Target finished = targets_.back();
    targets_.pop_back();
    bindTarget();
    SDL_SetTextureBlendMode(finished.layer, blendingFor(batch.blendMode));
    SDL_RenderCopy(renderer_.get(), finished.layer, &finished.clip, &finished.clip);
    ++drawCalls_;
}

void Renderer::drawTriangles(SDL_Texture* texture, SDL_BlendMode mode,
                             std::span<const Vertex> vertices) {
    if (!texture || vertices.empty()) return;
    static_assert(sizeof(Rgba) == sizeof(SDL_Color));
    constexpr int kStride = sizeof(Vertex);
    const Vertex& first = vertices.front();
    SDL_SetTextureBlendMode(texture, mode);
    SDL_RenderGeometryRaw(renderer_.get(), texture, &first.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.u,
                          kStride, static_cast<int>(vertices.size()), nullptr, 0, 0);
    ++drawCalls_;
}

int Renderer::backBufferAge() const {
    if (backBuffer_ == BackBuffer::Kept) return 1;
    if (backBuffer_ == BackBuffer::Unknown) return 0;
    return ageQuery_->backBufferAge().value_or(0);
}

}  // namespace kw
