#include "platform/render/BufferAgeQuery.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

namespace kw {

// The renderer's OpenGL context is made by GLX or by EGL, as SDL chose: GLX on X by default, EGL
// on Wayland, on X when asked to (SDL_VIDEO_X11_FORCE_EGL) and on the offscreen driver. Each tells
// the age of a back buffer through an extension of its own, and only for the context that is
// current. Their entry points are taken from their own libraries: SDL_GL_GetProcAddress would not
// do, since under EGL it hands out a stub for any name that begins with "gl", glX included, and
// calling one of those returns garbage.
//
// A driver may answer a query about a drawable that is gone with an X error, and Xlib's default
// handler for errors ends the process. Keeping errors aside (`raisesXError`) costs a round trip to
// the server, which no frame should wait for, so only the calls that can raise one go through it:
// the look at the extensions, once, and the first query about each drawable or surface. A query
// about one that has answered is made plainly. GLX raises an error about the age of a drawable
// within the call, when it is not the drawable of the current context or the server does not know
// it; the one asked about is the current one, and the window that it belongs to outlives the
// renderer. SDL makes the context current on another drawable when it makes the window anew, and
// that one is asked under the trap again. Mesa's EGL makes no request to the X server for an age.
//
// Only where a read of the window's back buffer was seen to return may the renderer check what
// the buffer keeps. On X it does, with GLX and with EGL, on llvmpipe and on zink (Mesa's OpenGL
// over Vulkan). On Wayland a presented buffer is handed to the compositor, which gives it back when
// it is done with it, and the driver keeps a chain of them. There zink, which tells no age, never
// returns from a plain read of the window after a present, as SDL makes it: it spins for ever. (A
// read through a pixel-pack buffer does return there, and finds the picture of three presents ago.)
// EGL_SWAP_BEHAVIOR cannot tell the two apart: it says EGL_BUFFER_DESTROYED, a swap that promises
// nothing about the buffer, on every surface that SDL makes, on X too, where the reads return.
// So on Wayland, and on any window system that was not tried, nothing is read back, and where no
// age is told the renderer copies the whole frame every time: a copy of the frame costs little,
// and a hang costs the game. SDL's offscreen driver draws into a buffer that is never shown, and a
// renderer without OpenGL keeps its frame in memory; both may be read.

namespace {

// Values of the GLX and EGL headers, spelt out so that building needs neither.
constexpr int kGlxBackBufferAge = 0x20F4;  // GLX_BACK_BUFFER_AGE_EXT, of GLX_EXT_buffer_age
constexpr int kEglExtensions = 0x3055;     // EGL_EXTENSIONS, for eglQueryString
constexpr int kEglDraw = 0x3059;           // EGL_DRAW, the surface drawn into
constexpr int kEglBufferAge = 0x313D;      // EGL_BUFFER_AGE_EXT, of EGL_EXT_buffer_age
constexpr unsigned int kEglFalse = 0;      // EGL_FALSE, a call that failed

/// Whether `name` is one of the words of a space-separated list of extensions.
bool hasExtension(const char* extensions, std::string_view name) {
    if (!extensions) return false;
    const std::string_view list = extensions;
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find(' ', start), list.size());
        if (list.substr(start, end - start) == name) return true;
        start = end + 1;
    }
    return false;
}

/// A shared library, open for as long as this lives. It may fail to open: then every entry point
/// found in it is null.
class Library {
public:
    explicit Library(const char* name) : handle_(SDL_LoadObject(name)) {}
    ~Library() {
        if (handle_) SDL_UnloadObject(handle_);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    template <typename Function>
    void find(Function*& function, const char* name) const {
        function = handle_ ? reinterpret_cast<Function*>(SDL_LoadFunction(handle_, name)) : nullptr;
    }

private:
    void* handle_;
};

// Xlib's handler takes no argument of ours, so `noteXError` notes an error here. It is the handler
// only for the length of a call into the driver, on the one thread that draws.
thread_local bool xErrorArose = false;

int noteXError(void*, void*) {
    xErrorArose = true;
    return 0;
}

/// Calls `call` with the X errors of `display` kept from the process's handler, which is back in
/// place when this returns, and tells whether any arose. An error of an earlier request that is
/// answered only now counts too, which costs no more than one frame told nothing. Without a
/// display nothing reaches an X server, and `call` is simply made.
template <typename Call>
bool raisesXError(const BufferAgeCalls& calls, void* display, const Call& call) {
    if (!display) {
        call();
        return false;
    }
    const bool outer = std::exchange(xErrorArose, false);
    const BufferAgeCalls::XErrorHandler previous = calls.XSetErrorHandler(&noteXError);
    call();
    // The errors of requests that the server has not answered yet arrive with a round trip.
    calls.XSync(display, 0);
    calls.XSetErrorHandler(previous);
    return std::exchange(xErrorArose, outer);
}

/// The X display of the renderer's window, or null when it is not on X.
void* xDisplayOf(SDL_Renderer* renderer) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (!window || !SDL_GetWindowWMInfo(window, &info)) return nullptr;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) return info.info.x11.display;
#endif
    return nullptr;
}

/// Whether a read of the window's back buffer was seen to return under SDL's video driver `name`.
bool readsReturnUnder(const char* name) {
    return name && (std::string_view(name) == "x11" || std::string_view(name) == "offscreen");
}

/// An age that the renderer can use, or nothing.
std::optional<int> ageFrom(long long age) {
    if (age < 0 || age > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(age);
}

}  // namespace

struct BufferAgeQuery::Driver {
    enum class Binding { Glx, Egl };

    explicit Driver(SDL_Renderer* renderer) : renderer(renderer) {
        glx.find(calls.glXGetCurrentContext, "glXGetCurrentContext");
        glx.find(calls.glXGetCurrentDisplay, "glXGetCurrentDisplay");
        glx.find(calls.glXGetCurrentDrawable, "glXGetCurrentDrawable");
        glx.find(calls.glXQueryExtensionsString, "glXQueryExtensionsString");
        glx.find(calls.glXQueryDrawable, "glXQueryDrawable");
        egl.find(calls.eglGetCurrentContext, "eglGetCurrentContext");
        egl.find(calls.eglGetCurrentDisplay, "eglGetCurrentDisplay");
        egl.find(calls.eglGetCurrentSurface, "eglGetCurrentSurface");
        egl.find(calls.eglQueryString, "eglQueryString");
        egl.find(calls.eglQuerySurface, "eglQuerySurface");
        xlib.find(calls.XSetErrorHandler, "XSetErrorHandler");
        xlib.find(calls.XSync, "XSync");
        xlib.find(calls.XDefaultScreen, "XDefaultScreen");
        calls.SDL_GetCurrentVideoDriver = &SDL_GetCurrentVideoDriver;
    }

    bool hasXlib() const { return calls.XSetErrorHandler && calls.XSync && calls.XDefaultScreen; }

    /// Whether SDL made the context with GLX. GLX answers this also when it has no context, as
    /// when SDL chose EGL; nothing else may be asked of it then.
    bool isGlxCurrent() const { return calls.glXGetCurrentContext && calls.glXGetCurrentContext(); }

    /// Whether the display of the current GLX context offers buffer ages.
    bool offersGlxAges() {
        if (!calls.glXGetCurrentDisplay || !calls.glXGetCurrentDrawable ||
            !calls.glXQueryExtensionsString || !calls.glXQueryDrawable || !hasXlib()) {
            return false;
        }
        display = calls.glXGetCurrentDisplay();
        if (!display) return false;
        const char* extensions = nullptr;
        const bool failed = raisesXError(calls, display, [&] {
            extensions = calls.glXQueryExtensionsString(display, calls.XDefaultScreen(display));
        });
        return !failed && hasExtension(extensions, "GLX_EXT_buffer_age");
    }

    /// Whether an EGL context is current, with a surface to draw into, and its display offers
    /// buffer ages. EGL_NO_CONTEXT, EGL_NO_DISPLAY and EGL_NO_SURFACE are all null.
    bool offersEglAges() {
        if (!calls.eglGetCurrentContext || !calls.eglGetCurrentDisplay ||
            !calls.eglGetCurrentSurface || !calls.eglQueryString || !calls.eglQuerySurface ||
            !calls.eglGetCurrentContext()) {
            return false;
        }
        display = calls.eglGetCurrentDisplay();
        xDisplay = xDisplayOf(renderer);
        if (!display || !calls.eglGetCurrentSurface(kEglDraw) || (xDisplay && !hasXlib())) {
            return false;
        }
        const char* extensions = nullptr;
        const bool failed = raisesXError(
            calls, xDisplay, [&] { extensions = calls.eglQueryString(display, kEglExtensions); });
        return !failed && hasExtension(extensions, "EGL_EXT_buffer_age");
    }

    // Context, display and surface are looked up anew for each query: SDL may have made another
    // context current since, or the same one on another surface.

    std::optional<int> glxAge() {
        if (!calls.glXGetCurrentContext() || calls.glXGetCurrentDisplay() != display) {
            return std::nullopt;
        }
        const unsigned long drawable = calls.glXGetCurrentDrawable();
        if (!drawable) return std::nullopt;
        unsigned int age = 0;
        const bool answered = answers(display, drawable, [&] {
            calls.glXQueryDrawable(display, drawable, kGlxBackBufferAge, &age);
        });
        return answered ? ageFrom(age) : std::nullopt;
    }

    std::optional<int> eglAge() {
        if (!calls.eglGetCurrentContext() || calls.eglGetCurrentDisplay() != display) {
            return std::nullopt;
        }
        void* surface = calls.eglGetCurrentSurface(kEglDraw);
        if (!surface) return std::nullopt;
        int age = 0;
        bool isAnswered = false;
        const bool answered = answers(xDisplay, reinterpret_cast<std::uintptr_t>(surface), [&] {
            isAnswered = calls.eglQuerySurface(display, surface, kEglBufferAge, &age) != kEglFalse;
        });
        return answered && isAnswered ? ageFrom(age) : std::nullopt;
    }

    /// Makes `query` about the drawable or surface `asked`, with the X errors of `errorDisplay`
    /// kept aside if it was not asked about last time, and tells whether it answered without one.
    /// One that raised an error is not asked again.
    template <typename Query>
    bool answers(void* errorDisplay, std::uintptr_t asked, const Query& query) {
        if (asked != lastAsked) {
            lastAsked = asked;
            lastRaisedXError = raisesXError(calls, errorDisplay, query);
        } else if (!lastRaisedXError) {
            query();
        }
        return !lastRaisedXError;
    }

    Library glx{"libGL.so.1"};
    Library egl{"libEGL.so.1"};
    Library xlib{"libX11.so.6"};
    BufferAgeCalls calls;
    SDL_Renderer* renderer;
    Binding binding = Binding::Egl;
    /// The GLX or EGL display whose extensions were read.
    void* display = nullptr;
    /// The X display of the window under EGL, whose errors a query may raise; null off X.
    void* xDisplay = nullptr;
    /// The drawable or surface asked about last, and whether it raised an X error then.
    std::uintptr_t lastAsked = 0;
    bool lastRaisedXError = false;
};

BufferAgeQuery::BufferAgeQuery(SDL_Renderer* renderer,
                               const std::function<void(BufferAgeCalls&)>& standIns) {
    // Only SDL's OpenGL renderers ("opengl", "opengles2") draw through a context of the window.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::string_view(info.name).substr(0, 6) != "opengl") {
        return;
    }
    auto driver = std::make_unique<Driver>(renderer);
    if (standIns) standIns(driver->calls);
    mayReadWindowBack_ = driver->calls.SDL_GetCurrentVideoDriver &&
                         readsReturnUnder(driver->calls.SDL_GetCurrentVideoDriver());
    if (driver->isGlxCurrent()) driver->binding = Driver::Binding::Glx;
    const bool offers =
        driver->binding == Driver::Binding::Glx ? driver->offersGlxAges() : driver->offersEglAges();
    if (offers) driver_ = std::move(driver);
}

BufferAgeQuery::~BufferAgeQuery() = default;

bool BufferAgeQuery::canTell() const {
    return driver_ != nullptr;
}

std::optional<int> BufferAgeQuery::backBufferAge() const {
    if (!driver_) return std::nullopt;
    return driver_->binding == Driver::Binding::Glx ? driver_->glxAge() : driver_->eglAge();
}

bool BufferAgeQuery::mayReadWindowBack() const {
    return mayReadWindowBack_;
}

}  // namespace kw
