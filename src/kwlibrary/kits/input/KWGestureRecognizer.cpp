/*
 * Sorts the touches on a parent node into taps and swipes, and calls back once for each
 * recognition. A touch that begins near the watched group arms it; each later event replaces that
 * finger's record, and once all records hold the same gesture they are cleared and the callback
 * runs. The record of a lifted finger stays until then, which lets the taps of several fingers end
 * at different moments.
 */
#include "kwlibrary/kits/input/KWGestureRecognizer.h"

#include <algorithm>
#include <cmath>

#include "kwlibrary/core/Diagnostics.h"
#include "platform/scene/Stage.h"

namespace kw {
namespace {

// In content units, along one axis.
constexpr double kSwipeDistance = 30;
constexpr double kSwipeDrift = 20;
constexpr double kTapDrift = 10;

// A diagonal needs 30 units on both axes, a straight swipe 30 on its own and at most 20 on the
// other. So (40, -10) is a swipe right, (40, -35) one to the upper right, and (40, -25) nothing
// yet.
std::optional<Gesture> classifySwipe(double dx, double dy) {
    const bool isHorizontal = std::abs(dx) >= kSwipeDistance;
    const bool isVertical = std::abs(dy) >= kSwipeDistance;
    if (isHorizontal && isVertical) {
        if (dy < 0) return dx < 0 ? kGestureSwipeUpperLeft : kGestureSwipeUpperRight;
        return dx < 0 ? kGestureSwipeBottomLeft : kGestureSwipeBottomRight;
    }
    if (isHorizontal && std::abs(dy) <= kSwipeDrift) {
        return dx < 0 ? kGestureSwipeLeft : kGestureSwipeRight;
    }
    if (isVertical && std::abs(dx) <= kSwipeDrift) {
        return dy < 0 ? kGestureSwipeUp : kGestureSwipeDown;
    }
    return std::nullopt;
}

// Swipes are judged only while the finger is down and taps only once it is over, so lifting 15
// units from the start gives neither.
std::optional<Gesture> classify(const TouchEvent& event) {
    const double dx = event.x - event.xStart;
    const double dy = event.y - event.yStart;
    if (!event.isOver()) return classifySwipe(dx, dy);
    if (std::abs(dx) <= kTapDrift && std::abs(dy) <= kTapDrift) return kGestureTap;
    return std::nullopt;
}

/// The gesture that all of the fingers make, if there is one.
std::optional<Gesture> commonGesture(const GestureTouches& touches) {
    if (touches.empty()) return std::nullopt;
    const std::optional<Gesture> first = touches.begin()->second.gesture;
    const bool doAgree = std::all_of(touches.begin(), touches.end(), [&](const auto& entry) {
        return entry.second.gesture == first;
    });
    return doAgree ? first : std::nullopt;
}

}  // namespace

void KWGestureRecognizer::start() {
    checkIn(params.group && params.parentGroup, "KWGestureRecognizer", "start",
            "a group and a parent group are needed");
    stage().isMultitouchOn = true;
    // Dropping the old listener lets start be called again without handling each touch twice.
    listener_.remove();
    listener_ = params.parentGroup->touch.listen(*this, &KWGestureRecognizer::touchEventListener);
    endRecognition();
}

void KWGestureRecognizer::stop(bool keepMultiTouchEnabled) {
    listener_.remove();
    // Fingers still down hold the focus that beginTouch took, and with the listener gone their end
    // would no longer release it.
    for (const TouchId id : std::exchange(touchIDs_, {})) {
        stage().releaseFocus(id);
    }
    if (!keepMultiTouchEnabled) stage().isMultitouchOn = false;
}

bool KWGestureRecognizer::touchEventListener(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        beginTouch(event);
        return true;
    }
    if (event.isOver()) {
        stage().releaseFocus(event.id);
        touchIDs_.erase(event.id);
    }
    if (startRecognizing_) {
        // A finger that began outside the area gets a record too if it moves during a recognition,
        // and then has to agree with the others.
        touches_[event.id] = {event, classify(event)};
        analiseGestures();
    }
    return true;
}

void KWGestureRecognizer::analiseGestures() {
    const std::optional<Gesture> gesture = commonGesture(touches_);
    if (!gesture) return resetRecognitionIfNeeded();

    // Ended before the callback runs, so the callback finds the recognizer idle and the rest of
    // the stroke is not reported again.
    const GestureTouches touches = endRecognition();
    // A copy, since the callback may replace itself.
    if (const auto callback = params.callback) {
        callback(*gesture, static_cast<int>(touches.size()), touches);
    }
}

void KWGestureRecognizer::resetRecognitionIfNeeded() {
    const bool haveLifted = std::all_of(touches_.begin(), touches_.end(),
                                        [](const auto& entry) { return entry.second.isOver(); });
    if (haveLifted) endRecognition();
}

void KWGestureRecognizer::beginTouch(const TouchEvent& event) {
    if (isInArea(event.position())) {
        startRecognizing_ = true;
        touches_[event.id] = {event, std::nullopt};
    }
    // Touches outside the area are tracked and focused as well; they only fail to start a
    // recognition.
    touchIDs_.insert(event.id);
    if (params.parentGroup) stage().setFocus(*params.parentGroup, event.id);
}

bool KWGestureRecognizer::isInArea(Vec2 point) const {
    const Node* area = params.group.get();
    if (!area) return false;
    const Vec2 local = area->contentToLocal(point);
    return std::abs(local.x) < area->width() && std::abs(local.y) < area->height();
}

GestureTouches KWGestureRecognizer::endRecognition() {
    startRecognizing_ = false;
    return std::exchange(touches_, {});
}

}  // namespace kw
