/*
 * Turns SDL's events into calls on the parts of the engine. `waitAndDeliver` takes events off
 * SDL's queue and gives each to `deliver`, which lets the display react and then sorts by type:
 * pointers go to the stage, keys, typing and turns of the screen to the input, minimising and
 * restoring to the engine. Mouse and fingers meet in `deliverTouch`, where the map `touches_`
 * holds the touches in progress. The two `ask` functions only push an event, so their effect comes
 * when the waiting thread takes it off the queue.
 */
#include "platform/desktop/WindowEvents.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/desktop/DocumentsOwner.h"
#include "platform/desktop/Window.h"
#include "platform/host/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Stage.h"

namespace kw {

namespace {

/// What `SDL_RegisterEvents` gives when it has no more events to give.
constexpr std::uint32_t kNoEvent = static_cast<std::uint32_t>(-1);

// The mouse shares the map of touches with the fingers, as one more pointer under the device id
// that SDL keeps for it.
constexpr std::pair<std::int64_t, std::int64_t> kMouse = {SDL_MOUSE_TOUCHID, 0};

/// Empty for a key that the game has no name for.
std::string nameOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return "back";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "enter";
        case SDLK_TAB: return "tab";
        case SDLK_SPACE: return "space";
        case SDLK_BACKSPACE: return "backspace";
        case SDLK_DELETE: return "delete";
        case SDLK_LEFT: return "left";
        case SDLK_RIGHT: return "right";
        case SDLK_UP: return "up";
        case SDLK_DOWN: return "down";
        case SDLK_HOME: return "home";
        case SDLK_END: return "end";
        default: break;
    }
    // SDL's key codes for letters and digits equal their ASCII characters, so `SDLK_a` becomes
    // "a". The cast is made only for codes in these ranges.
    const bool isItsOwnName = (key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9);
    return isItsOwnName ? std::string(1, static_cast<char>(key)) : std::string();
}

// A key without a name stops here, so listeners never get an empty `keyName`.
void deliverKey(KeyPhase phase, const SDL_KeyboardEvent& event) {
    const std::string name = nameOf(event.keysym.sym);
    if (!name.empty()) input().deliverKey({name, phase, event.repeat != 0});
}

void deliverOrientation(const SDL_DisplayEvent& event) {
    if (event.event != SDL_DISPLAYEVENT_ORIENTATION) return;
    switch (event.data1) {
        // The same value that the engine starts with on a screen wider than tall, so a first
        // report of plain landscape there counts as no change.
        case SDL_ORIENTATION_LANDSCAPE:
            return input().deliverOrientation(Orientation::LandscapeRight);
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
            return input().deliverOrientation(Orientation::LandscapeLeft);
        case SDL_ORIENTATION_PORTRAIT: return input().deliverOrientation(Orientation::Portrait);
        case SDL_ORIENTATION_PORTRAIT_FLIPPED:
            return input().deliverOrientation(Orientation::PortraitUpsideDown);
        default: return;
    }
}

Vec2 pointOf(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

}  // namespace

void tellDisplayOf(const SDL_Event& event, Display& display) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                // A resize may give the window new buffers, also one that ends at the size it
                // began at.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_EXPOSED: return display.invalidate();
                default: return;
            }
        case SDL_RENDER_DEVICE_RESET: return display.resetDevice();
        // The frame texture was a render target, so it has to be drawn whole again.
        case SDL_RENDER_TARGETS_RESET: return display.invalidate();
        default: return;
    }
}

// The type is registered once and not changed after, which lets `askToComeForward` read it from
// any thread.
WindowEvents::WindowEvents(Window& window)
    : window_(window), comeForwardType_(SDL_RegisterEvents(1)) {}

bool WindowEvents::waitAndDeliver(std::optional<double> timeout) {
    // SDL takes -1 as a wait without end. Of the given timeouts, 2.3 becomes 3, a negative one
    // becomes 0, which looks without sleeping, and one beyond the range of `int` becomes
    // `INT_MAX`, since casting it unclamped would be undefined.
    constexpr int kNoLimit = -1;
    // Rounded up, since waking just short of the time would only mean going to sleep again.
    const int milliseconds =
        timeout ? static_cast<int>(std::clamp<double>(std::ceil(*timeout), 0, INT_MAX)) : kNoLimit;

    SDL_Event event;
    // Only the first fetch may sleep; the polls after it empty the queue. When the time runs out
    // without an event, the body is skipped and the result is true.
    for (bool hasEvent = SDL_WaitEventTimeout(&event, milliseconds); hasEvent;
         hasEvent = SDL_PollEvent(&event)) {
        // Leaves at once: events queued behind the request to close are not delivered by this
        // call.
        if (event.type == SDL_QUIT) return false;
        deliver(event);
    }
    return true;
}

void WindowEvents::askToClose() {
    SDL_Event event{.type = SDL_QUIT};
    // SDL copies the event into its queue, so a local one is enough.
    SDL_PushEvent(&event);
}

bool WindowEvents::askToComeForward(int connection) const {
    SDL_Event event{.type = comeForwardType_};
    event.user.code = connection;
    // SDL gives 1 only for an event that it queued; 0 means that a filter dropped it, and a
    // negative number that it failed. Both leave the connection with the caller.
    return comeForwardType_ != kNoEvent && SDL_PushEvent(&event) == 1;
}

void WindowEvents::deliver(const SDL_Event& event) {
    // The type is known only at run time, so it cannot be a case of the switch below. `user.code`
    // carries the connection, which is answered after the window has been brought forward.
    if (event.type == comeForwardType_) {
        window_.comeForward();
        return WindowRequests::answer(event.user.code);
    }
    // This does not use the event up: a window event goes on to `deliverWindowEvent` as well.
    tellDisplayOf(event, window_.display());
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: return deliverButton(TouchPhase::Began, event);
        case SDL_MOUSEBUTTONUP: return deliverButton(TouchPhase::Ended, event);
        case SDL_MOUSEMOTION:
            // Motion also comes while no button is held; `deliverTouch` drops it, as the mouse
            // then has no entry in the map.
            return deliverTouch(TouchPhase::Moved, kMouse, pointOf(event.motion.x, event.motion.y));
        case SDL_FINGERDOWN: return deliverFinger(TouchPhase::Began, event);
        case SDL_FINGERMOTION: return deliverFinger(TouchPhase::Moved, event);
        case SDL_FINGERUP: return deliverFinger(TouchPhase::Ended, event);
        case SDL_KEYDOWN: return deliverKey(KeyPhase::Down, event.key);
        case SDL_KEYUP: return deliverKey(KeyPhase::Up, event.key);
        case SDL_TEXTINPUT: return input().textInput.emitGuarded(event.text.text);
        case SDL_DISPLAYEVENT: return deliverOrientation(event.display);
        case SDL_WINDOWEVENT: return deliverWindowEvent(event);
        default: return;
    }
}

void WindowEvents::deliverWindowEvent(const SDL_Event& event) {
    window_.fitFrame();
    switch (event.window.event) {
        // Cancels on the stage only. The entry in `touches_` stays until the pointer is released
        // or pressed again.
        case SDL_WINDOWEVENT_FOCUS_LOST: return stage().cancelTouches();
        case SDL_WINDOWEVENT_MINIMIZED:
            return Engine::current().deliver({SystemEventType::ApplicationSuspend});
        case SDL_WINDOWEVENT_RESTORED:
        // Both count as a resume, and the engine drops one that comes while it is not suspended,
        // so maximising a window that is already in use changes nothing there.
        case SDL_WINDOWEVENT_MAXIMIZED:
            return Engine::current().deliver({SystemEventType::ApplicationResume});
        default: return;
    }
}

void WindowEvents::deliverButton(TouchPhase phase, const SDL_Event& event) {
    if (event.button.button != SDL_BUTTON_LEFT) return;
    deliverTouch(phase, kMouse, pointOf(event.button.x, event.button.y));
}

void WindowEvents::deliverFinger(TouchPhase phase, const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A finger on a touchpad is not on the window.
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(finger.touchId);
    if (type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return;
    // SDL gives a finger's place as a fraction of the window: an x of 0.25 in a window 800 wide is
    // 200, in the same coordinates as the mouse.
    const Size size = window_.size();
    deliverTouch(phase, {finger.touchId, finger.fingerId},
                 {finger.x * size.width, finger.y * size.height});
}

// A touch lasts from a press within the visible area to the release of that pointer, and may leave
// the area meanwhile. Every such press takes a new id, so two clicks in a row are touches 1 and 2.
void WindowEvents::deliverTouch(TouchPhase phase, Pointer pointer, Vec2 point) {
    const Vec2 position = window_.display().windowToContent(point);
    if (phase == TouchPhase::Began) {
        // The release of the pointer's last touch went to another window.
        if (touches_.erase(pointer) > 0) stage().cancelTouches();
        // What lies beneath the bands cannot be seen, and so must not be touched.
        if (viewport().visibleArea().contains(position)) touches_[pointer] = ++lastTouch_;
    }
    // A press outside the visible area made no entry, so its moves and its release end here too.
    const auto touch = touches_.find(pointer);
    if (touch == touches_.end()) return;
    // Copied out first, because erasing the entry makes the iterator unusable.
    const TouchId id = touch->second;
    if (phase == TouchPhase::Ended) touches_.erase(touch);
    stage().deliverTouch(phase, id, position);
}

}  // namespace kw
