/*
 * Sends touches and taps to the nodes of two layers, with the overlay drawn after the root and
 * asked before it. A touch goes first to the node that has the focus for that finger; without one,
 * it tries the overlay, then a general focus, then the root and at last the stage's own listeners.
 * A tap is derived from a touch that ends near its start. The stage also holds removed nodes until
 * releaseRemovedNodes() lets them go.
 */
#include "platform/scene/Stage.h"

#include <algorithm>

#include "platform/time/EventLoop.h"

namespace kw {

namespace {

/// Content units that a finger may stray and still tap.
constexpr double kTapReach = 10;
/// Milliseconds within which a tap counts on from the one before.
constexpr double kMultiTapTime = 400;
constexpr Vec2 kOffScreen = {-100000, -100000};

/// A listener that fails ends the event's way, as if it had handled it.
template <class Event>
bool offer(HandledSignal<const Event&>& signal, Event event, Node* target) {
    if (signal.isEmpty()) return false;
    event.target = target;
    // Starts as true, so that this answer stands if emit throws before assigning.
    bool isHandled = true;
    guarded([&] { isHandled = signal.emit(event); });
    return isHandled;
}

template <class Event>
bool offerAlong(const std::vector<Ref<Node>>& route, HandledSignal<const Event&> Node::*signal,
                const Event& event) {
    return std::any_of(route.begin(), route.end(), [&](const Ref<Node>& node) {
        // An earlier listener may have removed a node further along. The route's reference keeps
        // its memory, but it gets no more events.
        return !node->isRemoved() && offer((*node).*signal, event, node.get());
    });
}

}  // namespace

Stage::Stage() : root_(make<Group>()), overlay_(make<Group>()) {}

// The layers join the removed nodes still waiting, so that one last pass releases them all.
Stage::~Stage() {
    for (const auto& layer : {root_, overlay_}) {
        layer->retireSilently();
        removed_.push_back(layer);
    }
    touch.clear();
    tap.clear();
    releaseRemovedNodes();
}

void Stage::setFocus(Node& node, TouchId id) {
    touchFocus_[id] = &node;
}

void Stage::setFocus(Node& node) {
    focus_ = &node;
}

void Stage::releaseFocus(const Node& node) {
    if (focus_.get() == &node) focus_ = {};
    std::erase_if(touchFocus_, [&](const auto& entry) { return entry.second.get() == &node; });
}

void Stage::releaseFocus(TouchId id) {
    touchFocus_.erase(id);
}

void Stage::releaseFocus() {
    focus_ = {};
    touchFocus_.clear();
}

Node* Stage::focus(TouchId id) const {
    Node* own = ownFocus(id);
    return own ? own : focus_.get();
}

void Stage::deliverTouch(TouchPhase phase, TouchId id, Vec2 position) {
    // Without multitouch a second finger is never recorded, so its later moves and its end find no
    // entry and are dropped as well.
    const bool hasRoom = isMultitouchOn || fingers_.empty();
    if (phase == TouchPhase::Began && hasRoom) fingers_[id] = {.start = position};
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return;
    // Once set it stays set: a finger that strays 12 units and comes back no longer taps.
    found->second.hasStrayed |= (position - found->second.start).length() > kTapReach;
    const Finger finger = found->second;

    const TouchEvent event = {.phase = phase,
                              .id = id,
                              .x = position.x,
                              .y = position.y,
                              .xStart = finger.start.x,
                              .yStart = finger.start.y,
                              .time = eventLoop().now()};
    // Forgotten before any listener runs, so that a listener that calls cancelTouches() does not
    // end this touch twice. The copy in `finger` serves from here on.
    if (event.isOver()) fingers_.erase(found);

    // The tap is for what lay under the finger, not for what the touch's own listeners put there.
    const bool isTap = phase == TouchPhase::Ended && !finger.hasStrayed;
    const Route overlayRoute = isTap ? routeThrough(*overlay_, position) : Route();
    const Route rootRoute = isTap ? routeThrough(*root_, position) : Route();

    const bool wasForOverlay = dispatch(event);
    // Only after the dispatch, so that the focused node still gets the final event.
    if (event.isOver()) releaseFocus(id);
    if (!isTap) return;

    const TapEvent tapEvent = countTap(position, event.time);
    // A touch that was for the overlay never taps what lies beneath, even when no overlay node
    // handles the tap.
    if (offerAlong(overlayRoute, &Node::tap, tapEvent) || wasForOverlay) return;
    if (!offerAlong(rootRoute, &Node::tap, tapEvent)) offer(tap, tapEvent, nullptr);
}

void Stage::cancelTouches() {
    // Walks a copy, because deliverTouch() erases each finger as it is cancelled.
    for (const auto& [id, finger] : std::map(fingers_)) {
        deliverTouch(TouchPhase::Cancelled, id, kOffScreen);
    }
}

void Stage::draw(Canvas& canvas) const {
    root_->render(canvas);
    overlay_->render(canvas);
}

void Stage::releaseRemovedNodes() {
    // Freeing one node may remove another.
    while (!removed_.empty()) {
        // The list is swapped out first, so nodes removed meanwhile go into a new one, which the
        // outer loop takes next.
        for (const auto& node : std::exchange(removed_, {})) {
            node->releaseReferences();
        }
    }
}

int Stage::liveNodeCount() const {
    constexpr int kOwnShares = 3;  // The stage's, the root's and the overlay's.
    return static_cast<int>(census_.use_count()) - kOwnShares;
}

// For hits A and B in a group G of the layer, the route is A, G, layer, B. The climb can stop at
// the first node already listed, since its ancestors were listed along with it.
Stage::Route Stage::routeThrough(Node& layer, Vec2 position) {
    Route hits;
    layer.collectHits(position, hits);
    Route route;
    for (const auto& hit : hits) {
        for (Node* node = hit.get(); node; node = node->parent()) {
            const auto ref = refTo(*node);
            if (std::find(route.begin(), route.end(), ref) != route.end()) break;
            route.push_back(ref);
        }
    }
    return route;
}

Node* Stage::ownFocus(TouchId id) const {
    const auto found = touchFocus_.find(id);
    return found == touchFocus_.end() ? nullptr : found->second.get();
}

bool Stage::isInOverlay(const Node& node) const {
    return node.parent() ? isInOverlay(*node.parent()) : &node == overlay_.get();
}

bool Stage::dispatch(const TouchEvent& event) {
    // A finger with its own focus skips the overlay, so a drag is not interrupted when it passes
    // over one.
    if (!ownFocus(event.id) &&
        offerAlong(routeThrough(*overlay_, event.position()), &Node::touch, event)) {
        return true;
    }
    if (Node* node = focus(event.id)) {
        // The listener may remove the node or take it out of its layer. The reference keeps it in
        // memory during the call, and the layer is looked up beforehand.
        const auto keep = node->keepAlive();
        const bool isForOverlay = isInOverlay(*node);
        offer(node->touch, event, node);
        return isForOverlay;
    }
    if (!offerAlong(routeThrough(*root_, event.position()), &Node::touch, event)) {
        offer(touch, event, nullptr);
    }
    // Touches for the root or the stage report false, which leaves their tap free to go to the
    // root's route.
    return false;
}

// Each tap is compared with the one just before, not with the first of the series. After a pause,
// taps on one spot at 1000, 1300 and 1600 ms count 1, 2 and 3; another at 2100 is 500 ms later and
// counts 1 again.
TapEvent Stage::countTap(Vec2 position, double time) {
    const bool isRepeat = time - lastTapTime_ <= kMultiTapTime &&
                          (position - Vec2{lastTap_.x, lastTap_.y}).length() <= kTapReach;
    lastTap_ = {.x = position.x, .y = position.y, .numTaps = isRepeat ? lastTap_.numTaps + 1 : 1};
    lastTapTime_ = time;
    return lastTap_;
}

}  // namespace kw
