#include "platform/desktop/Window.h"

#include <SDL_image.h>

#include <cstdlib>

#include "platform/base/Error.h"
#include "platform/base/Format.h"
#include "platform/desktop/StartupError.h"
#include "platform/render/SdlHandles.h"

namespace kw {

namespace {

/// The window can be made this many times smaller than it opens.
constexpr int kGreatestReduction = 4;
/// In hertz. Waiting for a slower monitor would hold the game's frames back.
constexpr int kSlowestSyncedRate = 59;

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, the library would fall back on a window that nobody can see.
std::string visibleDrivers() {
    const bool hasX = isSet("DISPLAY");
    const bool hasWayland = isSet("WAYLAND_DISPLAY");
    if (!hasX && !hasWayland && !isSet("SDL_VIDEODRIVER")) {
        throw StartupError("There is no display: start the game from a graphical desktop.");
    }
    return !hasWayland ? "x11" : !hasX ? "wayland" : "x11,wayland";
}

bool canFollowMonitor(SDL_Window* window) {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    const bool isRateUnknown = mode.refresh_rate == 0;
    return isRateUnknown || mode.refresh_rate >= kSlowestSyncedRate;
}

}  // namespace

Window::Connection::Connection(const std::string& appName) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, visibleDrivers().c_str());
    SDL_SetHint(SDL_HINT_APP_NAME, appName.c_str());
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A finger must not arrive a second time as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Video alone: with the joystick or sensor subsystem on, waiting for an event becomes polling.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw StartupError(concat("Cannot connect to the display: ", SDL_GetError(), "."));
    }
    // Here, since the first pictures are decoded by several threads at once.
    IMG_Init(IMG_INIT_PNG);
}

Window::Connection::~Connection() {
    SDL_Quit();
}

Window::Window(const std::string& title, PixelSize size)
    : connection_(title), title_(title), initialSize_(size), window_(nullptr, SDL_DestroyWindow) {}

void Window::open() {
    const auto [width, height] = initialSize_;
    window_.reset(SDL_CreateWindow(
        title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw StartupError(concat("Cannot open a window: ", SDL_GetError(), "."));
    SDL_SetWindowMinimumSize(window_.get(), width / kGreatestReduction,
                             height / kGreatestReduction);
    try {
        display_.emplace(window_.get(), DisplayDef{.isVsynced = canFollowMonitor(window_.get())});
    } catch (const Error& error) {
        throw StartupError(error.what());
    }
    SDL_ShowWindow(window_.get());
}

Size Window::size() const {
    PixelSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return {static_cast<double>(size.width), static_cast<double>(size.height)};
}

void Window::setIcon(const std::string& path) {
    auto icon = readPicture(path);
    if (!icon) return;
    const SdlHandle<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(icon->data.data(), icon->size.width, icon->size.height,
                                           SDL_BITSPERPIXEL(SDL_PIXELFORMAT_RGBA32),
                                           pitchOf(icon->size.width), SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window_.get(), surface.get());
}

void Window::allowScreenSaver(bool isAllowed) {
    isAllowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void Window::acceptTyping(bool isAccepted) {
    if (isAccepted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    isAccepted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace kw
