/*
 * Turns touches into drags, glides and pinches of a map, and fades its indicators in and out.
 * Events arrive at touchMap from the hit area or, with an overlay, through passToHitArea; a quick
 * lift starts a glide, which the next touch stops. Shifts are limited in moveGroup and scales in
 * zoomedScale. The overlay keeps a touch count of its own beside the fingers of the base class, so
 * code that ends or forgets a touch has to update both.
 */
#include "kwlibrary/kits/maps/KWMapScroll.h"

#include "kwlibrary/core/KWTimer.h"
#include "kwlibrary/kits/input/TouchArea.h"
#include "platform/scene/Stage.h"
#include "platform/system/Device.h"

namespace kw {

namespace {

// Milliseconds.
constexpr double kFlickWindow = 250;
constexpr double kFadeInTime = 150;
constexpr double kIdleTime = 500;
constexpr double kFadeOutTime = 500;

constexpr double kGlideStopSpeed = 0.25;  // Units a millisecond.
constexpr double kOverlayEdgeMargin = 5;

/// Snaps a shift along one axis to the border, but never widens a gap: a map that shows one on both
/// sides stays where it is. The rooms are those of `snapToBorder`.
double snapWithoutWideningGap(double shift, double lowRoom, double highRoom) {
    const double snapped = snapToBorder(shift, lowRoom, highRoom);
    // A negative room is a gap. With a view from 0 to 320 and a map from 20 to 300 both rooms are
    // -20, so neither direction is allowed; with a map from 20 to 400 only a positive shift is
    // refused.
    const bool widensGap = (lowRoom < 0 && snapped > 0) || (highRoom < 0 && snapped < 0);
    return widensGap ? 0 : snapped;
}

// A point outside the area has a negative distance to some side, so it counts as near the edge
// too.
bool isNearEdge(const Bounds& area, Vec2 point) {
    return std::min({point.x - area.xMin, area.xMax - point.x, point.y - area.yMin,
                     area.yMax - point.y}) <= kOverlayEdgeMargin;
}

}  // namespace

Ref<KWMapScroll> KWMapScroll::addMapScrolling(Group& map, const MapScrollParams& params) {
    check(params.zoomParams.has_value(), "A scrolling map needs zoomParams");
    // A plain number becomes limits with only a maximum; otherwise the variant holds the full
    // limits.
    const auto* max = std::get_if<double>(&*params.zoomParams);
    auto view = make<KWMapScroll>(
        map, params, max ? ZoomLimits{.max = *max} : std::get<ZoomLimits>(*params.zoomParams));
    map.addComponent(view);
    return view;
}

BarParams KWMapScroll::defaultBarParams() {
    return {.width = 5, .customSliderRGB = {175, 175, 175}, .fade = true};
}

KWMapScroll::KWMapScroll(Group& map, const MapScrollParams& params, const ZoomLimits& limits)
    : MapView(map, params.borders, params.customBarParams.value_or(defaultBarParams()),
              params.maskParams),
      zoomLimits(limits) {
    const BarParams bars = params.customBarParams.value_or(defaultBarParams());
    fadeEnabled = bars.fade;
    barGroup().bottomBar->isVisible = bars.bottomBarBG.has_value();
    barGroup().sideBar->isVisible = bars.sideBarBG.has_value();
    if (params.useOverlay) addOverlay();
    map.setAnchor(ReferencePoint::Center);
    map.anchorChildren = true;
}

double KWMapScroll::getMaxZoomOut() const {
    if (!hasMap()) return 1;
    const Vec2 share = shareInView();
    // With shares of 0.5 and 0.8, a factor of 0.8 still covers the view on both axes, while 0.5
    // lets the longer side fit in as well.
    return zoomLimits.limitByLargerSide ? std::min(share.x, share.y) : std::max(share.x, share.y);
}

Vec2 KWMapScroll::zoomedScale(double scale) const {
    const double factor = std::max(scale, getMaxZoomOut());
    const auto limited = [this](double wanted) {
        // The maximum is applied last, which is why it wins: a floor of 0.8 with a maximum of 0.6
        // gives 0.6. A limit that is absent falls back to the value itself and changes nothing.
        const double raised = std::max(wanted, zoomLimits.min.value_or(wanted));
        return std::min(raised, zoomLimits.max.value_or(raised));
    };
    return {limited(map().xScale * factor), limited(map().yScale * factor)};
}

void KWMapScroll::moveGroup(Vec2 shift) {
    if (!hasMap()) return;
    const Bounds shown = map().contentBounds();
    const Bounds& view = scrollBorders;
    // The rooms are how far the map reaches past the view on each side: a map from -100 to 500 in
    // a view from 0 to 320 has 100 and 180.
    shiftMap({snapWithoutWideningGap(shift.x, view.xMin - shown.xMin, shown.xMax - view.xMax),
              snapWithoutWideningGap(shift.y, view.yMin - shown.yMin, shown.yMax - view.yMax)});
}

void KWMapScroll::focusOnPoint(double x, double y, FocusCallback callback) {
    // Without a map no glide starts, and the callback is not called.
    if (!hasMap()) return;
    startFocusMove(map().localToContent({x, y}), std::move(callback), FocusControls::OffAtStart);
}

void KWMapScroll::focusOnItem(const Node& item, FocusCallback callback) {
    // The item's position is read as a point in the map's own coordinates, so the item has to be a
    // direct child of the map.
    focusOnPoint(item.x, item.y, std::move(callback));
}

// Fingers

bool KWMapScroll::touchMap(const TouchEvent& event) {
    // The order of the cases matters. Moves during a pinch are caught before those of a single
    // finger, so with zooming switched off a pinch does not turn into a drag.
    if (event.isOver()) {
        liftFinger(event);
    } else if (event.phase == TouchPhase::Moved && fingers().isPinching()) {
        if (zoomEnabled_) zoomControl(event);
    } else if (event.phase == TouchPhase::Moved && fingers().touches().contains(event.id)) {
        stopMovementWithSpeed();
        dragMap(event);
    } else {
        // A begin, or a finger that has slid in from elsewhere.
        stopMovementWithSpeed();
        beginTouch(event);
    }
    return true;
}

void KWMapScroll::liftFinger(const TouchEvent& event) {
    if (!fingers().touches().contains(event.id)) return;
    const auto flick = endTouch(event);
    // A lift after 180 ms can start a glide, but one after 250 ms or more leaves the map where it
    // is.
    if (flick && flick->duration < kFlickWindow) startMovementWithSpeed(flick->speed);
    // The focus kept this event from the overlay.
    dropOverlayTouch(event.id);
}

void KWMapScroll::forgetTouches() {
    MapView::forgetTouches();
    overlayTouches_ = 0;
    firstTouch_.reset();
}

void KWMapScroll::forgetLiftedTouches() {
    MapView::forgetLiftedTouches();
    if (firstTouch_ && !stage().isTouchDown(firstTouch_->id)) dropOverlayTouch(firstTouch_->id);
}

void KWMapScroll::startMovementWithSpeed(Vec2 speed) {
    // The old glide is ended first, so that two do not move the map at once.
    stopMovementWithSpeed();
    glide_ = startGlide(speed, kGlideStopSpeed, [this] { stopMovementWithSpeed(); });
}

// Indicators

void KWMapScroll::hideBars() {
    if (!shouldShowTracks) barGroup().setTracksVisible(false);
    barGroup().setSlidersVisible(false);
    barsVisible_ = false;
}

void KWMapScroll::showBars() {
    if (shouldShowTracks) barGroup().setTracksVisible(true);
    barGroup().setSlidersVisible(true);
    barsVisible_ = true;
}

void KWMapScroll::slidersDidMove() {
    if (fadeEnabled) resetFade();
}

void KWMapScroll::slidersWereReplaced() {
    // New sliders know nothing of an earlier hideBars, so the remembered state is applied to them.
    barGroup().setSlidersVisible(barsVisible_);
}

void KWMapScroll::resetFade() {
    fadeTransition_.cancel();
    fadeTimer_.cancel();
    // The first movement starts the fade-in, and later ones only put off the fade-out. Movements
    // at 0, 100 and 200 ms give one fade-in at 0 and a fade-out at 700.
    if (!unfadeTransition_) unfadeBars();
    fadeTimer_ = delayedCall(*this, kIdleTime, [this] { fadeBars(); });
}

void KWMapScroll::unfadeBars() {
    unfadeTransition_ = transitions().to(barGroup(), {.time = kFadeInTime, .alpha = 1});
}

void KWMapScroll::fadeBars() {
    // Emptying the field lets the next movement fade the bars in again; the cancel keeps two
    // transitions from working on the same alpha.
    if (const auto fadeIn = std::exchange(unfadeTransition_, std::nullopt)) fadeIn->cancel();
    fadeTransition_ = transitions().to(barGroup(), {.time = kFadeOutTime, .alpha = 0});
}

// Overlay

void KWMapScroll::addOverlay() {
    overlay_ = scrollGroup().insert(newTouchArea(scrollBorders));
    overlay_->touch.listen(*this, &KWMapScroll::touchOverlay);
    stage().touch.listen(*overlay_, whileAlive(&KWMapScroll::outOfBoundsTouch));
    // The ends of touches may not arrive once the application is suspended, so all touches are
    // forgotten then.
    device().systemEvent.listen(*this, [this](const SystemEvent& event) {
        if (event.type == SystemEventType::ApplicationSuspend) resetMapScrollTouches();
    });
}

// Gives false while one finger is down, so that the things on the map get the event too, and true
// once a second finger makes it a pinch.
bool KWMapScroll::touchOverlay(const TouchEvent& event) {
    if (event.isOver()) {
        dropOverlayTouch(event.id);
        return false;
    }
    // Something on the map may have kept the first touch to itself, end and all.
    if (firstTouch_ && !stage().isTouchDown(firstTouch_->id)) dropOverlayTouch(firstTouch_->id);

    // The first finger is handed over before the second is passed on, so that touchMap knows both
    // and can pinch.
    if (event.phase == TouchPhase::Began && overlayTouches_ == 1) {
        ++overlayTouches_;
        handOverFirstTouch();
    }
    if (overlayTouches_ >= 2) {
        passToHitArea(event);
        return true;
    }
    if (event.phase == TouchPhase::Began) {
        // This begin is not passed to the map. The finger's first move reaches touchMap as an
        // unknown touch and starts the drag there.
        countOverlayTouch(event);
    } else if (isNearEdge(scrollBorders, event.position())) {
        dropOverlayTouch(event.id);
    } else {
        if (overlayTouches_ == 0) countOverlayTouch(event);
        passToHitArea(event);
    }
    return false;
}

void KWMapScroll::passToHitArea(const TouchEvent& event) {
    if (mapControl()) touchMap(event);
}

/// Takes the first finger of a pinch from whatever on the map it landed on.
void KWMapScroll::handOverFirstTouch() {
    // If the map already follows a finger, because the first one has dragged it, there is nothing
    // to hand over.
    if (!firstTouch_ || !mapControl() || fingers().numTouches() > 0) return;
    stage().releaseFocus(firstTouch_->id);
    touchMap(*firstTouch_);
}

void KWMapScroll::countOverlayTouch(const TouchEvent& event) {
    overlayTouches_ = 1;
    firstTouch_ = event;
}

void KWMapScroll::dropOverlayTouch(TouchId id) {
    // The end of one touch can be reported by the overlay, the stage and liftFinger, so the count
    // is kept from going below zero.
    overlayTouches_ = std::max(overlayTouches_ - 1, 0);
    if (overlayTouches_ == 0 || (firstTouch_ && firstTouch_->id == id)) firstTouch_.reset();
}

bool KWMapScroll::outOfBoundsTouch(const TouchEvent& event) {
    if (event.isOver()) dropOverlayTouch(event.id);
    return false;
}

}  // namespace kw
