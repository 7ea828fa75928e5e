#pragma once

#include <string_view>

#include "platform/scene/Group.h"

namespace kw {

/// A group whose `x` and `y` move its members and never the group itself, so that their bodies stay
/// in one coordinate space with all others. A member is not shifted by moves made before it joined.
///
/// `setX` and `setY` move the members at once. Whatever else changes `x` or `y`, such as a tween,
/// reaches them before the next frame is drawn.
class KWPhysicsGroup : public Group {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWPhysicsGroup";

    static Ref<KWPhysicsGroup> newGroup() { return make<KWPhysicsGroup>(); }
    KWPhysicsGroup();

    void setX(double newX);
    void setY(double newY);

    Transform localTransform() const override;

private:
    void moveMembers();

    /// The position that the members have been moved for.
    Vec2 carried_;
};

}  // namespace kw
