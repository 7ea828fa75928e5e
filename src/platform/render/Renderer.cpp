#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Console.h"
#include "platform/render/BufferAgeQuery.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Texture.h"

namespace kw {

namespace {

constexpr Rgba kBackdrop = {0, 0, 0, 255};
/// How many checks in a row must see the back buffer hold what was presented before the frame is
/// drawn straight into it. Two, so that two buffers that take turns are not taken for one.
constexpr int kTimesSeenToTrust = 2;
/// The check reads back at most a quarter of the visible area, each of the two times.
constexpr long long kShareCheckedAtMost = 4;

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

Bounds boundsOf(const SDL_Rect& box) {
    return {1.0 * box.x, 1.0 * box.y, 1.0 * box.x + box.w, 1.0 * box.y + box.h};
}

bool touchesEdge(const SDL_Rect& box, const SDL_Rect& area) {
    return box.x <= area.x || box.y <= area.y || box.x + box.w >= area.x + area.w ||
           box.y + box.h >= area.y + area.h;
}

void copyInto(SDL_Texture* texture, int x, int y, const Pixels& pixels) {
    const SDL_Rect area = {x, y, pixels.size.width, pixels.size.height};
    if (texture) SDL_UpdateTexture(texture, &area, pixels.data.data(), pitchOf(area.w));
}

/// The pixels of `area` in the target that is bound: nothing when they cannot be read.
std::optional<std::vector<Rgba>> pixelsIn(SDL_Renderer* renderer, const SDL_Rect& area) {
    std::vector<Rgba> pixels(static_cast<std::size_t>(area.w) * area.h);
    if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             pitchOf(area.w)) != 0) {
        return std::nullopt;
    }
    return pixels;
}

}  // namespace

Renderer::Renderer(SDL_Window* window, bool isVsynced, std::unique_ptr<SwapChain> swapChain)
    : swapChain_(std::move(swapChain)) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                         (isVsynced ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_.reset(SDL_CreateRenderer(window, -1, flags));
    if (!renderer_ || SDL_SetRenderDrawBlendMode(renderer_.get(), maskBlending()) != 0) {
        fail(concat("Cannot draw with OpenGL: ", SDL_GetError()));
    }
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);

    // Whether the back buffer keeps what was presented is never assumed: it is seen, in
    // `checkBackBuffer`, and until then the frame is copied into it.
    if (!swapChain_) ageQuery_ = std::make_unique<BufferAgeQuery>(renderer_.get());
}

Renderer::~Renderer() = default;

PixelSize Renderer::outputSize() const {
    // While a texture is bound, SDL tells the size of that texture instead.
    SDL_Renderer* renderer = renderer_.get();
    SDL_Texture* bound = SDL_GetRenderTarget(renderer);
    if (bound) SDL_SetRenderTarget(renderer, nullptr);
    PixelSize size;
    SDL_GetRendererOutputSize(renderer, &size.width, &size.height);
    if (bound) SDL_SetRenderTarget(renderer, bound);
    return size;
}

void Renderer::draw(const DisplayList& list, GlyphAtlas& glyphs, const Bounds& area,
                    std::optional<std::span<const Bounds>> damage) {
    std::erase_if(uploads_, [](const auto& entry) { return entry.second.source.expired(); });
    const PixelSize size = outputSize();
    if (!layers_.empty() && layers_.front().size != size) layers_.clear();
    updateGlyphs(glyphs);

    // A resize reallocates the window's buffers, also when no event told of it.
    if (size != frameSize_) windowMayHaveChanged();
    const SDL_Rect visible = pixelsCovering(area);
    if (frameSize_ != size || !SDL_RectEquals(&visible, &frameArea_)) damage.reset();
    frameSize_ = size;
    frameArea_ = visible;
    checkBackBuffer();
    SDL_Texture* target = windowTarget();
    if (path_ != Path::Direct && !frameTexture_.texture && !damage) {
        // Drawn whole, the frame fills the back buffer by itself, so the texture to copy from is
        // made only once a frame is drawn in parts. That spares the first frame the copy.
    } else if (path_ != Path::Direct) {
        // A new texture is drawn whole. Without one, the frame is drawn whole into the back buffer
        // every time.
        if (!frameTexture_.texture || frameTexture_.size != size) damage.reset();
        if (ensureFrameTexture(size))
            target = frameTexture_.texture.get();
        else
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
    lastDrawn_.clear();
    if (path_ == Path::Checking && damage && frameTexture_.texture &&
        target == frameTexture_.texture.get()) {
        rememberBeforeDrawing(changed);
    }
    std::vector<Bounds> versionChanged;
    for (const SDL_Rect& clip : changed) {
        drawWithin(list, clip, target);
        versionChanged.push_back(boundsOf(clip));
    }
    history_.add(std::move(versionChanged));
    haveBandsChanged_ = bands_.update(list, area, size) || haveBandsChanged_;
    if (target != windowTarget()) return fillBackBuffer();
    history_.filled();
    paintBands(changed);
}

void Renderer::fillBackBuffer() {
    if (history_.isFilled() || frameSize_.area() == 0) return;
    SDL_Texture* frame = frameTexture_.texture.get();
    // A back buffer that keeps the frame lacks nothing, and without a texture there is nothing to
    // copy from until the next draw.
    if (path_ == Path::Direct || !frame) return history_.filled();

    SDL_Renderer* renderer = renderer_.get();
    SDL_SetRenderTarget(renderer, windowTarget());
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
    std::vector<SDL_Rect> given;
    if (const auto lacked = history_.lackedBy(backBufferAge())) {
        for (const Bounds& box : *lacked) {
            given.push_back(pixelsCovering(box));
        }
    } else {
        given.push_back(frameArea_);
    }
    for (const SDL_Rect& box : given) {
        SDL_RenderCopy(renderer, frame, &box, &box);
    }
    history_.filled();
    paintBands(given);
}

void Renderer::rememberBeforeDrawing(std::span<const SDL_Rect> changed) {
    long long area = 0;
    for (const SDL_Rect& box : changed) {
        SDL_Rect within;
        if (!SDL_IntersectRect(&box, &frameArea_, &within)) continue;
        lastDrawn_.push_back({.box = within});
        area += static_cast<long long>(within.w) * within.h;
    }
    // Reading back is slow, so only a frame that changes little is checked.
    if (area * kShareCheckedAtMost > static_cast<long long>(frameArea_.w) * frameArea_.h) {
        lastDrawn_.clear();
        return;
    }
    SDL_SetRenderTarget(renderer_.get(), frameTexture_.texture.get());
    for (Drawn& drawn : lastDrawn_) {
        auto pixels = pixelsIn(renderer_.get(), drawn.box);
        if (!pixels) return lastDrawn_.clear();
        drawn.before = std::move(*pixels);
    }
}

void Renderer::checkBackBuffer() {
    // What the back buffer holds can only be compared while nothing was put there since it was
    // presented, and while the texture holds what that present showed.
    if (path_ != Path::Checking || !history_.isPresented() || lastDrawn_.empty() ||
        !frameTexture_.texture) {
        return;
    }
    // The frame presented differs from the one before only where it was drawn, so only there can
    // a back buffer that holds the older one be told from one that holds the frame; where it holds
    // something else entirely, that shows there too. And only if the frame looks different there:
    // a frame that looks as the one before cannot tell the two apart.
    SDL_Renderer* renderer = renderer_.get();
    bool looksDifferent = false;
    for (const Drawn& drawn : lastDrawn_) {
        SDL_SetRenderTarget(renderer, frameTexture_.texture.get());
        const auto presented = pixelsIn(renderer, drawn.box);
        SDL_SetRenderTarget(renderer, windowTarget());
        const auto held = pixelsIn(renderer, drawn.box);
        if (!presented || !held || *presented != *held) {
            path_ = Path::Copied;
            return;
        }
        looksDifferent = looksDifferent || *presented != drawn.before;
    }
    if (looksDifferent && ++timesSeen_ == kTimesSeenToTrust) {
        path_ = Path::Direct;
        frameTexture_ = {};
    }
}

bool Renderer::ensureFrameTexture(PixelSize size) {
    if (frameTexture_.texture && frameTexture_.size == size) return true;
    frameTexture_ = {};
    if (failedFrameSize_ == size) return false;
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SdlHandle<SDL_Texture> texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                                     SDL_TEXTUREACCESS_TARGET, size.width,
                                                     size.height));
    if (!texture) {
        if (!failedFrameSize_) {
            print("WARNING: Cannot make a texture for the frame, which is drawn whole every time: ",
                  SDL_GetError());
        }
        failedFrameSize_ = size;
        return false;
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    frameTexture_ = {std::move(texture), size};
    return true;
}

void Renderer::windowMayHaveChanged() {
    history_.forget();
    lastDrawn_.clear();
    frameSize_ = {};
    haveBandsChanged_ = true;
    path_ = Path::Checking;
    timesSeen_ = 0;
}

void Renderer::paintBands(std::span<const SDL_Rect> given) {
    const bool hasBands = PixelSize{frameArea_.w, frameArea_.h} != frameSize_;
    const bool reachesEdge = std::ranges::any_of(
        given, [&](const SDL_Rect& box) { return touchesEdge(box, frameArea_); });
    if (!hasBands || (!haveBandsChanged_ && !reachesEdge)) return;
    bands_.paint(renderer_.get(), windowTarget());
    haveBandsChanged_ = false;
}

void Renderer::present() {
    if (swapChain_) {
        swapChain_->present(renderer_.get());
    } else {
        SDL_RenderPresent(renderer_.get());
    }
    history_.presented();
}

Pixels Renderer::readBack() const {
    Pixels pixels{.size = outputSize()};
    SDL_SetRenderTarget(renderer_.get(), windowTarget());
    auto read = pixelsIn(renderer_.get(), {0, 0, pixels.size.width, pixels.size.height});
    if (!read) fail(concat("Cannot read the frame back: ", SDL_GetError()));
    pixels.data = std::move(*read);
    return pixels;
}

void Renderer::dropTextures() {
    glyphs_ = {};
    uploads_.clear();
    layers_.clear();
    frameTexture_ = {};
    failedFrameSize_.reset();
    windowMayHaveChanged();
}

std::size_t Renderer::textureBytes() const {
    std::size_t area = glyphs_.size.area();
    for (const auto& [texture, upload] : uploads_) {
        area += upload.surface.size.area();
    }
    for (const Surface& layer : layers_) {
        area += layer.size.area();
    }
    area += frameTexture_.texture ? frameTexture_.size.area() : 0;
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

SDL_Texture* Renderer::windowTarget() const {
    return swapChain_ ? swapChain_->backBuffer(renderer_.get()) : nullptr;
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

std::optional<int> Renderer::backBufferAge() const {
    return swapChain_ ? swapChain_->backBufferAge() : ageQuery_->backBufferAge();
}

}  // namespace kw
