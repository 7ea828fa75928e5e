#pragma once

#include <memory>

#include "platform/base/Geometry.h"
#include "platform/render/Pixels.h"

struct SDL_Window;

namespace kw {

class SwapChain;

struct DisplayDef {
    /// Whether presenting waits for the monitor.
    bool isVsynced = true;
};

struct DisplayStatistics {
    int framesDrawn = 0;
    int drawCalls = 0;            ///< Of the last frame.
    std::size_t pixelsDrawn = 0;  ///< Of the last frame: those cleared and drawn again.
    /// On the graphics card: pictures, glyphs, mask layers and the frame texture.
    std::size_t textureBytes = 0;
    /// Whether the frame is drawn straight into the window's back buffer, which was seen to keep
    /// what was presented.
    bool drawsIntoWindow = false;
};

/// Shows the running engine's stage in a window. The visible area is scaled to fit the window and
/// centred between bands that carry its background on. The window must outlive the display; the
/// engine need not.
class Display {
public:
    /// Throws an `Error` when the window cannot be drawn to.
    explicit Display(SDL_Window* window, const DisplayDef& def = {});
    /// For tests: draws into and presents `swapChain`'s stand-ins for the window's own buffers.
    Display(SDL_Window* window, std::unique_ptr<SwapChain> swapChain, const DisplayDef& def = {});
    ~Display();

    /// Draws and presents a frame unless no pixel of the visible area would change, and tells
    /// whether it did.
    /// Call it after every turn; it notices a change of the window's size by itself.
    bool drawIfChanged();
    /// The window was resized, uncovered or lost its render targets: the next `drawIfChanged`
    /// draws everything, and what the window's back buffer keeps is checked again.
    void invalidate();
    /// The same after the graphics card has lost its textures.
    void resetDevice();

    /// Brings the frame up to date like `drawIfChanged`, and reads it back instead of presenting
    /// it. The next `drawIfChanged` presents it.
    Pixels capture();

    /// From the coordinates of the window's mouse events. A point on a bar lies outside the
    /// visible area.
    Vec2 windowToContent(Vec2 point) const;
    /// From content units to pixels of the frame.
    Transform contentToPixels() const;

    DisplayStatistics statistics() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace kw
