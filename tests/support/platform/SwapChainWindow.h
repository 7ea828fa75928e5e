#pragma once

#include <memory>
#include <optional>

#include "platform/render/Pixels.h"
#include "support/platform/SimulatedSwapChain.h"

namespace kw::test {

/// The running engine's stage, drawn with the real renderer into a simulated swap chain of
/// `buffers` back buffers taken in turns, in a window of the offscreen driver. Beside it a second
/// renderer draws the stage whole every time, to compare with. A new buffer is black, and every
/// buffer takes a colour that no stage draws once the render targets are lost.
class SwapChainWindow {
public:
    SwapChainWindow(PixelSize size, int buffers, AgeReport report);
    ~SwapChainWindow();

    /// Draws again what changed in the stage since the last draw, as the display does, without
    /// presenting it. False when no pixel would change, and nothing was drawn.
    bool draw();
    /// Presents the back buffer, whatever it holds.
    void present();
    /// Puts the frame last drawn into the back buffer where that lacks it, as a capture after a
    /// present does, and reads the back buffer.
    Pixels capture();
    /// Gives the window, and so the swap chain, another size, or the same size, and then new
    /// buffers, of another number where `buffers` says.
    void resize(PixelSize size, std::optional<int> buffers = std::nullopt);
    /// Spoils the content of every render target, and tells the renderer.
    void loseTargets();
    /// As when the graphics device was reset.
    void dropTextures();

    /// What the last present showed.
    const Pixels& lastPresented() const;
    /// The stage drawn whole.
    Pixels drawnWhole();
    /// Whether the renderer draws straight into the back buffer.
    bool drawsIntoWindow() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace kw::test
