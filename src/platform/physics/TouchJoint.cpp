/*
 * Wraps a Box2D mouse joint between the ground and a body. Settings are kept here and passed on
 * together by `tune`; a null `joint_` marks a removed joint.
 */
#include "platform/physics/TouchJoint.h"

#include "platform/physics/Simulation.h"

namespace kw {

namespace {

constexpr double kNewtonsPerKilogram = 1000;

}  // namespace

TouchJoint::TouchJoint(b2Body& ground, b2Body& body, Vec2 point)
    : target_(point), maxForce_(kNewtonsPerKilogram * body.GetMass()) {
    b2MouseJointDef def;
    def.bodyA = &ground;
    def.bodyB = &body;
    def.target = toMeters(point);
    joint_ = static_cast<b2MouseJoint*>(body.GetWorld()->CreateJoint(&def));
    // The definition's force limit is 0 by default, so the joint could not pull before this.
    tune();
}

void TouchJoint::setTargetPoint(Vec2 point) {
    if (!joint_) return;
    // Converted before it is stored, so a target that throws leaves `target_` as it was.
    joint_->SetTarget(toMeters(point));
    target_ = point;
}

void TouchJoint::setMaxForce(double force) {
    maxForce_ = std::max(force, 0.0);
    tune();
}

void TouchJoint::setFrequency(double frequency) {
    frequency_ = std::max(frequency, 0.0);
    tune();
}

void TouchJoint::setDampingRatio(double ratio) {
    dampingRatio_ = std::max(ratio, 0.0);
    tune();
}

void TouchJoint::removeSelf() {
    if (!joint_) return;
    b2World& world = *joint_->GetBodyB()->GetWorld();
    world.DestroyJoint(std::exchange(joint_, nullptr));
    markRemoved();
}

void TouchJoint::tune() {
    if (!joint_) return;
    float stiffness = 0;
    float damping = 0;
    // The ground has no mass, so the body's alone counts: 1 kg at 5 swings and ratio 0.7 gives a
    // stiffness near 987 and a damping near 44.
    b2LinearStiffness(stiffness, damping, toFloat(frequency_), toFloat(dampingRatio_),
                      joint_->GetBodyA(), joint_->GetBodyB());
    joint_->SetMaxForce(toFloat(maxForce_));
    joint_->SetStiffness(stiffness);
    joint_->SetDamping(damping);
    joint_->GetBodyB()->SetAwake(true);
}

}  // namespace kw
