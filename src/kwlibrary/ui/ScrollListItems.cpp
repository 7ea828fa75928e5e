/*
 * Moves a row of items by focus changes, finger drags and inertia. start() builds the row, listens
 * to touches on the overlay and sets the first focus. A press opens a drag, moves shift the row
 * and clear the focus, and the release passes a tap to the item below, glides on when focus is
 * disabled, or settles on an item. The row thus has no focused item while it is dragged, and
 * lastFocus_ remembers which one it left.
 */
#include "kwlibrary/ui/ScrollListItems.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/Stage.h"
#include "platform/time/EventLoop.h"

namespace kw {
namespace {

/// A touch is a swipe only if it lasts less than this many milliseconds.
constexpr double kTimeSensitivity = 500;
/// A touch moves the list only once it has gone further than this along it, in content units.
constexpr double kMoveSensitivity = 10;
/// The share of its speed that a gliding row keeps from one frame to the next.
constexpr double kFriction = 0.9;
/// In units per frame; a slower row is at rest.
constexpr double kMinMoveSpeed = 0.2;
/// A glide's first step is as far as the finger went in this many milliseconds, on average.
constexpr double kFirstGlideStepTime = 20;

/// What is left of `step` for a row that reaches from `low` to `high`; absent when the whole row
/// lies between the borders.
std::optional<double> limitedStep(double step, double low, double high,
                                  std::optional<double> minBorder,
                                  std::optional<double> maxBorder) {
    // A zero step is returned before the borders are looked at. Otherwise the idle axis of a row
    // could report absent, and moveGroup would end the glide.
    if (step == 0) return step;
    if (minBorder && maxBorder && *minBorder <= low && high <= *maxBorder) return std::nullopt;
    // A row whose high end is at 500 with the border at 300 can go back by 200, so a step of -250
    // becomes -200. The next line does the same for the low end and positive steps.
    if (maxBorder) step = std::max(step, *maxBorder - high);
    if (minBorder) step = std::min(step, *minBorder - low);
    return step;
}

bool crossesBorder(double step, double low, double high, std::optional<double> minBorder,
                   std::optional<double> maxBorder) {
    // Unlike limitedStep, this leads to the whole step being refused: a low end at -30, a border
    // at 0 and a step of 40 count as a crossing.
    return (step > 0 && minBorder && low + step >= *minBorder) ||
           (step < 0 && maxBorder && high + step <= *maxBorder);
}

}  // namespace

ScrollListItems::ScrollListItems(ScrollListParams params, ListOrientation orientation)
    : ScrollListRow(std::move(params), orientation) {}

void ScrollListItems::start() {
    build();
    overlay().touch.listen(*this, [this](const TouchEvent& event) { return onTouch(event); });
    // The initial focus is a data index, hence the relative form, and the row jumps there without
    // animation.
    focusOnItem(params().initialFocus, false, true);
}

void ScrollListItems::addItem(int index, const Ref<Node>& item, const ListChange& change) {
    insertItem(index, item, change);
    if (!params().disableFocus) focusOnItem(*item);
}

void ScrollListItems::removeItemAt(int index, const ListChange& change) {
    finishSlide();
    Node* item = findItem(index, change.section);
    if (!item) return;
    // Forgotten before the removal, so the item gets no Lost event and the callback below finds no
    // focus to restore.
    if (item == focusedItem_.get()) focusedItem_ = {};
    removeItem(*item, change, [this] {
        // The gap may have closed under the focused item, which then has to be brought back.
        const Node* wasFocused = focusedItem_.get();
        lockOnClosestItem();
        // focusOnItem ignores an item that already has the focus, so this case needs a move of its
        // own.
        if (wasFocused && wasFocused == focusedItem_.get()) centreOn(*wasFocused, true);
    });
}

// Focus

void ScrollListItems::focusOnItem(int number, FocusAnimation animated, bool relative) {
    // Turns a position among the loaded items into a data index: with 4 as the lowest loaded,
    // position 2 is index 5.
    focusOnItem(loadItem(relative ? number : number + lowestItemLoaded() - 1), animated);
}

void ScrollListItems::focusOnItem(Node& item, FocusAnimation animated) {
    if (&item == focusedItem_.get()) return;
    if (focusedItem_) {
        lastFocus_ = focusedItem_;
        sendFocus(*focusedItem_, FocusPhase::Lost);
    }
    // A listener to the Lost event may have removed the new item.
    if (item.isRemoved()) return;

    centreOn(item, animated);
    sendFocus(item, FocusPhase::Got);
    focusedItem_ = &item;
}

void ScrollListItems::sendFocus(Node& item, FocusPhase phase) {
    listItem(item).focus.emit({phase, &item});
}

void ScrollListItems::centreOn(const Node& item, FocusAnimation animated) {
    // Puts the row where the item's rest position falls on the centre: a centre x of 160 and an
    // item at 300 give -140.
    Vec2 destination = Vec2{centerX(), centerY()} - restPosition(item);
    loadAhead(position() - destination);
    // With focus enabled the item is centred even if that draws an end of the row inside the
    // borders.
    if (params().disableFocus) destination = clampedToBorders(destination);

    if (!animated.time) return setPosition(destination);
    transitions().to(*this, {.time = *animated.time, .x = destination.x, .y = destination.y});
}

Vec2 ScrollListItems::clampedToBorders(Vec2 position) const {
    const ScrollListParams& list = params();
    const Group& space = *parent();
    if (list.leftBorder && list.rightBorder) {
        // Borders are converted to the parent's space, in which the row's position is given.
        // Borders at 0 and 320 and a width of 1000 allow x from -680 to 0.
        const double lowest = space.contentToLocal({*list.rightBorder, 0}).x - contentWidth();
        const double highest = space.contentToLocal({*list.leftBorder, 0}).x;
        // For a row shorter than the gap, lowest exceeds highest. The outer min then wins, and the
        // row lines up with the left border.
        position.x = std::min(std::max(position.x, lowest), highest);
    }
    if (list.topBorder && list.bottomBorder) {
        const double lowest = space.contentToLocal({0, *list.bottomBorder}).y - contentHeight();
        const double highest = space.contentToLocal({0, *list.topBorder}).y;
        position.y = std::min(std::max(position.y, lowest), highest);
    }
    return position;
}

int ScrollListItems::getClosestItem() const {
    const double centre = along(Vec2{centerX(), centerY()} - position());
    const auto distanceOf = [&](int number) {
        return std::abs(along(restPosition(*childAt(number))) - centre);
    };
    int closest = std::min(1, numItemsLoaded());
    // Stops at the first item that is farther away than the one before, which relies on the items
    // lying in order along the row. A tie goes to the later one: items at 0, 100 and 200 with the
    // centre at 150 give 3.
    while (closest < numItemsLoaded() && distanceOf(closest + 1) <= distanceOf(closest))
        ++closest;
    return closest;
}

int ScrollListItems::lockOnClosestItem() {
    const int closest = getClosestItem();
    if (closest > 0) focusOnItem(closest, true);
    return closest;
}

void ScrollListItems::lockOnNextItem(int closest, bool right) {
    const int next = right ? closest + 1 : closest - 1;
    // At either end of the row nothing happens, and settle() then falls back on the closest item.
    if (next >= 1 && next <= numItemsLoaded()) focusOnItem(next, true);
}

// Touches

bool ScrollListItems::onTouch(const TouchEvent& event) {
    if (event.isOver()) {
        stage().releaseFocus(event.id);
        return release(event);
    }
    stage().setFocus(overlay(), event.id);
    if (event.phase == TouchPhase::Moved) return follow(event);

    // A new press replaces the drag of an earlier finger, whose later moves follow() ignores.
    drag_ = Drag{.id = event.id, .startTime = event.time, .last = event.position()};
    stopMovementWithSpeed();
    return false;
}

bool ScrollListItems::takeOverDrag(const TouchEvent& event) {
    // Needs a touch whose press has come through onTouch, since that is what fills drag_. The
    // stage focus changes hands only after the row has moved.
    if (!follow(event)) return false;
    stage().setFocus(overlay(), event.id);
    return true;
}

bool ScrollListItems::follow(const TouchEvent& event) {
    if (!drag_ || drag_->id != event.id) return false;

    const double distance = along(event.position() - drag_->last);
    const Vec2 step = onAxis(distance);
    lazyLoad(step.x, step.y);
    // Until the threshold is passed, the last place stays at the press, so small moves add up: at
    // 4 and 8 units nothing moves, at 12 the row moves by all 12.
    if (!drag_->hasMoved && std::abs(distance) <= kMoveSensitivity) return false;

    drag_->hasMoved = true;
    // Updated even if a border refuses the step, so that the row answers at once when the finger
    // turns back.
    drag_->last = event.position();
    if (!wouldCrossBorder(step)) translate(step.x, step.y);
    if (focusedItem_) {
        // settle() compares this with the closest item to tell whether the drag has reached
        // another one.
        lastFocus_ = focusedItem_;
        sendFocus(*focusedItem_, FocusPhase::Lost);
        focusedItem_ = {};
    }
    return true;
}

bool ScrollListItems::wouldCrossBorder(Vec2 step) const {
    const ScrollListParams& list = params();
    const Bounds row = contentBounds();
    return crossesBorder(step.x, row.xMin, row.xMax, list.leftBorder, list.rightBorder) ||
           crossesBorder(step.y, row.yMin, row.yMax, list.topBorder, list.bottomBorder);
}

bool ScrollListItems::release(const TouchEvent& event) {
    const bool isFollowed = drag_ && drag_->id == event.id;
    // Only the followed touch takes the drag out. Another finger's release leaves it in place and
    // is handled as a tap.
    const auto drag = isFollowed ? std::exchange(drag_, std::nullopt) : std::nullopt;
    if (!drag || !drag->hasMoved) {
        if (const auto item = getItemUnderEvent(event)) {
            TouchEvent passed = event;
            passed.target = item.get();
            item->touch.emit(passed);
        }
        // A second finger may have taken over from a drag, and left the row between two items.
        const bool isStillDragged = drag_ && drag_->hasMoved;
        if (!isStillDragged && !params().disableFocus && !focusedItem_) lockOnClosestItem();
        return false;
    }

    // The place of a cancelled touch says nothing about where the finger went.
    const Vec2 end = event.phase == TouchPhase::Cancelled ? drag->last : event.position();
    // Measured from the press over the whole touch, as the duration is, so a glide's speed is an
    // average.
    const double distance = along(end - Vec2{event.xStart, event.yStart});
    const double duration = event.time - drag->startTime;
    if (params().disableFocus) {
        glide(distance, duration);
    } else {
        settle(distance, duration);
    }
    return true;
}

void ScrollListItems::settle(double distance, double duration) {
    const int closest = getClosestItem();
    const bool isSwipe = duration < kTimeSensitivity && std::abs(distance) > kMoveSensitivity;
    // A quick swipe that leaves the old item closest still moves on by one: -40 units in 300 ms
    // from item 2 focuses item 3. If another item is already closest, that one is taken below.
    if (isSwipe && childAt(closest).get() == lastFocus_.get()) {
        lockOnNextItem(closest, distance < 0);
    }
    if (!focusedItem_) lockOnClosestItem();
}

// Inertia

void ScrollListItems::glide(double distance, double duration) {
    // A press and release with the same time would otherwise divide by zero.
    if (duration <= 0) duration = eventLoop().frameInterval();
    // 150 units in 300 ms are 0.5 per ms, so the first step is 10 units.
    const Vec2 speed = onAxis(distance / duration * kFirstGlideStepTime);
    startMovementWithSpeed(speed.x, speed.y, minBorder(), maxBorder());
}

void ScrollListItems::startMovementWithSpeed(double vx, double vy, std::optional<double> minBorder,
                                             std::optional<double> maxBorder) {
    // Drops an earlier glide, so that two never move the row in the same frame.
    stopMovementWithSpeed();
    moveGroupWithFriction_ = eventLoop().enterFrame.listen(
        *this, [this, speed = Vec2{vx, vy}, minBorder, maxBorder]() mutable {
            if (std::abs(speed.x) < kMinMoveSpeed && std::abs(speed.y) < kMinMoveSpeed) {
                return stopMovementWithSpeed();
            }
            moveGroup(speed.x, speed.y, minBorder, maxBorder);
            // A speed of 10 gives steps of 10, 9, 8.1 and so on. Without borders the row stops
            // after 38 steps, having gone a little under 100 units.
            speed = speed * kFriction;
        });
}

void ScrollListItems::moveGroup(double dx, double dy, std::optional<double> minBorder,
                                std::optional<double> maxBorder) {
    loadAhead({dx, dy});
    const Bounds row = contentBounds();
    const auto stepX = limitedStep(dx, row.xMin, row.xMax, minBorder, maxBorder);
    const auto stepY = limitedStep(dy, row.yMin, row.yMax, minBorder, maxBorder);
    // Absent means that the row lies wholly between the borders, so there is nowhere to glide and
    // the frame listener is removed.
    if (!stepX || !stepY) return stopMovementWithSpeed();
    translate(*stepX, *stepY);
}

std::optional<double> ScrollListItems::minBorder() const {
    // One pair of borders serves both axes in moveGroup. This works for a glide because its step
    // across the row is zero and passes through unlimited.
    return params().leftBorder ? params().leftBorder : params().topBorder;
}

std::optional<double> ScrollListItems::maxBorder() const {
    return params().rightBorder ? params().rightBorder : params().bottomBorder;
}

}  // namespace kw
