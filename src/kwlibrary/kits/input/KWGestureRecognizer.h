#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "platform/scene/Node.h"

namespace kw {

/// For a game that passes gestures on. The recognizer itself only calls back.
inline constexpr std::string_view kGestureEvent = "gesture";

/// One of the nine names below.
using Gesture = std::string_view;
inline constexpr Gesture kGestureTap = "kTap";
inline constexpr Gesture kGestureSwipeLeft = "kSwipeLeft";
inline constexpr Gesture kGestureSwipeRight = "kSwipeRight";
inline constexpr Gesture kGestureSwipeUp = "kSwipeUp";
inline constexpr Gesture kGestureSwipeDown = "kSwipeDown";
inline constexpr Gesture kGestureSwipeUpperLeft = "kSwipeUpperLeft";
inline constexpr Gesture kGestureSwipeUpperRight = "kSwipeUpperRight";
inline constexpr Gesture kGestureSwipeBottomLeft = "kSwipeBottomLeft";
inline constexpr Gesture kGestureSwipeBottomRight = "kSwipeBottomRight";

/// A finger's latest event, with what it amounts to so far.
struct GestureTouch : TouchEvent {
    std::optional<Gesture> gesture;
};
using GestureTouches = std::map<TouchId, GestureTouch>;

struct GestureRecognizerParams {
    /// A touch starts a recognition when it begins less than this node's width and height from the
    /// node's origin, to either side.
    Weak<Node> group;
    /// The node whose touches are taken.
    Weak<Node> parentGroup;
    std::function<void(Gesture gesture, int numberOfTouches, const GestureTouches& touches)>
        callback;
};

/// Recognises a tap, or a swipe in eight directions, by one finger or by several that agree. A
/// swipe is reported while the fingers move, a tap when the last of them lifts.
class KWGestureRecognizer : public virtual Object {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWGestureRecognizer";

    using Def = GestureRecognizerParams;
    explicit KWGestureRecognizer(const Def& def) : params(def) {}

    /// A new `parentGroup` takes effect at the next `start`.
    GestureRecognizerParams params;

    /// Listens, and switches multitouch on. Throws when either node is missing.
    void start();
    void stop(bool keepMultiTouchEnabled = false);

    /// The listener of a started recognizer, which takes every touch.
    bool touchEventListener(const TouchEvent& event);
    /// Calls back if the recorded fingers agree on a gesture.
    void analiseGestures();
    /// Drops the attempt if every recorded finger has lifted.
    void resetRecognitionIfNeeded();

    /// Whether a recognition is under way.
    bool startRecognizing() const { return startRecognizing_; }
    const GestureTouches& touches() const { return touches_; }
    /// The fingers that began on the parent and are still down.
    const std::set<TouchId>& touchIDs() const { return touchIDs_; }

private:
    void beginTouch(const TouchEvent& event);
    bool isInArea(Vec2 point) const;
    /// Gives what had been recorded.
    GestureTouches endRecognition();

    bool startRecognizing_ = false;
    GestureTouches touches_;
    std::set<TouchId> touchIDs_;
    Listener listener_;
};

}  // namespace kw
