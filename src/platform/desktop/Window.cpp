#include "platform/desktop/Window.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/base/Error.h"
#include "platform/base/Format.h"
#include "platform/desktop/StartupError.h"
#include "platform/render/SdlHandles.h"

namespace kw {

namespace {

/// The window can be made this many times smaller than it opens.
constexpr int kGreatestReduction = 4;
/// Beside the window, where a screen must have room for the larger window: a title bar and thin
/// borders, as most desktops draw them, and a margin, so that the window does not touch the panels.
constexpr PixelSize kFrameAndMargin = {16 + 16, 48 + 16};
/// In hertz. Waiting for a slower monitor would hold the game's frames back.
constexpr int kSlowestSyncedRate = 59;

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

bool canReachDisplay() {
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

/// Left to itself, the library would fall back on a window that nobody can see.
std::string visibleDrivers() {
    const bool hasX = isSet("DISPLAY");
    const bool hasWayland = isSet("WAYLAND_DISPLAY");
    if (!canReachDisplay() && !isSet("SDL_VIDEODRIVER")) {
        throw StartupError("There is no display: start the game from a graphical desktop.");
    }
    return !hasWayland ? "x11" : !hasX ? "wayland" : "x11,wayland";
}

/// The part of a screen that windows may cover, beside its panels and docks.
std::optional<SDL_Rect> usableArea(int screen) {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(screen, &area) != 0 || area.w <= 0 || area.h <= 0) {
        return std::nullopt;
    }
    return area;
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

PixelSize fitWithin(PixelSize wanted, PixelSize room) {
    const double scale = std::min({1.0, static_cast<double>(room.width) / wanted.width,
                                   static_cast<double>(room.height) / wanted.height});
    const auto scaled = [scale](int length, int most) {
        return std::clamp(static_cast<int>(std::lround(length * scale)), 1, std::max(1, most));
    };
    return {scaled(wanted.width, room.width), scaled(wanted.height, room.height)};
}

PixelSize openingSizeFor(PixelSize wanted, PixelSize room) {
    const PixelSize larger = {2 * wanted.width, 2 * wanted.height};
    const bool holdsLarger = larger.width + kFrameAndMargin.width <= room.width &&
                             larger.height + kFrameAndMargin.height <= room.height;
    return holdsLarger ? larger : fitWithin(wanted, room);
}

Window::Window(const std::string& title, PixelSize size)
    : connection_(title), title_(title), openingSize_(size), window_(nullptr, SDL_DestroyWindow) {
    // Centred beside the panels of the screen that SDL_WINDOWPOS_CENTERED would choose. The frame
    // is not known before the window shows, and on a bare X server there is none.
    if (const auto area = usableArea(0)) {
        openingSize_ = openingSizeFor(size, {area->w, area->h});
        openingPlace_ = {area->x + (area->w - openingSize_.width) / 2,
                         area->y + (area->h - openingSize_.height) / 2};
    }
}

void Window::open() {
    const auto [width, height] = openingSize_;
    constexpr int kCentred = SDL_WINDOWPOS_CENTERED;
    const auto [x, y] = openingPlace_.value_or(std::pair{kCentred, kCentred});
    window_.reset(SDL_CreateWindow(
        title_.c_str(), x, y, width, height,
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
    // A window manager frames the window as it shows it, and tells the frame's size in an event.
    SDL_PumpEvents();
    fitFrame();
}

void Window::fitFrame() {
    if (isFramed_ || !window_) return;
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    SDL_GetWindowBordersSize(window_.get(), &top, &left, &bottom, &right);
    // Until the window is framed it has no borders; without a window manager it never has, and
    // then it fits already.
    if (top == 0 && left == 0 && bottom == 0 && right == 0) return;
    isFramed_ = true;

    const auto area = usableArea(SDL_GetWindowDisplayIndex(window_.get()));
    if (!area) return;
    const PixelSize room = {area->w - left - right, area->h - top - bottom};
    if (room.width <= 0 || room.height <= 0) return;
    PixelSize now;
    SDL_GetWindowSize(window_.get(), &now.width, &now.height);
    const PixelSize fitting = fitWithin(now, room);
    if (fitting == now) return;
    // The shape stays, and with it the visible area; the display only scales it down.
    SDL_SetWindowSize(window_.get(), fitting.width, fitting.height);
    SDL_SetWindowPosition(window_.get(), area->x + left + (room.width - fitting.width) / 2,
                          area->y + top + (room.height - fitting.height) / 2);
}

void Window::showMessage(const std::string& title, const std::string& message) {
    if (!canReachDisplay()) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

Size Window::size() const {
    PixelSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return {static_cast<double>(size.width), static_cast<double>(size.height)};
}

void Window::comeForward() {
    if (!window_) return;
    // A window on the taskbar is hidden, and a hidden one would not come forward.
    if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0) {
        SDL_RestoreWindow(window_.get());
    }
    SDL_RaiseWindow(window_.get());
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
