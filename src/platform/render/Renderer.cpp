#include "platform/render/Renderer.h"

#include <cmath>

#include "platform/base/Console.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Texture.h"

namespace kw {

namespace {

constexpr Rgba kBackdrop = {0, 0, 0, 255};
constexpr Rgba kBars = {34, 36, 48, 255};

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
}

PixelSize Renderer::outputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
}

void Renderer::draw(const DisplayList& list, GlyphAtlas& glyphs, const Bounds& area) {
    std::erase_if(uploads_, [](const auto& entry) { return entry.second.source.expired(); });
    if (!layers_.empty() && layers_.front().size != outputSize()) layers_.clear();
    updateGlyphs(glyphs);

    drawCalls_ = 0;
    clear(pixelsCovering(area));
    for (const Batch& batch : list.batches()) {
        switch (batch.kind) {
            case Batch::Kind::BeginMask: beginMask(batch); break;
            case Batch::Kind::EndMask: endMask(batch); break;
            case Batch::Kind::Triangles:
                drawTriangles(textureOf(batch), blendingFor(batch.blendMode), batch.vertices);
                break;
        }
    }
}

void Renderer::present() {
    SDL_RenderPresent(renderer_.get());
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
}

std::size_t Renderer::textureBytes() const {
    std::size_t area = glyphs_.size.area();
    for (const auto& [texture, upload] : uploads_) {
        area += upload.surface.size.area();
    }
    for (const Surface& layer : layers_) {
        area += layer.size.area();
    }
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

void Renderer::clear(const SDL_Rect& area) {
    const bool hasBars = outputSize() != PixelSize{area.w, area.h};
    const Rgba color = hasBars ? kBars : kBackdrop;
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_.get());
    targets_.assign(1, {.clip = area});
    bindTarget();
    if (hasBars) fill(area, kBackdrop);
}

void Renderer::bindTarget() {
    SDL_SetRenderTarget(renderer_.get(), targets_.back().layer);
    SDL_RenderSetClipRect(renderer_.get(), &targets_.back().clip);
}

void Renderer::fill(const SDL_Rect& area, Rgba color) {
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_.get(), &area);
    ++drawCalls_;
}

void Renderer::beginMask(const Batch& batch) {
    const std::size_t depth = targets_.size() - 1;
    if (depth == layers_.size()) {
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        layers_.push_back(makeSurface(outputSize(), SDL_TEXTUREACCESS_TARGET));
    }
    targets_.push_back({layers_[depth].texture.get(), pixelsCovering(batch.bounds)});
    bindTarget();
    fill(targets_.back().clip, {});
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

}  // namespace kw
