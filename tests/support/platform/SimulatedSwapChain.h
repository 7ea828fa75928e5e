#pragma once

#include <optional>
#include <vector>

#include "platform/render/Pixels.h"
#include "platform/render/SwapChain.h"

namespace kw::test {

/// What a simulated swap chain answers when asked how old its back buffer is.
enum class AgeReport {
    True,    ///< How many presents ago it was shown, 0 before it ever was.
    Zero,    ///< Always that its content is undefined.
    Beyond,  ///< An age older than anything the renderer remembers.
    None,    ///< That it cannot tell.
};

/// What new buffers hold, as a driver that clears them leaves them.
constexpr Rgba kClearedBuffer = {0, 0, 0, 255};
/// What lost buffers hold: no stage of the tests draws it.
constexpr Rgba kSpoiledBuffer = {255, 0, 255, 255};

/// Back buffers taken in turns, as large as the renderer's window, which a driver could have given
/// it. At another size of the window they are all made anew. A new buffer holds `kClearedBuffer`
/// and was never shown.
class SimulatedSwapChain : public SwapChain {
public:
    SimulatedSwapChain(int buffers, AgeReport report);
    ~SimulatedSwapChain() override;

    /// Makes every buffer anew, `count` of them, as a driver may at any resize.
    void remake(int count);
    /// Takes turns among `count` buffers from now on. Those that stay hold what they held and are
    /// as old as they were; those added are new, and come after them in the turn.
    void setBufferCount(int count);
    /// Fills every buffer with `color`. A driver would still tell their ages as before.
    void spoil(SDL_Renderer* renderer, Rgba color = kSpoiledBuffer);

    SDL_Texture* backBuffer(SDL_Renderer* renderer) override;
    /// Also reads back what it shows.
    void present(SDL_Renderer* renderer) override;
    std::optional<int> backBufferAge() const override;
    bool tellsAges() const override { return report_ != AgeReport::None; }
    bool mayBeReadBack() const override { return true; }

    /// What the last present showed.
    const Pixels& presented() const { return presented_; }

private:
    struct Buffer;

    std::vector<Buffer> buffers_;
    AgeReport report_;
    PixelSize size_;
    std::size_t back_ = 0;
    long presents_ = 0;
    Pixels presented_;
};

}  // namespace kw::test
