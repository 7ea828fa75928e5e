/*
 * Draws a display list with SDL and brings the result into the window's back buffer, redrawing
 * only damaged boxes where it can. Drawing updates the textures, judges what the back buffer still
 * holds and redraws the damage in a frame texture; the hand-off then copies the boxes that the
 * back buffer lacks, or draws them there directly when there is no such texture. The history of
 * changed boxes and the trust in the buffer's age decide which boxes those are, so both must hear
 * of each frame and of each change to the window. Presenting comes after the hand-off.
 */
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
        // Gives source * target + target * (1 - alpha). A grey of 0.5 at half cover is 0.25
        // premultiplied, and over 0.8 it makes 0.2 + 0.4 = 0.6. The alpha of the target stays.
        return blending(SDL_BLENDFACTOR_DST_COLOR, kUncovered, SDL_BLENDFACTOR_ZERO, kAll);
    }
    const auto target =
        mode == BlendMode::Screen ? SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR : kUncovered;
    return blending(kAll, target, kAll, kUncovered);
}

/// Keeps as much of the target as the source covers.
SDL_BlendMode maskBlending() {
    // Only the alpha of the source counts; its colour is multiplied by zero.
    return blending(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ZERO,
                    SDL_BLENDFACTOR_SRC_ALPHA);
}

// Rounds outwards and takes the width from the rounded edges: 0.5 to 1.5 is one unit wide but
// covers two pixels. Floor also keeps this right for negative positions.
SDL_Rect pixelsCovering(const Bounds& box) {
    const int left = static_cast<int>(std::floor(box.xMin));
    const int top = static_cast<int>(std::floor(box.yMin));
    return {left, top, static_cast<int>(std::ceil(box.xMax)) - left,
            static_cast<int>(std::ceil(box.yMax)) - top};
}

// Whole pixels come back unchanged from pixelsCovering, so boxes can pass between the two forms
// without growing.
Bounds asBounds(const SDL_Rect& box) {
    return {1.0 * box.x, 1.0 * box.y, 1.0 * box.x + box.w, 1.0 * box.y + box.h};
}

bool touchesEdge(const SDL_Rect& box, const SDL_Rect& area) {
    // A box that ends exactly on the edge counts as touching it.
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
    // SDL reads this hint when it creates the renderer, so it has to be set before.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                         (isVsynced ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_.reset(SDL_CreateRenderer(window, -1, flags));
    // Setting the mask's blend mode is a trial: SDL refuses a custom mode that the driver cannot
    // do, and it is better to learn that here than in the middle of a frame.
    if (!renderer_ || SDL_SetRenderDrawBlendMode(renderer_.get(), maskBlending()) != 0) {
        fail(concat("Cannot draw with OpenGL: ", SDL_GetError()));
    }
    // Fills have to replace what is there, alpha included; a blended fill with a clear colour
    // could not empty a layer.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);

    // Whether the back buffer keeps what was presented is never assumed: the driver tells it, or
    // it is seen, in `checkBackBuffer`, and until then the frame is copied into it.
    if (swapChain_) {
        trust_ = BackBufferTrust(
            {.tellsAges = swapChain_->tellsAges(), .mayReadBack = swapChain_->mayBeReadBack()});
    } else {
        ageQuery_ = std::make_unique<BufferAgeQuery>(renderer_.get());
        trust_ = BackBufferTrust(
            {.tellsAges = ageQuery_->canTell(), .mayReadBack = ageQuery_->mayReadWindowBack()});
    }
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
    // Uploads are found by the address of their source. An entry for a dead one has to go before
    // drawing, or a new picture at the same address would show the old pixels.
    std::erase_if(uploads_, [](const auto& entry) { return entry.second.source.expired(); });
    const PixelSize size = outputSize();
    // Layers are made at the output size, so the first one speaks for the rest.
    if (!layers_.empty() && layers_.front().size != size) layers_.clear();
    updateGlyphs(glyphs);

    // A resize reallocates the window's buffers, also when no event told of it.
    if (size != frameSize_) windowMayHaveChanged();
    const SDL_Rect visible = pixelsCovering(area);
    if (frameSize_ != size || !SDL_RectEquals(&visible, &frameArea_)) damage.reset();
    frameSize_ = size;
    frameArea_ = visible;
    // Has to come before anything is drawn, while the frame texture still shows the last frame.
    checkBackBuffer();

    // The target for the path: the back buffer itself where it is one present old, and the frame
    // goes there when it is handed off; else the frame texture.
    const std::optional<int> age = trust_.ageOf(backBufferAge());
    isDrawnIntoWindow_ = age == 1;
    SDL_Texture* frame = nullptr;
    if (isDrawnIntoWindow_) {
        // This frame's changes will not reach the texture, so keeping it would leave an outdated
        // picture to copy from later.
        frameTexture_ = {};
    } else {
        // May reset the damage, and so has to come before the changed boxes are gathered.
        frame = frameTextureFor(size, damage);
    }

    // The boxes drawn.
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
    // The old pixels have to be read before the loop below draws over them.
    rememberBeforeDrawing(changed, frame && damage);
    std::vector<Bounds> versionChanged;
    for (const SDL_Rect& clip : changed) {
        // Without a frame texture the boxes are only noted here, and handOff draws them into the
        // back buffer.
        if (frame) drawWithin(list, clip, frame);
        versionChanged.push_back(asBounds(clip));
    }
    // Must come before the hand-off, which asks the history what the back buffer lacks, this frame
    // included.
    history_.add(std::move(versionChanged));
    // The update stands first so that it runs even when an earlier change is still waiting to be
    // painted.
    haveBandsChanged_ = bands_.update(list, area, size) || haveBandsChanged_;

    handOff(list, age);
}

void Renderer::fillBackBuffer(const DisplayList& list) {
    // A zero size means that the window may have changed since the last draw; nothing can be
    // handed off until a frame is drawn again.
    if (history_.isFilled() || frameSize_.area() == 0) return;
    handOff(list, trust_.ageOf(backBufferAge()));
}

void Renderer::handOff(const DisplayList& list, std::optional<int> age) {
    std::vector<SDL_Rect> given;
    if (const auto lacked = history_.lackedBy(age)) {
        for (const Bounds& box : *lacked) {
            given.push_back(pixelsCovering(box));
        }
    } else {
        // With no answer from the history, the whole visible area is given.
        given.push_back(frameArea_);
    }
    SDL_Renderer* renderer = renderer_.get();
    SDL_Texture* window = windowTarget();
    if (SDL_Texture* frame = frameTexture_.texture.get()) {
        SDL_SetRenderTarget(renderer, window);
        // A clip left over from drawing the list would cut off the copies.
        SDL_RenderSetClipRect(renderer, nullptr);
        // The frame replaces what the back buffer holds. Blending would let old pixels through
        // wherever its alpha is below one.
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
        for (const SDL_Rect& box : given) {
            SDL_RenderCopy(renderer, frame, &box, &box);
        }
    } else {
        for (const SDL_Rect& box : given) {
            drawWithin(list, box, window);
        }
    }
    history_.filled();
    paintBands(given);
}

SDL_Texture* Renderer::frameTextureFor(PixelSize size,
                                       std::optional<std::span<const Bounds>>& damage) {
    // Drawn whole, the frame fills the back buffer by itself, so the texture to copy from is made
    // only once a frame is drawn in parts. That spares the first frame the copy.
    if (!frameTexture_.texture && !damage) return nullptr;
    // A new texture is drawn whole. Without one, the frame is drawn whole into the back buffer
    // every time.
    const bool isNew = !frameTexture_.texture || frameTexture_.size != size;
    if (!ensureFrameTexture(size) || isNew) damage.reset();
    return frameTexture_.texture.get();
}

void Renderer::rememberBeforeDrawing(std::span<const SDL_Rect> changed, bool isDrawnInParts) {
    std::vector<Bounds> boxes;
    for (const SDL_Rect& box : changed) {
        SDL_Rect within;
        // Pixels outside the visible area belong to the bands and are of no use for comparing
        // frames.
        if (SDL_IntersectRect(&box, &frameArea_, &within)) boxes.push_back(asBounds(within));
    }
    if (!isDrawnInParts || !trust_.wantsToRemember(boxes, asBounds(frameArea_))) {
        // The trust is told of the frame even when nothing is remembered.
        return trust_.drew(std::nullopt);
    }
    SDL_SetRenderTarget(renderer_.get(), frameTexture_.texture.get());
    std::vector<BackBufferTrust::Before> before;
    for (const Bounds& box : boxes) {
        auto pixels = pixelsIn(renderer_.get(), pixelsCovering(box));
        // One box that cannot be read makes the whole record void, as a part of it would not
        // describe the frame.
        if (!pixels) return trust_.drew(std::nullopt);
        before.push_back({.box = box, .pixels = std::move(*pixels)});
    }
    trust_.drew(std::move(before));
}

void Renderer::checkBackBuffer() {
    // The frame texture holds what the last present showed, for the check is asked for only while
    // nothing was put into the back buffer since.
    const std::vector<Bounds> boxes = trust_.toCompare(history_);
    if (boxes.empty() || !frameTexture_.texture) return;
    SDL_Renderer* renderer = renderer_.get();
    std::vector<std::vector<Rgba>> presented;
    std::vector<std::vector<Rgba>> held;
    for (const Bounds& box : boxes) {
        SDL_SetRenderTarget(renderer, frameTexture_.texture.get());
        auto shown = pixelsIn(renderer, pixelsCovering(box));
        SDL_SetRenderTarget(renderer, windowTarget());
        auto kept = pixelsIn(renderer, pixelsCovering(box));
        // A failed read on either side is passed on as no evidence, not as a difference.
        if (!shown || !kept) return trust_.judge(std::nullopt, std::nullopt);
        presented.push_back(std::move(*shown));
        held.push_back(std::move(*kept));
    }
    trust_.judge(std::move(presented), std::move(held));
}

bool Renderer::ensureFrameTexture(PixelSize size) {
    if (frameTexture_.texture && frameTexture_.size == size) return true;
    // The old texture goes first, so that the two never take up memory together.
    frameTexture_ = {};
    // A size that failed is not tried again on each frame, only after another size has failed or
    // dropTextures has reset it.
    if (failedFrameSize_ == size) return false;
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SdlHandle<SDL_Texture> texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                                     SDL_TEXTUREACCESS_TARGET, size.width,
                                                     size.height));
    if (!texture) {
        // Warns only for the first failure: the stored size stays set when another size fails,
        // until dropTextures clears it.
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
    trust_.forget();
    // No real output has this size, so the next draw counts as resized and is drawn whole.
    frameSize_ = {};
    haveBandsChanged_ = true;
}

void Renderer::paintBands(std::span<const SDL_Rect> given) {
    // An area of 1920 by 1080 in an output of 1920 by 1200 leaves bands; one as large as the
    // output leaves none.
    const bool hasBands = PixelSize{frameArea_.w, frameArea_.h} != frameSize_;
    const bool reachesEdge = std::ranges::any_of(
        given, [&](const SDL_Rect& box) { return touchesEdge(box, frameArea_); });
    // Leaving here keeps the mark for changed bands, so a change that comes while there are none
    // is still painted later.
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
    // The window's contents are only dependable between the hand-off and the present, so the frame
    // has to be read in between.
    SDL_SetRenderTarget(renderer_.get(), windowTarget());
    auto read = pixelsIn(renderer_.get(), {0, 0, pixels.size.width, pixels.size.height});
    if (!read) fail(concat("Cannot read the frame back: ", SDL_GetError()));
    pixels.data = std::move(*read);
    return pixels;
}

// Drops each texture made here; they are built again as drawing needs them. The glyph texture
// comes back empty, so the atlas has to supply its patches anew.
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
    // A surface whose texture could not be made still counts with its size. Only the frame texture
    // is checked for that.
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
        // Layers are copied pixel for pixel and must stay sharp, while glyphs and pictures may be
        // scaled or lie between pixels.
        SDL_SetTextureScaleMode(texture.get(),
                                isLayer ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    } else {
        print("WARNING: Cannot make a texture: ", SDL_GetError());
    }
    // The size is kept even when the texture failed, so that updateGlyphs finds it unchanged and
    // does not try again, with a warning, on every frame.
    return {std::move(texture), size};
}

void Renderer::updateGlyphs(GlyphAtlas& glyphs) {
    const PixelSize size = {glyphs.side(), glyphs.side()};
    // A grown atlas gets a new texture. One that was cleared at the same size keeps its texture,
    // and the new patches overwrite the old glyphs.
    if (glyphs_.size != size) glyphs_ = makeSurface(size, SDL_TEXTUREACCESS_STATIC);
    for (const GlyphAtlas::Patch& patch : glyphs.takePatches()) {
        copyInto(glyphs_.texture.get(), patch.x, patch.y, patch.pixels);
    }
}

SDL_Texture* Renderer::windowTarget() const {
    return swapChain_ ? swapChain_->backBuffer(renderer_.get()) : nullptr;
}

SDL_Texture* Renderer::textureOf(const Batch& batch) {
    // A batch without a picture draws from the atlas: texts from their glyphs, shapes from its
    // white patch.
    if (!batch.texture) return glyphs_.texture.get();
    const auto [entry, isNew] = uploads_.try_emplace(batch.texture.get());
    Upload& upload = entry->second;
    if (isNew) {
        upload.source = batch.texture;
        // A picture is decoded once, at its first use. If that fails the entry stays without a
        // texture, so it is not decoded again and drawTriangles skips its batches.
        if (const auto pixels = batch.texture->decode()) {
            upload.surface = makeSurface(pixels->size, SDL_TEXTUREACCESS_STATIC);
            copyInto(upload.surface.texture.get(), 0, 0, *pixels);
        }
    }
    return upload.surface.texture.get();
}

void Renderer::drawWithin(const DisplayList& list, const SDL_Rect& clip, SDL_Texture* target) {
    if (clip.w <= 0 || clip.h <= 0) return;
    // The stack starts with the real target at the bottom; each open mask adds a layer above it.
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
                // A group out of sight is skipped together with its EndMask, which would otherwise
                // take a target off the stack that was never put there.
                if (!beginMask(batch)) index = endOfGroup(batches, index);
                break;
            case Batch::Kind::EndMask: endMask(batch); break;
            case Batch::Kind::Triangles: {
                if (batch.vertices.empty()) break;
                const SDL_Rect reach = pixelsCovering(reachOf(boundsOf(batch.vertices)));
                // Testing before textureOf is called also spares decoding pictures that lie
                // outside the clip.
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
    // The outermost mask uses layer 0 and one nested in it layer 1. Groups at the same depth come
    // one after the other, so they can share a layer.
    const std::size_t depth = targets_.size() - 1;
    if (depth == layers_.size()) {
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        layers_.push_back(makeSurface(outputSize(), SDL_TEXTUREACCESS_TARGET));
    }
    targets_.push_back({layers_[depth].texture.get(), clip});
    bindTarget();
    // The layer may still hold an earlier group. Emptying the clip is enough, since endMask copies
    // no more than that.
    fill(clip, {});
    return true;
}

void Renderer::endMask(const Batch& batch) {
    // Drawn while the layer is still bound. It multiplies only where its triangles lie, so pixels
    // they do not reach keep the group unmasked.
    drawTriangles(textureOf(batch), maskBlending(), batch.vertices);
    // A copy, since taking the target off the stack would leave a reference dangling.
    const Target finished = targets_.back();
    targets_.pop_back();
    bindTarget();
    SDL_SetTextureBlendMode(finished.layer, blendingFor(batch.blendMode));
    // Layers share the coordinates of the output, so source and destination are the same box.
    SDL_RenderCopy(renderer_.get(), finished.layer, &finished.clip, &finished.clip);
    ++drawCalls_;
}

void Renderer::drawTriangles(SDL_Texture* texture, SDL_BlendMode mode,
                             std::span<const Vertex> vertices) {
    if (!texture || vertices.empty()) return;
    static_assert(sizeof(Rgba) == sizeof(SDL_Color));
    constexpr int kStride = sizeof(Vertex);
    const Vertex& first = vertices.front();
    // SDL keeps the blend mode with the texture, and the atlas serves batches of different modes,
    // so it is set for each call.
    SDL_SetTextureBlendMode(texture, mode);
    // The vertices are read in place: each pointer starts at a member of the first one and steps
    // by a whole Vertex. There are no indices, so each three in a row make a triangle.
    SDL_RenderGeometryRaw(renderer_.get(), texture, &first.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.u,
                          kStride, static_cast<int>(vertices.size()), nullptr, 0, 0);
    ++drawCalls_;
}

std::optional<int> Renderer::backBufferAge() const {
    // The age query is made only when there is no swap chain, so exactly one of the two can
    // answer.
    return swapChain_ ? swapChain_->backBufferAge() : ageQuery_->backBufferAge();
}

}  // namespace kw
