#pragma once

#include <functional>
#include <string>

#include "platform/base/Current.h"
#include "platform/base/Signal.h"

namespace kw {

enum class KeyPhase { Down, Up };

struct KeyEvent {
    /// "back" (Escape on a keyboard), "enter", "tab", "space", "backspace", "delete", "left",
    /// "right", "up", "down", "home", "end", or a small letter or digit.
    std::string keyName;
    KeyPhase phase = KeyPhase::Down;
    bool isRepeat = false;
};

/// Accelerations in units of gravity, along the axes of the unrotated device.
struct AccelerometerEvent {
    double xGravity = 0, yGravity = 0, zGravity = 0;
    double xInstant = 0, yInstant = 0, zInstant = 0;
    double deltaTime = 0;  ///< Seconds since the previous reading.
    bool isShake = false;
};

enum class Orientation {
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    FaceUp,
    FaceDown
};

/// Keys and sensors. Touches go through the stage, which knows what lies under them.
class Input : public Current<Input> {
public:
    explicit Input(Orientation orientation) : orientation_(orientation) {}

    Orientation orientation() const { return orientation_; }

    /// Dialogs and text boxes hear a key first; one that they handle never reaches `key`.
    HandledSignal<const KeyEvent&> nativeKey;
    HandledSignal<const KeyEvent&> key;
    /// Typed characters, as UTF-8.
    Signal<const std::string&> textInput;
    Signal<const AccelerometerEvent&> accelerometer;
    Signal<Orientation> orientationChanged;

    /// Readings a second that the game would like from the accelerometer.
    double accelerometerRate = 10;

    /// For the host. Tells whether anybody handled the key.
    bool deliverKey(const KeyEvent& event);
    void deliverOrientation(Orientation orientation);

private:
    Orientation orientation_;
};

inline Input& input() {
    return Input::current();
}

}  // namespace kw
