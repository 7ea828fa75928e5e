#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/scene/Display.h"

namespace kw {

/// The largest size of `wanted`'s shape that is no larger than `wanted` and fits in `room`.
PixelSize fitWithin(PixelSize wanted, PixelSize room);

/// The size that a window made for `wanted` opens at on a screen whose usable area is `room`: twice
/// `wanted` where the area holds that with a window's frame and a margin, else `fitWithin`.
PixelSize openingSizeFor(PixelSize wanted, PixelSize room);

/// The connection to the desktop, and the game's one window on it.
class Window {
public:
    /// Only connects, and chooses the size to open at (`openingSizeFor`) from the room that the
    /// screen has beside its panels. Throws a `StartupError` when there is no desktop.
    Window(const std::string& title, PixelSize size);

    /// In the coordinates of mouse events. Known before the window opens, so that the game can be
    /// laid out for it meanwhile.
    PixelSize openingSize() const { return openingSize_; }

    /// Loads the graphics driver, which is most of the time that a launch takes, and shows the
    /// window. Throws a `StartupError` when it cannot be opened or drawn to.
    void open();
    /// Call it on every event of the window. Once the desktop has put its frame around the new
    /// window, shrinks the window if the frame sticks out of the screen; after that, never again.
    void fitFrame();

    /// Shows the window system's own message box, which needs no window, and waits until the player
    /// closes it. Does nothing where no display can be reached.
    static void showMessage(const std::string& title, const std::string& message);

    Display& display() { return *display_; }
    /// In the coordinates of mouse events.
    Size size() const;

    /// Brings the window back from the taskbar, and in front of the others where the desktop lets
    /// it. Before the window opens there is nothing to do: it will open in front.
    void comeForward();

    /// A file that cannot be read changes nothing.
    void setIcon(const std::string& path);
    void allowScreenSaver(bool isAllowed);
    /// Input methods and on-screen keyboards stay out of the way until there is somewhere to type.
    void acceptTyping(bool isAccepted);

private:
    struct Connection {
        explicit Connection(const std::string& appName);
        ~Connection();
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;
    };

    Connection connection_;
    std::string title_;
    PixelSize openingSize_;
    /// The top-left corner to open at: the window is centred beside the panels.
    std::optional<std::pair<int, int>> openingPlace_;
    bool isFramed_ = false;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::optional<Display> display_;
};

}  // namespace kw
