#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/core/KWGameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TouchJoint.h"
#include "platform/scene/Group.h"
#include "platform/scene/Shapes.h"

namespace kw {

/// Makes its node a latch: `socket.addComponent(make<Latch>("plug"))`. The node's position is the
/// latch point, and it needs a body for a latchable to notice it.
struct Latch : Component {
    explicit Latch(std::string type) : latchType(std::move(type)) {}

    std::string latchType;
    /// While set, the latch accepts nothing. It is the game that sets it.
    bool latchFull = false;
};

class KWLatchable;

struct LatchableConfig {
    using Callback = std::function<void(KWLatchable&)>;
    using HoverCallback = std::function<void(KWLatchable&, Node& other, const CollisionEvent&)>;
    /// The latch is null for none, and may have been removed on the way.
    using LatchCallback = std::function<void(KWLatchable&, Node* latch)>;

    std::set<std::string> latchesTo;
    /// The size and the centre of the rectangle that takes touches.
    double width = 0, height = 0;
    double offsetX = 0, offsetY = 0;

    /// Builds the body in place of the default one. Present but empty, there is no body.
    std::optional<Callback> customBuilder;
    // For the default body: a weightless, damped sensor that does not turn.
    double density = kDefaultDensity;
    std::vector<Vec2> shape;  ///< Empty: the rectangle.
    CollisionFilter collisionFilter;
    /// Tunes the joints that drag and that latch. Absent, they are all but rigid.
    std::function<void(TouchJoint&)> jointConfigurer;

    struct GameObject {
        struct Callbacks {
            Callback onStart, onStop, onPause, onResume;
        } callbacks;
        GameObjectNotifications notifications;
    } gameObject;

    // These four are called only while the controls are active.
    std::function<void(KWLatchable&, const TouchEvent&)> onTouch;
    std::function<void(KWLatchable&, const CollisionEvent&)> onCollision;
    HoverCallback onHoverLatch, onUnhoverLatch;  ///< For any latch, accepted or not.
    /// At the start and at the end of a travel.
    LatchCallback onLatch, onDidLatch;
};

/// A group that the player drags through the physics world and that, let go, is pulled onto the
/// nearest free latch that it overlaps, or back to the one that it came from.
class KWLatchable : public Group, public KWGameObject {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWLatchable";

    /// Makes a latchable with its body. Nothing moves unless the physics world is running.
    static Ref<KWLatchable> create(LatchableConfig config = {});
    /// Makes one without a body.
    explicit KWLatchable(LatchableConfig initial);

    LatchableConfig config;
    std::set<std::string> latchesTo;

    using KWGameObject::gameObject_start;
    /// Starts with the controls active or not. Without an argument they are not.
    void gameObject_start(bool active) { gameObject_start(Arguments{active}); }

    /// While inactive it lets touches pass, counts no contacts and does not latch.
    bool latchControlsActive() const { return latchControlsActive_; }
    /// Switching off ends a drag and lets go of the latch.
    void setLatchControlsActive(bool active = false);
    /// Ends a drag where it is, without latching.
    void finishTouch();
    /// The touch that drags it.
    std::optional<TouchId> isFocused() const { return isFocused_; }

    /// The nearest free latch that it touches, other than the current one; else the current one.
    Node* getPreferredLatch() const;
    /// Travels to a latch, or with null to none, and takes no touches on the way. Does nothing
    /// during a drag.
    void latchTo(Node* latch);
    /// The latch that it is on or travelling to, or null.
    Node* currentLatch() const { return currentLatch_.get(); }
    /// Null also lets go of the latch.
    void setCurrentLatch(Node* latch);

    /// How many contacts it has with a latch. Those with any are the candidates.
    int latchReferenceCount(const Node& latch) const;
    void setLatchReferenceCount(Node& latch, int count);
    void incrementLatchReferenceCount(Node& latch, int increment);
    /// Drops the candidates that would not take it now, the current latch aside.
    void cleanLatches();

    Rect& baseRect() const { return *baseRect_; }
    // Null while there is none.
    TouchJoint* dragJoint() const { return dragJoint_.get(); }
    TouchJoint* latchJoint() const { return latchJoint_.get(); }

protected:
    void onStart() override;
    void onStop() override;
    void onPause() override;
    void onResume() override;

private:
    struct Candidate {
        Weak<Node> latch;
        int contacts = 0;
    };

    void addDefaultBody();
    void listenToTouches();
    bool handleTouch(const TouchEvent& event);
    void beginDrag(const TouchEvent& event);
    void handleCollision(const CollisionEvent& event);

    void checkTravel(const Ref<Node>& latch, int tries);
    void endTravel(const Ref<Node>& latch);

    /// The centre of the base rectangle, in the parent's coordinates.
    Vec2 referencePoint() const { return position() + baseRect_->position(); }
    /// How far a latch is along each axis.
    Vec2 gapTo(const Node& latch) const;
    Vec2 pointOf(const TouchEvent& event) const;
    Ref<TouchJoint> newJoint(Vec2 point);

    Ref<Rect> baseRect_;
    bool latchControlsActive_ = false;
    std::vector<Candidate> latches_;
    Weak<Node> currentLatch_;
    std::optional<TouchId> isFocused_;
    Weak<TouchJoint> dragJoint_;
    Weak<TouchJoint> latchJoint_;
    /// Changes when a travel is replaced or stopped.
    int travel_ = 0;
    Listener touches_;
    Listener collisions_;
};

}  // namespace kw
