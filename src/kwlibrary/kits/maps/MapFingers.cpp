/*
 * Keeps one record for each touch and derives every gesture from those records. `begin` and `end`
 * bracket a gesture, while `drag` and `pinch` interpret the moves between them. A drag needs only
 * the last point and a flick the start time, so both are cleared when the last finger lifts.
 */
#include "kwlibrary/kits/maps/MapFingers.h"

#include "platform/scene/Stage.h"

namespace kw {

void MapFingers::begin(const TouchEvent& event) {
    // Somebody else may have taken a touch and, with it, its end.
    forgetLifted();
    touches_[event.id] = event;
    lastPoint_ = event.position();
    startTime_ = event.time;
}

Vec2 MapFingers::drag(const TouchEvent& event) {
    // Without a recorded start, timing begins at this move, and the missing last point makes its
    // shift zero.
    if (!startTime_) startTime_ = event.time;
    const Vec2 shift = event.position() - lastPoint_.value_or(event.position());
    lastPoint_ = event.position();
    return shift;
}

std::optional<double> MapFingers::pinch(const TouchEvent& event) {
    if (!isPinching() || !touches_.contains(event.id)) return std::nullopt;
    touches_[event.id] = event;

    const auto first = touches_.begin();
    const Vec2 apart = first->second.position() - std::next(first)->second.position();
    const double distance = apart.x * apart.x + apart.y * apart.y;
    if (!pinchReference_) pinchReference_ = distance;

    // Fingers 100 apart set the reference to 10000. At 105 the square is 11025, above 11000, so
    // the step is 1.05; at 95 it is 9025, and 9927.5 is below 10000, so it is 0.95.
    const bool hasSpread = *pinchReference_ * zoomSensitivity < distance;
    const bool hasClosed = distance * zoomSensitivity < *pinchReference_;
    if (!hasSpread && !hasClosed) return std::nullopt;
    pinchReference_ = distance;
    return hasSpread ? zoomSpeed : 2 - zoomSpeed;
}

std::optional<MapFingers::Flick> MapFingers::end(const TouchEvent& event) {
    touches_.erase(event.id);
    // A finger that stays down starts afresh from its next move, so the map does not jump.
    lastPoint_.reset();
    if (!touches_.empty()) return std::nullopt;

    // An unknown start gives a duration of 0 and so no flick, which also keeps the division below
    // from dividing by zero.
    const double duration = event.time - startTime_.value_or(event.time);
    startTime_.reset();
    if (event.phase != TouchPhase::Ended || duration <= 0) return std::nullopt;
    return Flick{{(event.x - event.xStart) / duration, (event.y - event.yStart) / duration},
                 duration};
}

void MapFingers::forgetLifted() {
    std::erase_if(touches_, [](const auto& entry) { return !stage().isTouchDown(entry.first); });
    if (touches_.empty()) forget();
}

void MapFingers::forget() {
    touches_.clear();
    lastPoint_.reset();
    startTime_.reset();
}

}  // namespace kw
