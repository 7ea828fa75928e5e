/*
 * Imitates a driver's swap chain with SDL textures that take turns as the back buffer.
 * `backBuffer` makes textures lazily and notices a changed window size, while `present` reads the
 * picture back, numbers the present and moves to the next buffer. Ages follow from those numbers,
 * unless the chosen report replaces them.
 */
#include "support/platform/SimulatedSwapChain.h"

#include "platform/base/Error.h"
#include "platform/render/FrameHistory.h"
#include "platform/render/SdlHandles.h"

namespace kw::test {

struct SimulatedSwapChain::Buffer {
    /// Made when the back buffer is next asked for.
    SdlHandle<SDL_Texture> texture;
    /// The number of the present that last showed it; 0 for never.
    long shownAt = 0;
};

namespace {

// Leaves `texture` bound as the render target and `color` as the draw colour, so later drawing
// must set its own.
void fill(SDL_Renderer* renderer, SDL_Texture* texture, Rgba color) {
    SDL_SetRenderTarget(renderer, texture);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer);
}

}  // namespace

SimulatedSwapChain::SimulatedSwapChain(int buffers, AgeReport report)
    : buffers_(buffers), report_(report) {}

SimulatedSwapChain::~SimulatedSwapChain() = default;

void SimulatedSwapChain::remake(int count) {
    // `resize` alone would keep the old buffers with their content and their numbers.
    buffers_.clear();
    buffers_.resize(count);
    back_ = 0;
}

void SimulatedSwapChain::setBufferCount(int count) {
    buffers_.resize(count);
    // The buffer whose turn it was may be gone; the turn then starts again at the first.
    if (back_ >= buffers_.size()) back_ = 0;
}

void SimulatedSwapChain::spoil(SDL_Renderer* renderer, Rgba color) {
    // Called for its effect: afterwards every buffer has a texture of the current size.
    backBuffer(renderer);
    for (const Buffer& buffer : buffers_) {
        fill(renderer, buffer.texture.get(), color);
    }
}

SDL_Texture* SimulatedSwapChain::backBuffer(SDL_Renderer* renderer) {
    // As large as the window: the renderer would tell the size of a texture bound to it.
    PixelSize size;
    SDL_GetWindowSize(SDL_RenderGetWindow(renderer), &size.width, &size.height);
    if (size != size_) remake(static_cast<int>(buffers_.size()));
    size_ = size;
    // Only buffers without a texture get one, so those that stayed after `setBufferCount` keep
    // their picture.
    for (Buffer& buffer : buffers_) {
        if (buffer.texture) continue;
        buffer.texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                               SDL_TEXTUREACCESS_TARGET, size.width, size.height));
        check(buffer.texture != nullptr, "Cannot make a back buffer");
        fill(renderer, buffer.texture.get(), kClearedBuffer);
    }
    return buffers_[back_].texture.get();
}

void SimulatedSwapChain::present(SDL_Renderer* renderer) {
    SDL_Texture* shown = backBuffer(renderer);
    SDL_SetRenderTarget(renderer, shown);
    presented_ = {.size = size_};
    presented_.data.resize(size_.area());
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, presented_.data.data(),
                         pitchOf(size_.width));
    // Presents are numbered from 1, which leaves 0 to mean never shown.
    buffers_[back_].shownAt = ++presents_;
    // Three buffers go 0, 1, 2, 0. The count must not be zero here.
    back_ = (back_ + 1) % buffers_.size();
}

std::optional<int> SimulatedSwapChain::backBufferAge() const {
    const long shownAt = buffers_[back_].shownAt;
    switch (report_) {
        // With two buffers, after presents 1 and 2 the back buffer is the one shown at 1, so its
        // age is 2 - 1 + 1 = 2.
        case AgeReport::True: return shownAt ? static_cast<int>(presents_ - shownAt + 1) : 0;
        case AgeReport::Zero: return 0;
        // One more than the depth of the renderer's history, so it stays out of reach if that
        // depth changes.
        case AgeReport::Beyond: return static_cast<int>(FrameHistory::kDepth) + 1;
        case AgeReport::None: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace kw::test
