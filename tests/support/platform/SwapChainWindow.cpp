/*
 * Draws the stage along two paths, each with its own hidden window, renderer, display lists and
 * glyph atlas. One path draws by damage into a simulated swap chain: `draw` builds the list
 * `next`, compares it with `shown`, swaps the two and hands the renderer what differs. The other
 * draws the stage with no damage given, for comparison. A resize, lost targets or dropped textures
 * set `isStale`, and the next `draw` then skips the comparison.
 */
#include "support/platform/SwapChainWindow.h"

#include <SDL.h>

#include <optional>
#include <utility>
#include <vector>

#include "platform/base/Error.h"
#include "platform/base/Format.h"
#include "platform/render/Canvas.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Letterbox.h"
#include "platform/scene/Stage.h"

namespace kw::test {

namespace {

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
        // std::exchange stores the new size and gives back the old one, so the atlas keeps its
        // glyphs from build to build until the size changes.
        if (size != std::exchange(size_, size)) glyphs.clear();
        next.clear();
        canvas.begin(next, letterbox.view, letterbox.area);
        stage().draw(canvas);
        check(!glyphs.isFull(), "The glyphs of the stage overflow the atlas");
        return letterbox.area;
    }

    GlyphAtlas glyphs;
    // Built from `glyphs`, so it must stay declared below it.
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
        // SDL has one video driver for the process and the destructor quits it, so a second window
        // would lose its driver when the first one ends.
        check(!SDL_GetCurrentVideoDriver(), "Only one hidden window can be open at a time");
        if (SDL_VideoInit("offscreen") != 0) fail(concat("No offscreen driver: ", SDL_GetError()));
        window = openWindow(size);
        wholeWindow = openWindow(size);
        auto simulated = std::make_unique<SimulatedSwapChain>(buffers, report);
        // The chain moves into the renderer on the next line; through this plain pointer the other
        // methods still reach it.
        chain = simulated.get();
        renderer.emplace(window.get(), false, std::move(simulated));
        // The offscreen driver's own buffers keep the size that they were made at.
        wholeRenderer.emplace(wholeWindow.get(), false,
                              std::make_unique<SimulatedSwapChain>(1, AgeReport::None));
    }

    // Renderers end before their windows, and both before SDL_VideoQuit. Left to the members' own
    // destructors, they would end after this body, with SDL's video already shut down.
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
    // Absent damage means that there is no frame to compare with; an empty list means that nothing
    // differs, and only that returns early below.
    if (!parts.isStale) damage = damageBetween(lists.shown, lists.next, area);
    // Swapped before the early return too, so `shown` is the newest list either way. The older one
    // becomes `next`, which the following build clears.
    std::swap(lists.shown, lists.next);
    if (damage && damage->empty()) return false;
    parts.renderer->draw(lists.shown, lists.glyphs, area, damage);
    parts.isStale = false;
    return true;
}

void SwapChainWindow::present() {
    parts_->renderer->present();
}

Pixels SwapChainWindow::capture() {
    parts_->renderer->fillBackBuffer(parts_->lists.shown);
    return parts_->renderer->readBack();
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
    parts.chain->spoil(renderer);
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

// Leaves `lists` and `isStale` alone, so a call between two draws does not change the damage that
// the second one finds.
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
