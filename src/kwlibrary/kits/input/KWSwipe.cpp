/*
 * Gives a node a component that listens to its touches and emits a SwipeEvent when one has moved
 * far enough or, at its end, fast enough. The component is made on first need, and removing the
 * listener only stops the watch, so the subscribers stay with it. Each beginning touch arms the
 * state and a swipe spends it, so a stroke gives one swipe, or two if both axes qualify in the
 * same event.
 */
#include "kwlibrary/kits/input/KWSwipe.h"

#include <cmath>
#include <optional>

#include "platform/scene/Stage.h"

namespace kw::KWSwipe {
namespace {

class SwipeListener : public Component {
public:
    explicit SwipeListener(Node& object) : object_(object) {}

    Signal<const SwipeEvent&> swipe;

    bool isWatching() const { return touches_.isActive(); }

    void watch(const SwipeParams& params) {
        params_ = params;
        state_ = State::kSwipeStateBegan;
        startTime_.reset();
        touches_ = object_.touch.listen(*this, &SwipeListener::onTouch);
    }

    void stopWatching() { touches_.remove(); }

private:
    /// Armed, or spent until the next touch begins.
    enum class State { kSwipeStateBegan, kSwipeStateEnded };

    bool onTouch(const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) {
            stage().setFocus(object_, event.id);
            startTime_ = event.time;
            state_ = State::kSwipeStateBegan;
        } else if (state_ == State::kSwipeStateBegan) {
            event.isOver() ? onEnd(event) : onMove(event);
        }
        return false;
    }

    void onMove(const TouchEvent& event) {
        // Happens, for instance, when the watch began with the finger already down. Its speed is
        // then measured from this first move.
        if (!startTime_) startTime_ = event.time;
        const Vec2 shift = shiftOf(event);
        // With the default infinite limits neither test can pass, and swipes are decided only when
        // the touch ends.
        fireAlong(event, std::abs(shift.x) > params_.xLimit, std::abs(shift.y) > params_.yLimit);
    }

    void onEnd(const TouchEvent& event) {
        stage().releaseFocus(event.id);
        // Without a start time the touch was never seen before, and its speed is unknown.
        const std::optional<double> startTime = std::exchange(startTime_, std::nullopt);
        if (!startTime || event.phase == TouchPhase::Cancelled) return;

        // Compared as distances, so that a touch without duration divides nothing by zero.
        const double leastDistance = params_.speedSensitivity * (event.time - *startTime) / 1000;
        const Vec2 shift = shiftOf(event);
        fireAlong(event, std::abs(shift.x) >= leastDistance, std::abs(shift.y) >= leastDistance);
    }

    void fireAlong(const TouchEvent& event, bool isHorizontal, bool isVertical) {
        const Vec2 shift = shiftOf(event);
        // A shift of zero has no direction, yet it passes the test in onEnd when the touch took no
        // time.
        if (isHorizontal && shift.x != 0) {
            fire(event, shift.x < 0 ? SwipeDirection::Left : SwipeDirection::Right);
        }
        if (isVertical && shift.y != 0) {
            fire(event, shift.y < 0 ? SwipeDirection::Up : SwipeDirection::Down);
        }
    }

    void fire(const TouchEvent& event, SwipeDirection direction) {
        // The first swipe of a diagonal may have removed the node.
        if (isRemoved()) return;
        stage().releaseFocus(event.id);
        // Spent before the listeners run, so a watch that one of them starts anew is not undone by
        // this call.
        state_ = State::kSwipeStateEnded;
        swipe.emit({event, direction});
    }

    static Vec2 shiftOf(const TouchEvent& event) {
        return event.position() - Vec2{event.xStart, event.yStart};
    }

    Node& object_;
    SwipeParams params_;
    State state_ = State::kSwipeStateBegan;
    std::optional<double> startTime_;
    Listener touches_;
};

// Makes the component on demand, so that one can subscribe through swipeEvents before the watch
// begins.
SwipeListener& listenerOf(Node& object) {
    auto* listener = object.component<SwipeListener>();
    return listener ? *listener : object.addComponent(make<SwipeListener>(object));
}

}  // namespace

void addSwipeEventListener(Node& object, const SwipeParams& params) {
    // While a watch is running, new params are ignored. To change them, remove the listener first.
    if (!hasSwipeEventListener(object)) listenerOf(object).watch(params);
}

void removeSwipeEventListener(Node& object) {
    if (auto* listener = object.component<SwipeListener>()) listener->stopWatching();
}

bool hasSwipeEventListener(const Node& object) {
    const auto* listener = object.component<SwipeListener>();
    return listener && listener->isWatching();
}

Signal<const SwipeEvent&>& swipeEvents(Node& object) {
    return listenerOf(object).swipe;
}

}  // namespace kw::KWSwipe
