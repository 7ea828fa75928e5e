#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "platform/scene/Touch.h"

union SDL_Event;

namespace kw {

class Display;
class Window;

/// Tells `display` what an event of SDL's says about the window's buffers: that the window was
/// resized, also to the size it had, or uncovered, or that the render targets or the whole device
/// were lost. Leaves every other event alone. The window's events go through here, and so do the
/// tests that play them to a display.
void tellDisplayOf(const SDL_Event& event, Display& display);

/// Carries what happens to the window into the running engine: touches, keys, typing, turns of the
/// screen, and minimising as suspend.
class WindowEvents {
public:
    /// The desktop must be connected.
    explicit WindowEvents(Window& window);

    /// Sleeps until there is an event, or for at most that many milliseconds, then delivers all
    /// that there are. Gives false when one of them asks to close.
    bool waitAndDeliver(std::optional<double> timeout);

    /// Has the same effect as the window's close button. For any thread.
    static void askToClose();
    /// Brings the window forward on the window's thread, as another copy of the game asks, then
    /// gives that copy's connection to `WindowRequests::answer`. For any thread. Gives false where
    /// the request could not be passed on, and the connection is still the caller's.
    bool askToComeForward(int connection) const;

private:
    /// A device, and a finger on it.
    using Pointer = std::pair<std::int64_t, std::int64_t>;

    void deliver(const SDL_Event& event);
    void deliverWindowEvent(const SDL_Event& event);
    void deliverButton(TouchPhase phase, const SDL_Event& event);
    void deliverFinger(TouchPhase phase, const SDL_Event& event);
    /// `point` is in the window's coordinates.
    void deliverTouch(TouchPhase phase, Pointer pointer, Vec2 point);

    Window& window_;
    /// The event of `askToComeForward`.
    std::uint32_t comeForwardType_;
    std::map<Pointer, TouchId> touches_;
    TouchId lastTouch_ = 0;
};

}  // namespace kw
