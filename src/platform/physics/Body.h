#pragma once

#include <vector>

#include "platform/physics/BodyDef.h"
#include "platform/scene/Motion.h"

class b2Body;

namespace kw {

class Simulation;
class TouchJoint;

/// A node's part in the physics world: made by `physics().addBody`, found again with
/// `node.component<Body>()`, and gone with the node.
///
/// The body moves and turns its node, and follows when somebody else does. Points are in the
/// coordinates of the node's parent, which bodies that are to meet must share. Once a body is
/// removed it ignores what it is told and reads as standing still.
class Body : public Component, public HasVelocity {
public:
    Body(Ref<Simulation> simulation, Node& node, const BodyDef& def);
    ~Body() override;

    /// Null once the node is gone.
    Node* node() const { return node_.get(); }

    const BodyProperties& properties() const { return properties_; }
    void setProperties(const BodyProperties& properties);
    /// Makes every part a sensor, or none.
    void setSensor(bool isSensor);

    /// In kilograms. A dynamic body whose parts weigh nothing has 1.
    double mass() const;
    /// A body that has come to rest sleeps, and costs no frames, until something disturbs it.
    bool isAwake() const;

    Vec2 linearVelocity() const override;
    void setLinearVelocity(Vec2 velocity) override;
    /// In degrees per second, clockwise.
    double angularVelocity() const;
    void setAngularVelocity(double velocity);

    /// Pushes at a point, in newtons, for the next frame.
    void applyForce(Vec2 force, Vec2 point);
    /// Strikes at a point, in newton-seconds.
    void applyLinearImpulse(Vec2 impulse, Vec2 point);
    /// Twists clockwise, in newton-metres, for the next frame.
    void applyTorque(double torque);

    /// Takes hold of the body at a point. The joint lasts until it or the body is removed.
    Ref<TouchJoint> newTouchJoint(Vec2 point);

    /// Removes the body with its joints, and leaves the node where it is.
    void detach() override;

private:
    friend class PhysicsWorld;

    /// Moves the body to its node, if somebody has moved that.
    void followNode();
    void moveNode();
    void destroy();

    Ref<Simulation> simulation_;
    Weak<Node> node_;
    b2Body* body_ = nullptr;
    BodyProperties properties_;
    std::vector<Ref<TouchJoint>> joints_;
    // Where the node was when it and the body last agreed.
    Vec2 position_;
    double rotation_;
};

}  // namespace kw
