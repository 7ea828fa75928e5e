#pragma once

#include "platform/scene/Motion.h"

class b2Body;
class b2MouseJoint;

namespace kw {

/// A spring that pulls one point of a body towards a target, which starts at that point. Made by
/// `Body::newTouchJoint`. Once removed it ignores what it is told.
class TouchJoint : public HasTargetPoint {
public:
    TouchJoint(b2Body& ground, b2Body& body, Vec2 point);

    Vec2 targetPoint() const override { return target_; }
    void setTargetPoint(Vec2 point) override;

    /// In newtons. At first a thousand for each kilogram of the body.
    double maxForce() const { return maxForce_; }
    void setMaxForce(double force);
    /// How stiff the spring is, in swings per second.
    double frequency() const { return frequency_; }
    void setFrequency(double frequency);
    /// 0 swings for ever, and 1 just fails to overshoot.
    double dampingRatio() const { return dampingRatio_; }
    void setDampingRatio(double ratio);

    /// Lets go of the body. Harmless the second time.
    void removeSelf();

private:
    void tune();

    b2MouseJoint* joint_ = nullptr;
    Vec2 target_;
    double maxForce_;
    double frequency_ = 5;
    double dampingRatio_ = 0.7;
};

}  // namespace kw
