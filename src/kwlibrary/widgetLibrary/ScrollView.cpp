/*
 * Shows a movable content group through a masked window and turns touches into drags and glides. A
 * drag begins on the view itself or is taken from a widget inside it; each move then shifts the
 * content and measures the finger's speed, and the end of the touch may pass that speed to a
 * glide. Every position set here goes through `limited`, so the content cannot leave the scroll
 * range. `drag_` exists only while a touch is followed, and `motion_` is cancelled before a drag
 * or a new scroll so that two movements never compete.
 */
#include "kwlibrary/widgetLibrary/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"

namespace kw {
namespace {

/// Units that a finger may stray on a widget before the touch becomes a drag.
constexpr double kDragThreshold = 10;
constexpr double kFrameTime = 1000.0 / 60;
/// A finger that has rested for this many milliseconds flings nothing.
constexpr double kRestTime = 100;
// Keeps the logarithm in `glide` away from zero: a friction of 1 would make a glide endless, while
// 0.99 gives a decay time of about 1658 ms.
constexpr double kMostSpeedKept = 0.99;
/// How often a glide's speed halves from its start to its end.
constexpr double kGlideHalvings = 10;

}  // namespace

ScrollView::ScrollView(const ScrollViewOptions& options)
    : Widget(options.id, "scrollView"), options_(options) {
    const Vec2 center = {options.width / 2, options.height / 2};
    const auto background = add<Rect>({.x = center.x,
                                       .y = center.y,
                                       .width = options.width,
                                       .height = options.height,
                                       .fill = options.backgroundColor});
    background->isVisible = !options.hideBackground;
    // Set even for a hidden background, so that a touch between the content's nodes can still
    // start a drag.
    background->isHitTestable = true;
    content_ = add<Group>();

    if (options.maskFile) mask = newMask(*options.maskFile);
    // Reached without a mask file and also when the file yields no mask. Only the square is scaled
    // to the window.
    if (!mask) {
        mask = newSquareMask();
        maskScaleX = options.width;
        maskScaleY = options.height;
    }
    maskX = center.x;
    maskY = center.y;

    touch.listen(*this, [this](const TouchEvent& event) { return onTouch(event); });
    place({.left = options.left, .top = options.top});
}

void ScrollView::scrollToPosition(Vec2 position, double time) {
    motion_.cancel();
    const Vec2 end = limited(position);
    if (time <= 0) return content_->setPosition(end);
    motion_ = transitions().to(*content_,
                               {.time = time, .transition = Ease::OutQuad, .x = end.x, .y = end.y});
}

void ScrollView::loseFocus() {
    drag_.reset();
    stage().releaseFocus(*this);
}

std::optional<Bounds> ScrollView::localBounds() const {
    return Bounds{0, 0, options_.width, options_.height};
}

// A window of 300 on an area of 1000 allows offsets from -700 to 0. An area smaller than its
// window would give a positive lower end, so `min` brings it to 0 and the content stays at the
// origin.
Vec2 ScrollView::limited(Vec2 position) const {
    const Bounds reach = content_->localBounds().value_or(Bounds{});
    const auto limit = [](double offset, double window, double area) {
        return std::clamp(offset, std::min(window - area, 0.0), 0.0);
    };
    return {limit(position.x, options_.width, options_.scrollWidth.value_or(reach.xMax)),
            limit(position.y, options_.height, options_.scrollHeight.value_or(reach.yMax))};
}

// Distance counts from where the touch started, and only along an axis that may scroll. A sideways
// move in a view that scrolls only vertically therefore stays with the widget that has it.
bool ScrollView::takeOverTouch(const TouchEvent& event) {
    const bool isAcross =
        !options_.horizontalScrollDisabled && std::abs(event.x - event.xStart) > kDragThreshold;
    const bool isDown =
        !options_.verticalScrollDisabled && std::abs(event.y - event.yStart) > kDragThreshold;
    if (drag_ || !(isAcross || isDown)) return false;
    beginDrag(event);
    return true;
}

void ScrollView::beginDrag(const TouchEvent& event) {
    motion_.cancel();
    // Starts from the finger's present place, not from where the touch began, so the content does
    // not jump by the threshold when a touch is taken over.
    drag_ = Drag{event.id, contentToLocal(event.position()), event.time};
    stage().setFocus(*this, event.id);
}

bool ScrollView::onTouch(const TouchEvent& event) {
    // Somebody else may have taken the touch, whose end then never came here.
    if (drag_ && stage().focus(drag_->id) != this) drag_.reset();

    if (!drag_) {
        if (event.phase == TouchPhase::Began) beginDrag(event);
    } else if (drag_->id == event.id && event.isOver()) {
        // A cancelled touch never flings. The velocity must be used before `loseFocus`, which
        // discards the drag.
        const bool isFling =
            event.phase == TouchPhase::Ended && event.time - drag_->lastTime < kRestTime;
        if (isFling) glide(drag_->velocity);
        loseFocus();
    } else if (drag_->id == event.id) {
        dragTo(event);
    }
    return true;
}

void ScrollView::dragTo(const TouchEvent& event) {
    const Vec2 point = contentToLocal(event.position());
    Vec2 step = point - drag_->lastPoint;
    // Clearing the step here also keeps a locked axis out of the velocity, and so out of the
    // glide.
    if (options_.horizontalScrollDisabled) step.x = 0;
    if (options_.verticalScrollDisabled) step.y = 0;
    content_->setPosition(limited(content_->position() + step));

    const double elapsed = event.time - drag_->lastTime;
    // Two events with the same time keep the earlier velocity instead of dividing by zero.
    if (elapsed > 0) drag_->velocity = step * (1 / elapsed);
    drag_->lastPoint = point;
    drag_->lastTime = event.time;
}

/// Friction makes the speed decay exponentially, which is just what an exponential easing does.
/// A glide that would pass an end is cut short in time too, so that it still starts at full speed.
void ScrollView::glide(Vec2 velocity) {
    if (options_.friction <= 0 || velocity == Vec2{}) return;
    // Distance covered per unit of starting speed. With a friction of 0.95 it is about 325 ms, so
    // 1 unit per millisecond travels 325 units, and the next lines make that last about 2250 ms.
    const double decayTime = -kFrameTime / std::log(std::min(options_.friction, kMostSpeedKept));
    const Vec2 start = content_->position();
    const Vec2 end = limited(start + velocity * decayTime);
    const double time = (end - start).length() / velocity.length() * kGlideHalvings * std::log(2);
    // The content already lies at the end it was flung towards.
    if (time <= 0) return;
    motion_ = transitions().to(*content_,
                               {.time = time, .transition = Ease::OutExpo, .x = end.x, .y = end.y});
}

}  // namespace kw
