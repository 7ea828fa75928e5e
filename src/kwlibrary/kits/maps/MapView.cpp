/*
 * Moves and scales a map inside a fixed view, and keeps the scroll indicators in step. Map
 * touches, slider drags, glides and focus moves all pass their shifts to the subclass's
 * `moveGroup`, which applies the limits; `shiftMap` then does the moving, with the offsets and
 * sliders. A zoom scales about the view's centre, closes gaps at the edges and replaces the
 * sliders. The stage's focus follows the recorded fingers: it is taken when a touch begins and
 * released when none is left.
 */
#include "kwlibrary/kits/maps/MapView.h"

#include <algorithm>
#include <cmath>

#include "kwlibrary/kits/input/TouchArea.h"
#include "platform/scene/Stage.h"
#include "platform/time/EventLoop.h"

namespace kw {

double snapToBorder(double shift, double lowRoom, double highRoom) {
    // With a `lowRoom` of 30 a shift of 50 becomes 30. With a gap, say a `lowRoom` of -10, a shift
    // of 5 becomes -10: the map goes the other way to close it.
    if (shift > 0) return std::min(shift, lowRoom);
    return shift < 0 ? std::max(shift, -highRoom) : 0;
}

MapView::MapView(Group& map, const Bounds& borders, const BarParams& barParams,
                 const std::optional<MaskParams>& maskParams)
    : scrollBorders(borders), map_(&map), hitArea_(newTouchArea(borders)) {
    const Bounds shown = map.contentBounds();
    check(map.parent() && !map.isRemoved(), "A map must be in a group before it can scroll");
    check(shown.width() > 0 && shown.height() > 0, "A map must hold content before it can scroll");
    proportion_ = shareInView();
    bars_ = make<MapBars>(barParams, borders, shown);
    buildFrame(maskParams);
    // This runs before the subclass is constructed, so the virtual `forgetLiftedTouches` that it
    // calls is the one of this class. Touches that come later do reach the subclass's `touchMap`.
    enableMapControl();
}

void MapView::buildFrame(const std::optional<MaskParams>& maskParams) {
    const auto frame = map().parent()->add<Group>();
    const auto scrollGroup = maskParams ? frame->add<Group>() : frame;
    scrollGroup->insert(hitArea_);
    scrollGroup->insert(refTo(map()));
    // With a mask the indicators go into the outer group, where the mask does not cut them off.
    frame->insert(bars_);
    if (maskParams) {
        scrollGroup->mask = newMask(maskParams->maskFile);
        scrollGroup->maskX = maskParams->centerX;
        scrollGroup->maskY = maskParams->centerY;
    }
    frame_ = frame;
    scrollGroup_ = scrollGroup;
}

void MapView::detach() {
    Component::detach();
    // The glide is dropped without its callback being called or its controls being restored.
    focus_.reset();
    if (frame_) frame_->removeSelf();
}

Vec2 MapView::shareInView() const {
    const Bounds shown = map().contentBounds();
    // A view 320 wide on a map 1280 wide gives 0.25. A map smaller than the view gives more than
    // 1.
    return {scrollBorders.width() / shown.width(), scrollBorders.height() / shown.height()};
}

void MapView::shiftMap(Vec2 shift) {
    map().translate(shift.x, shift.y);
    xOffset += shift.x;
    yOffset += shift.y;
    bars_->moveSliders(shift, map().contentBounds());
    // Called last, so that an override finds the offsets and sliders already up to date.
    slidersDidMove();
}

void MapView::zoom(double scale) {
    if (!hasMap()) return;
    const Vec2 zoomed = zoomedScale(scale);
    const Vec2 center = scrollBorders.center();
    // The distance from the centre grows with the scale: with the centre at 160 and the map at 60,
    // going from scale 1 to 1.05 puts the map at 55. This must come before `setScale`, because it
    // divides by the old scale.
    map().setPosition(center.x + (map().x - center.x) * zoomed.x / map().xScale,
                      center.y + (map().y - center.y) * zoomed.y / map().yScale);
    map().setScale(zoomed.x, zoomed.y);
    fixPosition();

    proportion_ = shareInView();
    bars_->makeSliders(map().contentBounds());
    // The new sliders are other nodes, so the listeners on the old ones would no longer hear a
    // drag.
    if (barControl_) listenToSliders();
    slidersWereReplaced();
}

/// Closes the gaps between the map and the view's edges. Opposite gaps work against each other, so
/// a centred map that is smaller than the view stays centred.
void MapView::fixPosition() {
    const Bounds shown = map().contentBounds();
    const Bounds& view = scrollBorders;
    // For a view from 0 to 320, a map from -20 to 300 leaves 20 free on the right and moves by 20.
    // A map from 110 to 210 gives -110 + 110, so it stays.
    shiftMap({std::min(view.xMin - shown.xMin, 0.0) + std::max(view.xMax - shown.xMax, 0.0),
              std::min(view.yMin - shown.yMin, 0.0) + std::max(view.yMax - shown.yMax, 0.0)});
}

void MapView::enableMapControl() {
    if (mapControl()) return;
    forgetLiftedTouches();
    // The fingers that stayed down are followed wherever they go again, as before control went
    // off, unless something else has taken them meanwhile.
    const auto isFree = [](const auto& finger) { return !stage().focus(finger.first); };
    if (fingers_.numTouches() > 0 && std::ranges::all_of(fingers_.touches(), isFree)) {
        stage().setFocus(*hitArea_);
    }
    mapTouches_ = hitArea_->touch.listen(*this, &MapView::touchMap);
}

void MapView::disableMapControl() {
    mapTouches_.remove();
    // A hit area that does not answer must not keep every touch of the stage from the rest; the
    // fingers stay recorded for when it answers again.
    stage().releaseFocus(*hitArea_);
}

void MapView::beginTouch(const TouchEvent& event) {
    stage().setFocus(*hitArea_);
    fingers_.begin(event);
}

void MapView::zoomControl(const TouchEvent& event) {
    if (const auto step = fingers_.pinch(event)) zoom(*step);
}

std::optional<MapFingers::Flick> MapView::endTouch(const TouchEvent& event) {
    const auto flick = fingers_.end(event);
    // The focus serves all the fingers together, so it must last until the final one has gone.
    if (fingers_.numTouches() == 0) stage().releaseFocus(*hitArea_);
    return flick;
}

void MapView::forgetTouches() {
    fingers_.forget();
    stage().releaseFocus(*hitArea_);
}

void MapView::forgetLiftedTouches() {
    fingers_.forgetLifted();
    if (fingers_.numTouches() == 0) stage().releaseFocus(*hitArea_);
}

void MapView::enableBarControl() {
    barControl_ = true;
    listenToSliders();
}

void MapView::disableBarControl() {
    barControl_ = false;
    sliderTouches_.removeAll();
    lastSliderPoint_.reset();
    stage().releaseFocus(*bars_->bottomSlider);
    stage().releaseFocus(*bars_->sideSlider);
}

void MapView::listenToSliders() {
    // Removing the old listeners first keeps a repeated call from making each drag count twice.
    sliderTouches_.removeAll();
    sliderTouches_.add(bars_->bottomSlider->touch.listen(*this, &MapView::bottomSliderControl));
    sliderTouches_.add(bars_->sideSlider->touch.listen(*this, &MapView::sideSliderControl));
}

bool MapView::sideSliderControl(const TouchEvent& event) {
    return dragSlider(*bars_->sideSlider, &Vec2::y, event);
}

bool MapView::bottomSliderControl(const TouchEvent& event) {
    return dragSlider(*bars_->bottomSlider, &Vec2::x, event);
}

bool MapView::dragSlider(Node& slider, double Vec2::*axis, const TouchEvent& event) {
    if (event.isOver()) {
        lastSliderPoint_.reset();
        stage().releaseFocus(slider);
        return true;
    }
    const Vec2 point = event.position();
    // The first event has no previous point and counts as no movement.
    const Vec2 last = std::exchange(lastSliderPoint_, point).value_or(point);
    if (event.phase == TouchPhase::Began) {
        stage().setFocus(slider);
    } else {
        Vec2 shift;
        // The map moves against the slider and further than it: at a proportion of 0.25, 10 units
        // to the right move the map 40 to the left.
        shift.*axis = (last.*axis - point.*axis) / proportion_.*axis;
        moveGroup(shift);
    }
    return true;
}

void MapView::disableControls() {
    disableMapControl();
    disableBarControl();
}

Listener MapView::startGlide(Vec2 speed, double stopSpeed, std::function<void()> onSlow) {
    auto step = [this, speed, stopSpeed, onSlow = std::move(onSlow),
                 lastTime = std::optional<double>()](const FrameEvent& frame) mutable {
        const auto previous = std::exchange(lastTime, frame.time);
        // The first frame only sets the clock, since there is no elapsed time to move by yet.
        if (!previous) return;
        moveGroup(speed * (frame.time - *previous));
        // Friction counts frames, not time. A speed of 1 first falls below a `stopSpeed` of 0.1
        // after 22 moves.
        speed = speed * friction;
        if (std::abs(speed.x) < stopSpeed && std::abs(speed.y) < stopSpeed) onSlow();
    };
    return eventLoop().enterFrame.listen(*this, std::move(step));
}

void MapView::startFocusMove(Vec2 contentPoint, FocusCallback callback, FocusControls controlsOff) {
    // A start requested by a callback during the second stop below ends here, and its own callback
    // is not called.
    if (isRefusingFocus_) return;
    stopFocusMove(true);
    // Its callback may have started another. That is cut short too, but gets no successor: a tour
    // that always moves on to its next stop would keep us here for ever.
    isRefusingFocus_ = true;
    guarded([this] { stopFocusMove(true); });
    isRefusingFocus_ = false;
    // The callbacks above may have removed the map.
    if (!hasMap()) return;
    // The controls are read only now, because stopping the earlier glide has switched its controls
    // on again; read sooner, they would be recorded as off and stay off. A point 250 right of the
    // centre gives steps of -10.
    focus_ = {.step = (scrollBorders.center() - contentPoint) * (1.0 / kFocusSteps),
              .hadMapControl = mapControl(),
              .hadBarControl = barControl_,
              .controlsOff = controlsOff,
              .callback = std::move(callback),
              .frames = eventLoop().enterFrame.listen(*this, &MapView::focusMove)};
    if (controlsOff == FocusControls::OffAtStart) disableControls();
}

void MapView::focusMove() {
    if (focus_->controlsOff == FocusControls::OffAtEachStep) disableControls();
    // Counted before the move, since the move may leave `focus_` empty.
    --focus_->stepsLeft;
    moveGroup(focus_->step);
    // A movement callback may have ended or replaced the glide.
    if (focus_ && focus_->stepsLeft == 0) stopFocusMove();
}

void MapView::abandonFocusMove() {
    // Unlike `stopFocusMove`, this does not call the callback.
    auto glide = std::exchange(focus_, std::nullopt);
    if (glide) glide->frames.remove();
}

void MapView::stopFocusMove(bool cancelled) {
    // Emptied first, so that the callback can start a new glide without this call wiping it out.
    // The controls come back before the callback for the same reason: a glide started there must
    // record them as on.
    auto glide = std::exchange(focus_, std::nullopt);
    if (!glide) return;
    glide->frames.remove();
    if (glide->hadMapControl) enableMapControl();
    if (glide->hadBarControl) enableBarControl();
    if (glide->callback) glide->callback({.cancelled = cancelled});
}

}  // namespace kw
