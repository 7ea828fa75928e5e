/*
 * Drags, zooms and glides a map behind a fixed window, the scrollBorders. Each touch goes first to
 * the map's own listeners and then becomes a drag, a zoom or, after a flick, a glide. The
 * callbacks, the last move and the running glide live in state shared through BigMaps, so a new
 * view replaces the callbacks of the one before. By returning false a callback refuses a drag
 * step, or the start or stop of a glide.
 */
#include "kwlibrary/kits/maps/KWBigMapScroll.h"

#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/kits/maps/KWGroupManager.h"

namespace kw {

namespace {

constexpr double kGlideStopSpeed = 0.01;  // Units a millisecond.

/// Takes a copy of the callback, which may set up another view and so replace itself.
template <class Callback, class... Args>
bool allows(Callback callback, Args... args) {
    return !callback || callback(args...);
}

/// Keeps the middle of something of half-size `half` within a length. Its start comes first.
double keptWithin(double middle, double half, double length) {
    // In a length of 1000 with a half of 160, a middle of 100 becomes 160 and one of 950 becomes
    // 840.
    return middle < half ? half : std::min(middle, length - half);
}

/// Where the middle of an object goes along one axis of a map, which starts at `screenEdge`.
double placedWithin(double wanted, double half, double mapLength, double screenEdge) {
    // For a map of 1000 that starts at 0 and a half of 50, a wanted 980 becomes 950, 20 becomes
    // 50, and 500 stays.
    if (mapLength < screenEdge + wanted + half) return screenEdge + mapLength - half;
    return screenEdge + (wanted - half < screenEdge ? half : wanted);
}

}  // namespace

Ref<KWBigMapScroll> KWBigMapScroll::addMapScrolling(Group& map, const BigMapScrollParams& params) {
    auto view = make<KWBigMapScroll>(map, params);
    map.addComponent(view);
    return view;
}

KWBigMapScroll::KWBigMapScroll(Group& map, const BigMapScrollParams& params)
    : MapView(map, params.borders, params.barParams, params.maskParams),
      shared_(BigMaps::shared()),
      maxZoomIn_(params.maxZoomIn) {
    shared_.callbacks_ = params.callbacks;
    shared_.lastMove_ = {};
    enableBarControl();
}

void KWBigMapScroll::setBarsVisible(bool isShown) {
    barGroup().setTracksVisible(isShown);
    barGroup().setSlidersVisible(isShown);
    barGroup().setArrowsVisible(isShown);
}

void KWBigMapScroll::focusOnItem(const Node& item) {
    if (hasMap()) {
        // The position is read in the map's own coordinates, so the item is expected to be a
        // direct child of the map.
        startFocusMove(map().localToContent(item.position()), {}, FocusControls::OffAtEachStep);
    }
}

Vec2 KWBigMapScroll::setNewCenterPoint(Vec2 point) {
    if (!hasMap()) return point;
    const Bounds shown = map().contentBounds();
    const Vec2 half = {scrollBorders.width() / 2, scrollBorders.height() / 2};
    point = {keptWithin(point.x, half.x, shown.width()),
             keptWithin(point.y, half.y, shown.height())};
    // The point counts from the map's top left corner, and the map is placed by its middle. With a
    // width of 1000, a half of 160, a left edge of 0 and a point of 300, x becomes 360: the map
    // then starts at -140 and the point lies at 160.
    map().setPosition(shown.width() / 2 + screenLeft() + half.x - point.x,
                      shown.height() / 2 + screenTop() + half.y - point.y);
    // Only so that the game can catch up: the map has moved whatever it answers.
    allows(shared_.callbacks_.onMoving, shared_.lastMove_);
    return point;
}

void KWBigMapScroll::insertObjectAt(const Ref<Node>& object, Vec2 point, Vec2 offset) {
    if (!hasMap()) return object->removeSelf();
    const Size size = wholeMapSize();
    object->setAnchor(ReferencePoint::Center);
    map().insert(object);
    const Bounds box = object->contentBounds();
    // The offset is added after the clamping, so it can push the object past the map's edge.
    object->setPosition(
        placedWithin(point.x, box.width() / 2, size.width, screenLeft()) + offset.x,
        placedWithin(point.y, box.height() / 2, size.height, screenTop()) + offset.y);
}

Size KWBigMapScroll::wholeMapSize() const {
    if (const auto* manager = dynamic_cast<const KWGroupManager*>(&map())) {
        return {manager->getWidth(), manager->getHeight()};
    }
    return {map().contentWidth(), map().contentHeight()};
}

void KWBigMapScroll::cleanMapScrolling() {
    abandonFocusMove();
    // Removed directly, since stopMovementWithSpeed would ask onStopMoving, which may refuse.
    shared_.glide_.remove();
    disableMapControl();
    hitArea().removeSelf();
}

bool KWBigMapScroll::touchMap(const TouchEvent& event) {
    if (hasMap()) map().touch.emit(event);
    // Those listeners may have switched the view off, or removed it.
    if (!mapControl()) return false;

    if (event.isOver()) {
        if (const auto flick = endTouch(event)) startMovementWithSpeed(flick->speed);
    } else if (event.phase == TouchPhase::Began) {
        beginTouch(event);
        stopMovementWithSpeed();
    } else if (!fingers().isPinching()) {
        stopMovementWithSpeed();
        dragMap(event);
    } else if (shared_.zoomEnabled_) {
        zoomControl(event);
    }
    return false;
}

void KWBigMapScroll::moveGroup(Vec2 shift) {
    // Stored before the callback is asked, so even a refused move is the one that
    // setNewCenterPoint passes on later. The map is checked after the call, which may have removed
    // it.
    shared_.lastMove_ = {shift.x, shift.y};
    if (!allows(shared_.callbacks_.onMoving, shared_.lastMove_) || !hasMap()) return;
    const Bounds shown = map().contentBounds();
    const Bounds& view = scrollBorders;
    // The last two arguments are how far the map reaches beyond the window on either side: 100 and
    // 580 for a window from 0 to 320 and a map from -100 to 900.
    shiftMap({snapToBorder(shift.x, view.xMin - shown.xMin, shown.xMax - view.xMax),
              snapToBorder(shift.y, view.yMin - shown.yMin, shown.yMax - view.yMax)});
}

Vec2 KWBigMapScroll::zoomedScale(double scale) const {
    const Vec2 present = {map().xScale, map().yScale};
    if (scale <= 1) {
        const Vec2 share = shareInView();
        // One factor serves both axes, which keeps the proportions. A scale of 0.5 with shares of
        // 0.4 and 0.8 shrinks the map to 0.8 of its present size.
        return present * std::max({scale, share.x, share.y});
    }
    // Judged by the x scale alone. With a limit of 2, a present scale of 1.5 enlarged by 1.5 would
    // be 2.25, so both axes get 2.
    if (maxZoomIn_ && present.x * scale >= *maxZoomIn_) return {*maxZoomIn_, *maxZoomIn_};
    return present * scale;
}

void KWBigMapScroll::startMovementWithSpeed(Vec2 speed) {
    if (!allows(shared_.callbacks_.onStartMoving)) return;
    // An earlier glide goes first, so that two never move the map at once.
    shared_.glide_.remove();
    shared_.glide_ = startGlide(speed, kGlideStopSpeed, [this] { stopMovementWithSpeed(); });
}

void KWBigMapScroll::stopMovementWithSpeed() {
    // Asked at each call, even when nothing glides, and therefore at every step of a drag. If the
    // callback refuses, a running glide goes on.
    if (allows(shared_.callbacks_.onStopMoving)) shared_.glide_.remove();
}

}  // namespace kw
