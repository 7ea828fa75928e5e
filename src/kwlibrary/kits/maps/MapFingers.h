#pragma once

#include <map>
#include <optional>

#include "platform/scene/Touch.h"

namespace kw {

/// The touches that a map follows, and the drags, flicks and pinches that they amount to. The count
/// is that of the records, so no order of events can leave it wrong.
class MapFingers {
public:
    static constexpr double zoomSensitivity = 1.1;  ///< A ratio of squared finger distances.
    static constexpr double zoomSpeed = 1.05;       ///< One step in; a step out is 2 less this.

    struct Flick {
        Vec2 speed;  ///< Units a millisecond.
        double duration = 0;
    };

    int numTouches() const { return static_cast<int>(touches_.size()); }
    /// The last event recorded for each touch.
    const std::map<TouchId, TouchEvent>& touches() const { return touches_; }
    bool isPinching() const { return numTouches() >= 2; }

    void begin(const TouchEvent& event);
    /// How far a single finger has moved since its last event.
    Vec2 drag(const TouchEvent& event);
    /// The factor to zoom by, once two fingers have moved far enough for a step.
    std::optional<double> pinch(const TouchEvent& event);
    /// For an end or a cancel. Gives the flick when the last finger lifts after some time.
    std::optional<Flick> end(const TouchEvent& event);
    void forget();
    /// Forgets the touches that are no longer down, whoever heard their end.
    void forgetLifted();

private:
    std::map<TouchId, TouchEvent> touches_;
    std::optional<Vec2> lastPoint_;
    std::optional<double> startTime_;
    /// The squared distance at the last zoom step. It lasts from one pinch to the next.
    std::optional<double> pinchReference_;
};

}  // namespace kw
