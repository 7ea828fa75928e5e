#pragma once

#include "platform/scene/Group.h"
#include "platform/scene/Shapes.h"

/// Blocks input while something animates, with an invisible cover that swallows touches and taps.
///
/// A group has at most one cover. Locks are not counted: one unlock undoes any number of them.
/// Margins are in content units.
namespace kw::KWTouchLocker {

/// The margin with which screens lock their stack.
inline constexpr double kScreenMargin = 8;

/// Covers the screen above the group's present children. The group should lie at the origin.
void lockGlobalTouch(Group& group, double margin = 0);
/// Covers the group's present bounds.
void lockLocalTouch(Group& group, double margin = 0);
void unlockTouch(Group& group);

/// The group's cover, or null.
Ref<Rect> touchLock(const Group& group);

// These make a cover without inserting it. It is the caller's, and `unlockTouch` ignores it.
Ref<Rect> newGlobalLocker(double margin = 0);
Ref<Rect> newLocalLocker(const Group& group, double margin = 0);
Ref<Rect> newLocker(double margin, double width, double height, double left = 0, double top = 0);

}  // namespace kw::KWTouchLocker
