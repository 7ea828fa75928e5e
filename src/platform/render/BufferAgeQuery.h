#pragma once

// Private to the renderer's source files.

#include <functional>
#include <memory>
#include <optional>

struct SDL_Renderer;

namespace kw {

/// The calls into GLX, EGL and Xlib that a `BufferAgeQuery` makes, taken from their shared
/// libraries when it is made, since the game links none of them, and the one into SDL that names
/// the window system. Displays, contexts, surfaces and error events are the libraries' own
/// handles. A call is null where its library is missing.
struct BufferAgeCalls {
    using XErrorHandler = int (*)(void* display, void* event);

    void* (*glXGetCurrentContext)() = nullptr;
    void* (*glXGetCurrentDisplay)() = nullptr;
    unsigned long (*glXGetCurrentDrawable)() = nullptr;
    const char* (*glXQueryExtensionsString)(void* display, int screen) = nullptr;
    void (*glXQueryDrawable)(void* display, unsigned long drawable, int attribute,
                             unsigned int* value) = nullptr;

    void* (*eglGetCurrentContext)() = nullptr;
    void* (*eglGetCurrentDisplay)() = nullptr;
    void* (*eglGetCurrentSurface)(int readOrDraw) = nullptr;
    const char* (*eglQueryString)(void* display, int name) = nullptr;
    unsigned int (*eglQuerySurface)(void* display, void* surface, int attribute,
                                    int* value) = nullptr;

    XErrorHandler (*XSetErrorHandler)(XErrorHandler handler) = nullptr;
    int (*XSync)(void* display, int discard) = nullptr;
    int (*XDefaultScreen)(void* display) = nullptr;

    /// "x11", "wayland", "offscreen" and so on.
    const char* (*SDL_GetCurrentVideoDriver)() = nullptr;
};

/// Asks the graphics driver how many presents ago the window's back buffer, the one that the next
/// frame is drawn into, was last shown. Made once for a renderer and asked before each frame.
///
/// Asking can never end the game: nothing is asked of a binding that has no current context, and
/// an X error on the way means that the driver cannot tell. Nor does it cost a round trip to the X
/// server in every frame: only a call that can raise an error is made with errors kept aside.
class BufferAgeQuery {
public:
    /// Looks over the renderer's driver. `standIns`, which tests give, may replace any of the
    /// calls found before the first is made.
    explicit BufferAgeQuery(SDL_Renderer* renderer,
                            const std::function<void(BufferAgeCalls&)>& standIns = {});
    ~BufferAgeQuery();
    BufferAgeQuery(const BufferAgeQuery&) = delete;
    BufferAgeQuery& operator=(const BufferAgeQuery&) = delete;

    /// Whether this driver tells the age of its back buffers at all.
    bool canTell() const;
    /// 0 when the buffer's content is undefined, as after a resize; nothing when the driver cannot
    /// tell, also for this one frame. The surface asked about is the one drawn into now.
    std::optional<int> backBufferAge() const;
    /// Whether the window's back buffer may be read back, as a check of what it keeps: false where
    /// a read could wait on the driver for ever. That is on Wayland and on any window system other
    /// than X; there the frame goes into the back buffer whole wherever no age is told.
    bool mayReadWindowBack() const;

private:
    struct Driver;
    std::unique_ptr<Driver> driver_;
    bool mayReadWindowBack_ = true;
};

}  // namespace kw
