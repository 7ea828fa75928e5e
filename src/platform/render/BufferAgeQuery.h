#pragma once

// Private to the renderer's source files.

#include <memory>
#include <optional>

struct SDL_Renderer;

namespace kw {

/// Asks the graphics driver how many presents ago the window's back buffer, the one that the next
/// frame is drawn into, was last shown. Made once for a renderer and asked before each frame.
class BufferAgeQuery {
public:
    /// Looks over the renderer's driver.
    explicit BufferAgeQuery(SDL_Renderer* renderer);
    ~BufferAgeQuery();
    BufferAgeQuery(const BufferAgeQuery&) = delete;
    BufferAgeQuery& operator=(const BufferAgeQuery&) = delete;

    /// Whether this driver tells the age of its back buffers at all.
    bool canTell() const;
    /// 0 when the buffer's content is undefined, as after a resize; nothing when the driver cannot
    /// tell.
    std::optional<int> backBufferAge() const;

private:
    struct Driver;
    std::unique_ptr<Driver> driver_;
};

}  // namespace kw
