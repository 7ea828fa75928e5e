/*
 * Puts an invisible rectangle into a group to swallow its input, and finds it again by a private
 * mark. Each lock call first removes the cover that is there, then builds a new one and inserts
 * it. Only lockWith sets the mark, which is also why touchLock may cast the marked child to Rect.
 */
#include "kwlibrary/core/KWTouchLocker.h"

#include <cmath>

#include "kwlibrary/core/KWScreenDimensions.h"

namespace kw::KWTouchLocker {

namespace {

/// Marks the one child that is its group's lock.
class LockMark : public Component {};

double roundToUnit(double value) {
    // Halves go up, below zero too: 2.5 gives 3 and -2.5 gives -2. The extra 0.00001 also lifts a
    // value that falls just short of a half.
    return std::floor(value + 0.50001);
}

void lockWith(Group& group, const Ref<Rect>& cover) {
    cover->addComponent(make<LockMark>());
    group.insert(cover);
}

}  // namespace

void lockGlobalTouch(Group& group, double margin) {
    unlockTouch(group);
    lockWith(group, newGlobalLocker(margin));
}

void lockLocalTouch(Group& group, double margin) {
    // The old cover goes before the bounds are measured, so its margin cannot widen the new one.
    unlockTouch(group);
    lockWith(group, newLocalLocker(group, margin));
}

void unlockTouch(Group& group) {
    if (const auto cover = touchLock(group)) cover->removeSelf();
}

Ref<Rect> touchLock(const Group& group) {
    for (const Ref<Node>& child : group.children()) {
        if (child->component<LockMark>()) return std::static_pointer_cast<Rect>(child);
    }
    return nullptr;
}

Ref<Rect> newGlobalLocker(double margin) {
    return newLocker(margin, screenWidth(), screenHeight(), screenLeft(), screenTop());
}

Ref<Rect> newLocalLocker(const Group& group, double margin) {
    const Bounds bounds = group.contentBounds();
    const Vec2 corner = group.contentToLocal({bounds.xMin, bounds.yMin});
    return newLocker(margin, bounds.width(), bounds.height(), corner.x, corner.y);
}

Ref<Rect> newLocker(double margin, double width, double height, double left, double top) {
    // The margin stays out of the centre, so the cover grows equally on both sides: left 10, width
    // 100 and margin 8 give x 60 and width 116, from 2 to 118.
    auto cover = make<Rect>({.x = roundToUnit(left) + width / 2,
                             .y = roundToUnit(top) + height / 2,
                             .width = width + 2 * margin,
                             .height = height + 2 * margin});
    cover->isVisible = false;
    cover->isHitTestable = true;
    cover->touch.listen([](const TouchEvent&) { return true; });
    cover->tap.listen([](const TapEvent&) { return true; });
    return cover;
}

}  // namespace kw::KWTouchLocker
