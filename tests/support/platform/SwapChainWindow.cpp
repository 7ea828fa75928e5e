#include "support/platform/SwapChainWindow.h"

#include <SDL.h>

#include <optional>
#include <utility>
#include <vector>

#include "platform/base/Error.h"
#include "platform/base/Format.h"
#include "platform/render/Canvas.h"
#include "platform/render/FrameHistory.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Letterbox.h"
#include "platform/scene/Stage.h"

namespace kw::test {

namespace {

/// What new buffers hold, as a driver that clears them leaves them.
constexpr SDL_Color kCleared = {0, 0, 0, 255};
/// What lost buffers hold: no stage of the tests draws it.
constexpr SDL_Color kSpoiled = {255, 0, 255, 255};

class SimulatedSwapChain : public SwapChain {
public:
    SimulatedSwapChain(int buffers, AgeReport report) : buffers_(buffers), report_(report) {}

    /// Makes the buffers anew, `count` of them, when the back buffer is next asked for.
    void remake(int count) {
        buffers_.resize(count);
        size_ = {};
    }

    SDL_Texture* backBuffer(SDL_Renderer* renderer) override {
        // As large as the window: the renderer would tell the size of a texture bound to it.
        PixelSize size;
        SDL_GetWindowSize(SDL_RenderGetWindow(renderer), &size.width, &size.height);
        if (size != size_) {
            size_ = size;
            back_ = 0;
            for (Buffer& buffer : buffers_) {
                buffer = {SdlHandle<SDL_Texture>(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                                                   SDL_TEXTUREACCESS_TARGET,
                                                                   size.width, size.height))};
                check(buffer.texture != nullptr, "Cannot make a back buffer");
            }
            spoil(renderer, kCleared);
        }
        return buffers_[back_].texture.get();
    }

    void present(SDL_Renderer* renderer) override {
        SDL_Texture* shown = backBuffer(renderer);
        SDL_SetRenderTarget(renderer, shown);
        presented_ = {.size = size_};
        presented_.data.resize(size_.area());
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, presented_.data.data(),
                             pitchOf(size_.width));
        buffers_[back_].shownAt = ++presents_;
        back_ = (back_ + 1) % buffers_.size();
    }

    std::optional<int> backBufferAge() const override {
        const long shownAt = buffers_[back_].shownAt;
        switch (report_) {
            case AgeReport::True: return shownAt ? static_cast<int>(presents_ - shownAt + 1) : 0;
            case AgeReport::Zero: return 0;
            case AgeReport::Beyond: return static_cast<int>(FrameHistory::kDepth) + 1;
            case AgeReport::None: return std::nullopt;
        }
        return std::nullopt;
    }

    /// Fills every buffer with `color`. A driver would still tell their ages as before.
    void spoil(SDL_Renderer* renderer, SDL_Color color) {
        for (const Buffer& buffer : buffers_) {
            SDL_SetRenderTarget(renderer, buffer.texture.get());
            SDL_RenderSetClipRect(renderer, nullptr);
            SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
            SDL_RenderClear(renderer);
        }
    }

    const Pixels& presented() const { return presented_; }

private:
    struct Buffer {
        SdlHandle<SDL_Texture> texture;
        /// The number of the present that last showed it; 0 for never.
        long shownAt = 0;
    };

    std::vector<Buffer> buffers_;
    AgeReport report_;
    PixelSize size_;
    std::size_t back_ = 0;
    long presents_ = 0;
    Pixels presented_;
};

struct WindowCloser {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
using WindowHandle = std::unique_ptr<SDL_Window, WindowCloser>;

WindowHandle openWindow(PixelSize size) {
    WindowHandle window(SDL_CreateWindow("Tovalo", 0, 0, size.width, size.height,
                                         SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
    if (!window) fail(concat("Cannot open a window: ", SDL_GetError()));
    return window;
}

/// The stage as lists, fitted into an output as the display fits it.
class StageLists {
public:
    /// Builds `next` for an output of `size`, and tells where the visible area lies in it.
    Bounds build(PixelSize size) {
        const Letterbox letterbox(size);
        if (size != std::exchange(size_, size)) glyphs.clear();
        next.clear();
        canvas.begin(next, letterbox.view, letterbox.area);
        stage().draw(canvas);
        check(!glyphs.isFull(), "The glyphs of the stage overflow the atlas");
        return letterbox.area;
    }

    GlyphAtlas glyphs;
    Canvas canvas{glyphs};
    DisplayList shown;
    DisplayList next;

private:
    PixelSize size_;
};

}  // namespace

struct SwapChainWindow::Parts {
    Parts(PixelSize size, int buffers, AgeReport report) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        check(!SDL_GetCurrentVideoDriver(), "Only one hidden window can be open at a time");
        if (SDL_VideoInit("offscreen") != 0) fail(concat("No offscreen driver: ", SDL_GetError()));
        window = openWindow(size);
        wholeWindow = openWindow(size);
        auto simulated = std::make_unique<SimulatedSwapChain>(buffers, report);
        chain = simulated.get();
        renderer.emplace(window.get(), false, std::move(simulated));
        // The offscreen driver's own buffers keep the size that they were made at.
        wholeRenderer.emplace(wholeWindow.get(), false,
                              std::make_unique<SimulatedSwapChain>(1, AgeReport::None));
    }

    ~Parts() {
        renderer.reset();
        wholeRenderer.reset();
        window.reset();
        wholeWindow.reset();
        SDL_VideoQuit();
    }

    WindowHandle window;
    WindowHandle wholeWindow;
    SimulatedSwapChain* chain = nullptr;
    std::optional<Renderer> renderer;
    std::optional<Renderer> wholeRenderer;
    StageLists lists;
    StageLists wholeLists;
    bool isStale = true;
};

SwapChainWindow::SwapChainWindow(PixelSize size, int buffers, AgeReport report)
    : parts_(std::make_unique<Parts>(size, buffers, report)) {}

SwapChainWindow::~SwapChainWindow() = default;

bool SwapChainWindow::draw() {
    Parts& parts = *parts_;
    StageLists& lists = parts.lists;
    const Bounds area = lists.build(parts.renderer->outputSize());
    std::optional<std::vector<Bounds>> damage;
    if (!parts.isStale) damage = damageBetween(lists.shown, lists.next, area);
    std::swap(lists.shown, lists.next);
    if (damage && damage->empty()) return false;
    parts.renderer->draw(lists.shown, lists.glyphs, area, damage);
    parts.isStale = false;
    return true;
}

void SwapChainWindow::present() {
    parts_->renderer->present();
}

void SwapChainWindow::resize(PixelSize size, std::optional<int> buffers) {
    SDL_SetWindowSize(parts_->window.get(), size.width, size.height);
    if (buffers) parts_->chain->remake(*buffers);
    SDL_SetWindowSize(parts_->wholeWindow.get(), size.width, size.height);
    parts_->renderer->windowMayHaveChanged();
    parts_->isStale = true;
}

void SwapChainWindow::loseTargets() {
    Parts& parts = *parts_;
    SDL_Renderer* renderer = SDL_GetRenderer(parts.window.get());
    parts.chain->backBuffer(renderer);
    parts.chain->spoil(renderer, kSpoiled);
    parts.renderer->windowMayHaveChanged();
    parts.isStale = true;
}

void SwapChainWindow::dropTextures() {
    parts_->renderer->dropTextures();
    parts_->lists.glyphs.clear();
    parts_->isStale = true;
}

const Pixels& SwapChainWindow::lastPresented() const {
    return parts_->chain->presented();
}

Pixels SwapChainWindow::drawnWhole() {
    Parts& parts = *parts_;
    StageLists& lists = parts.wholeLists;
    const Bounds area = lists.build(parts.wholeRenderer->outputSize());
    parts.wholeRenderer->draw(lists.next, lists.glyphs, area);
    return parts.wholeRenderer->readBack();
}

bool SwapChainWindow::drawsIntoWindow() const {
    return parts_->renderer->drawsIntoWindow();
}

}  // namespace kw::test
