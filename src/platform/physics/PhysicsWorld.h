#pragma once

#include "platform/base/Facilities.h"
#include "platform/physics/Body.h"

namespace kw {

inline constexpr double kUnitsPerMeter = 30;
/// In metres per second squared.
inline constexpr Vec2 kDefaultGravity = {0, 9.8};

enum class CollisionPhase { Began, Ended };

/// A part of one body has begun or ceased to touch a part of another.
struct CollisionEvent {
    CollisionPhase phase = CollisionPhase::Began;
    Node* target = nullptr;
    Node* other = nullptr;
    /// The parts' places in their bodies' lists, from 1.
    int targetPart = 1;
    int otherPart = 1;
};
using CollisionSignal = Signal<const CollisionEvent&>;

/// The contacts of one node, which is their `target`. It may be listened to before the node has a
/// body.
CollisionSignal& collisionsOf(Node& node);

/// Rigid bodies that fall, collide and are pulled. It listens to frames only while it is running
/// and some body is awake.
///
/// Contacts are delivered after the step, so a listener may add and remove whatever it likes. No
/// contact is reported once either of its nodes is gone.
class PhysicsWorld : public virtual Object {
public:
    PhysicsWorld();

    /// Bodies can be made at any time, but nothing moves before this. It also ends a pause.
    void start() { isRunning_ = true; }
    void pause();
    /// Pauses and removes every body. The nodes stay.
    void stop();
    bool isRunning() const { return isRunning_; }

    /// In metres per second squared.
    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    /// Gives the node a body where it is now, in place of any that it had. Throws for a removed
    /// node or a part that cannot be built.
    Body& addBody(Node& node, const BodyDef& def = {});
    int bodyCount() const;

    /// Every contact, once, after its two nodes have heard of it.
    CollisionSignal collision;

private:
    void followNodes();
    void listenWhileBusy();
    void advance(double time);
    void deliverContacts();

    Ref<Simulation> simulation_;
    bool isRunning_ = false;
    Listener frames_;
    /// The run-time clock up to which the bodies have been moved.
    double simulatedTime_ = 0;
};

inline PhysicsWorld& physics() {
    return facility<PhysicsWorld>();
}

}  // namespace kw
