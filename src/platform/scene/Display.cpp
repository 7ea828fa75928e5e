#include "platform/scene/Display.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Letterbox.h"
#include "platform/scene/Stage.h"

namespace kw {

struct Display::Parts {
    Parts(SDL_Window* target, const DisplayDef& def, std::unique_ptr<SwapChain> swapChain)
        : window(target), renderer(target, def.isVsynced, std::move(swapChain)) {}

    /// Builds `next`, making room in the glyph atlas if it runs out.
    void buildList(const Letterbox& letterbox) {
        const auto build = [&] {
            canvas.begin(next, letterbox.view, letterbox.area);
            stage().draw(canvas);
        };
        build();
        // An atlas that cannot even hold this frame alone is not emptied again for every frame.
        if (!glyphs.isFull() || (isOverflowing && next == shown)) return;
        glyphs.clear();
        build();
        while (glyphs.isFull() && glyphs.grow()) {
            build();
        }
        isOverflowing = glyphs.isFull();
        isStale = true;
    }

    /// Brings the back buffer up to the stage unless the window shows it already, and tells
    /// whether there is a frame to present.
    bool drawIfChanged() {
        const PixelSize size = renderer.outputSize();
        if (size.area() == 0) return false;
        if (size != std::exchange(shownSize, size)) {
            glyphs.clear();
            isStale = true;
        }
        const Letterbox letterbox(size);
        buildList(letterbox);
        std::optional<std::vector<Bounds>> damage;
        if (!isStale) {
            damage =
                next == shown ? std::vector<Bounds>{} : damageBetween(shown, next, letterbox.area);
        }
        // What changed only outside the visible area, or nothing, changes no pixel. The new list
        // is taken all the same, so that the pictures which only the last one showed can go.
        const bool isSame = damage && damage->empty();
        std::swap(next, shown);
        next.clear();
        if (isSame) {
            // A frame that was drawn for a capture still has to reach the window.
            if (isUnpresented) renderer.fillBackBuffer(shown);
            return isUnpresented;
        }
        renderer.draw(shown, glyphs, letterbox.area, damage);
        isStale = false;
        return true;
    }

    SDL_Window* window;
    Renderer renderer;
    GlyphAtlas glyphs;
    Canvas canvas{glyphs};
    DisplayList next;
    DisplayList shown;
    PixelSize shownSize;
    bool isStale = true;
    bool isUnpresented = false;
    bool isOverflowing = false;
    int framesDrawn = 0;
};

Display::Display(SDL_Window* window, const DisplayDef& def)
    : parts_(std::make_unique<Parts>(window, def, nullptr)) {}

Display::Display(SDL_Window* window, std::unique_ptr<SwapChain> swapChain, const DisplayDef& def)
    : parts_(std::make_unique<Parts>(window, def, std::move(swapChain))) {}

Display::~Display() = default;

bool Display::drawIfChanged() {
    if (!parts_->drawIfChanged()) return false;
    parts_->renderer.present();
    parts_->isUnpresented = false;
    ++parts_->framesDrawn;
    return true;
}

void Display::invalidate() {
    parts_->isStale = true;
    parts_->renderer.windowMayHaveChanged();
}

void Display::resetDevice() {
    parts_->renderer.dropTextures();
    parts_->glyphs.clear();
    invalidate();
}

Pixels Display::capture() {
    if (parts_->drawIfChanged()) {
        // The window has not been given this frame.
        parts_->isUnpresented = true;
    } else {
        parts_->renderer.fillBackBuffer(parts_->shown);
    }
    return parts_->renderer.readBack();
}

Vec2 Display::windowToContent(Vec2 point) const {
    int windowWidth = 0;
    SDL_GetWindowSize(parts_->window, &windowWidth, nullptr);
    const double density = parts_->renderer.outputSize().width / std::max<double>(1, windowWidth);
    return contentToPixels().inverse().apply(point * density);
}

Transform Display::contentToPixels() const {
    return Letterbox(parts_->renderer.outputSize()).view;
}

DisplayStatistics Display::statistics() const {
    return {.framesDrawn = parts_->framesDrawn,
            .drawCalls = parts_->renderer.drawCalls(),
            .pixelsDrawn = parts_->renderer.pixelsDrawn(),
            .textureBytes = parts_->renderer.textureBytes(),
            .drawsIntoWindow = parts_->renderer.drawsIntoWindow()};
}

}  // namespace kw
