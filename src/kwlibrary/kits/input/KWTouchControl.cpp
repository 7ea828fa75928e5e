/*
 * Keeps one steered position, taken from the newest finger that is down on the group, and sends it
 * out as global TouchControlEvents. The ids record the order in which the fingers began and the
 * map the event of each beginning; both are filled and emptied together.
 */
#include "kwlibrary/kits/input/KWTouchControl.h"

#include "kwlibrary/core/Diagnostics.h"
#include "platform/scene/Stage.h"

namespace kw {

void KWTouchControl::activate() {
    checkIn(group.get() != nullptr, "KWTouchControl", "activate", "there is no group to follow");
    listener_.remove();
    listener_ = group->touch.listen(*this, &KWTouchControl::onTouch);
}

void KWTouchControl::deactivate() {
    listener_.remove();
    removeFocus();
    touchIds_.clear();
    touches_.clear();
    dispatchGlobal<TouchControlEvent>({.phase = TouchPhase::Ended, .x = x(), .y = y()});
}

void KWTouchControl::setFocus() {
    if (group) stage().setFocus(*group);
}

void KWTouchControl::removeFocus() {
    if (group) stage().releaseFocus(*group);
}

bool KWTouchControl::onTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        addFinger(event);
    } else if (event.isOver()) {
        removeFinger(event);
    } else if (isLeading(event.id)) {
        report(event);
    }
    return true;
}

void KWTouchControl::addFinger(const TouchEvent& event) {
    touchIds_.push_back(event.id);
    touches_[event.id] = event;
    // A further finger takes over the position silently, and listeners hear of it with its first
    // move.
    steerTo(event.position());
    if (touchIds_.size() > 1) return;
    setFocus();
    report(event);
}

void KWTouchControl::removeFinger(const TouchEvent& event) {
    const bool wasLeading = isLeading(event.id);
    // The end of a finger that was never recorded, such as one that began before activate, reports
    // nothing.
    if (touches_.erase(event.id) == 0) return;
    std::erase(touchIds_, event.id);

    if (touchIds_.empty()) {
        removeFocus();
        report(event);
    } else if (wasLeading) {
        // Goes back to where that finger began, since moves are not stored. Its next move brings
        // the position up to date.
        steerTo(touches_.at(touchIds_.back()).position());
    }
}

void KWTouchControl::report(const TouchEvent& event) {
    // The stage cancels a touch far off the screen, where nobody has steered.
    if (event.phase != TouchPhase::Cancelled) steerTo(event.position());
    dispatchGlobal<TouchControlEvent>({event.phase, x(), y(), event});
}

}  // namespace kw
