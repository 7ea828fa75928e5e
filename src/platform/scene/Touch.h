#pragma once

#include "platform/base/Geometry.h"

namespace kw {

class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Tells fingers apart. An id is never used for a second touch.
using TouchId = int;

/// Positions are in content units.
struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    TouchId id = 0;
    double x = 0;
    double y = 0;
    double xStart = 0;
    double yStart = 0;
    double time = 0;  ///< The run-time clock, in milliseconds.
    /// The node whose listener is being called; null for the stage's own listeners.
    Node* target = nullptr;

    Vec2 position() const { return {x, y}; }
    /// Ended or cancelled.
    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Follows a touch that ended close to where it began.
struct TapEvent {
    double x = 0;
    double y = 0;
    int numTaps = 1;
    Node* target = nullptr;
};

}  // namespace kw
