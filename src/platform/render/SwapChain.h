#pragma once

// Private to the renderer's source files.

#include <optional>

struct SDL_Renderer;
struct SDL_Texture;

namespace kw {

/// Buffers that stand in for the window's own back buffers, so that a test can play any swap chain
/// that a driver may have. The renderer draws into `backBuffer` where it would draw into the
/// window, and reads it where it would read the window back.
class SwapChain {
public:
    virtual ~SwapChain() = default;

    /// The texture that the next present shows, as large as the renderer's output.
    virtual SDL_Texture* backBuffer(SDL_Renderer* renderer) = 0;
    /// Shows the back buffer, after which another one may be the back buffer.
    virtual void present(SDL_Renderer* renderer) = 0;
    /// How many presents ago the back buffer was last shown, as a driver would tell it: 0 when its
    /// content is undefined, nothing when it cannot tell.
    virtual std::optional<int> backBufferAge() const = 0;
    /// Whether it tells ages at all, if not in every frame.
    virtual bool tellsAges() const = 0;
    /// Whether reading the back buffer back is sure to return.
    virtual bool mayBeReadBack() const = 0;
};

}  // namespace kw
