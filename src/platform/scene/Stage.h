#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/base/Current.h"
#include "platform/scene/Group.h"

namespace kw {

/// The root of the display, and the way of touches into it.
class Stage : public Current<Stage> {
public:
    Stage();
    ~Stage();

    /// Everything that the game shows. Its coordinates are content units.
    Group& root() { return *root_; }
    /// Dialogs and other native views: drawn above the root, and first to be offered a touch.
    Group& overlay() { return *overlay_; }

    /// Touches and taps that no node handled.
    HandledSignal<const TouchEvent&> touch;
    HandledSignal<const TapEvent&> tap;

    /// While off, a finger that lands beside another is ignored until it lifts.
    bool isMultitouchOn = true;

    /// Sends the rest of one touch to `node` alone, wherever it moves.
    void setFocus(Node& node, TouchId id);
    /// Sends every touch to `node` alone until released, later touches too. Only the overlay still
    /// comes first.
    void setFocus(Node& node);
    /// Gives up whatever focus `node` holds. A removed node holds none.
    void releaseFocus(const Node& node);
    /// Gives up the focus on one touch, whoever holds it.
    void releaseFocus(TouchId id);
    /// Gives up every focus.
    void releaseFocus();
    /// The node that a touch is bound to, or null.
    Node* focus(TouchId id) const;
    /// Whether a touch has begun and is not yet over, whoever has been getting its events.
    bool isTouchDown(TouchId id) const { return fingers_.contains(id); }

    /// For the host: one phase of a touch, in content units. Fills in the start point and the
    /// time, and follows a short touch with a tap.
    void deliverTouch(TouchPhase phase, TouchId id, Vec2 position);
    /// Cancels every touch in progress, at a point far off the screen.
    void cancelTouches();

    /// For the host: adds the whole display to a frame.
    void draw(Canvas& canvas) const;
    /// Frees the nodes that were removed since the last call.
    void releaseRemovedNodes();

    /// How many nodes are in memory, on the display or not, the root and the overlay aside.
    int liveNodeCount() const;

private:
    friend class Node;
    /// The nodes that are offered an event, in order.
    using Route = std::vector<Ref<Node>>;

    struct Finger {
        Vec2 start;
        bool hasStrayed = false;
    };

    static Route routeThrough(Node& layer, Vec2 position);
    Node* ownFocus(TouchId id) const;
    bool isInOverlay(const Node& node) const;
    /// Tells whether the overlay took the touch.
    bool dispatch(const TouchEvent& event);
    TapEvent countTap(Vec2 position, double time);

    /// Every node holds a share of it.
    Ref<const void> census_ = make<char>();
    Ref<Group> root_;
    Ref<Group> overlay_;
    std::vector<Ref<Node>> removed_;

    std::map<TouchId, Finger> fingers_;
    std::map<TouchId, Weak<Node>> touchFocus_;
    Weak<Node> focus_;
    TapEvent lastTap_ = {.numTaps = 0};
    double lastTapTime_ = 0;
};

inline Stage& stage() {
    return Stage::current();
}

}  // namespace kw
