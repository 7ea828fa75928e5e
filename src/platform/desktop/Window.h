#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Display.h"

namespace kw {

/// The connection to the desktop, and the game's one window on it.
class Window {
public:
    /// Only connects. Throws a `StartupError` when there is no desktop.
    Window(const std::string& title, PixelSize size);

    /// Loads the graphics driver, which is most of the time that a launch takes, and shows the
    /// window. Throws a `StartupError` when it cannot be opened or drawn to.
    void open();

    Display& display() { return *display_; }
    /// In the coordinates of mouse events.
    Size size() const;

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
    PixelSize initialSize_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::optional<Display> display_;
};

}  // namespace kw
