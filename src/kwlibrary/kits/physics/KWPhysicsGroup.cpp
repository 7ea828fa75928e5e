/*
 * Passes each change of the group's position on to its members: the setters do so at once, and the
 * end of a turn catches what else has changed it.
 */
#include "kwlibrary/kits/physics/KWPhysicsGroup.h"

#include "platform/time/EventLoop.h"
#include "platform/time/Turns.h"

namespace kw {

KWPhysicsGroup::KWPhysicsGroup() {
    turns().ended.listen(*this, [this] {
        if (position() == carried_) return;
        moveMembers();
        // Whoever watches the members may have looked already in this turn.
        eventLoop().post([] {});
    });
}

void KWPhysicsGroup::setX(double newX) {
    x = newX;
    moveMembers();
}

void KWPhysicsGroup::setY(double newY) {
    y = newY;
    moveMembers();
}

Transform KWPhysicsGroup::localTransform() const {
    // The members' own positions already hold the shift, so the group's is cancelled here, or it
    // would count twice.
    return Transform::placing({-x, -y}) * Group::localTransform();
}

void KWPhysicsGroup::moveMembers() {
    // Moved from 10 to 15, the group shifts its members by 5.
    const Vec2 shift = position() - carried_;
    carried_ = position();
    for (const auto& member : children()) {
        member->translate(shift.x, shift.y);
        if (auto* inner = dynamic_cast<KWPhysicsGroup*>(member.get())) inner->moveMembers();
    }
}

}  // namespace kw
