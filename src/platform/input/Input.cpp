/*
 * Hands keys and turns of the device to their listeners, and drops a turn that changes nothing.
 */
#include "platform/input/Input.h"

namespace kw {

bool Input::deliverKey(const KeyEvent& event) {
    bool isHandled = false;
    guarded([&] { isHandled = nativeKey.emit(event) || key.emit(event); });
    return isHandled;
}

void Input::deliverOrientation(Orientation orientation) {
    // The new value is stored before the signal, so listeners that ask `orientation()` already get
    // it.
    if (std::exchange(orientation_, orientation) != orientation) {
        orientationChanged.emitGuarded(orientation);
    }
}

}  // namespace kw
