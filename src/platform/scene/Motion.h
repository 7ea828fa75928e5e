#pragma once

#include "platform/scene/Node.h"

namespace kw {

/// Something that moves under its own momentum, such as a physics body.
class HasVelocity : public virtual Object {
public:
    /// In content units per second.
    virtual Vec2 linearVelocity() const = 0;
    virtual void setLinearVelocity(Vec2 velocity) = 0;
};

/// Something that pulls towards a point, such as a touch joint.
class HasTargetPoint : public virtual Object {
public:
    virtual Vec2 targetPoint() const = 0;
    virtual void setTargetPoint(Vec2 point) = 0;
};

/// `object` itself if it is a `T`, else its first component that is one, else null.
template <class T>
T* findCapability(Object& object) {
    if (auto* itself = dynamic_cast<T*>(&object)) return itself;
    const auto* node = dynamic_cast<Node*>(&object);
    return node ? node->component<T>() : nullptr;
}

}  // namespace kw
