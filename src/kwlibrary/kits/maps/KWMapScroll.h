#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "kwlibrary/core/KWPausableTimer.h"
#include "kwlibrary/kits/maps/MapView.h"
#include "platform/scene/Transition.h"

namespace kw {

struct ZoomLimits {
    std::optional<double> max;  ///< Wins over every other limit.
    std::optional<double> min;
    /// Lets the whole map come into view. Otherwise the map always covers the view.
    bool limitByLargerSide = false;
};

struct MapScrollParams {
    Bounds borders;
    /// Absent: `KWMapScroll::defaultBarParams`, which are not the defaults of the struct.
    std::optional<BarParams> customBarParams;
    std::optional<MaskParams> maskParams;
    /// Required. A number is the largest scale.
    std::optional<std::variant<double, ZoomLimits>> zoomParams;
    /// Lets a touch reach the things on the map while its moves still drag the map, and a second
    /// finger still starts a pinch.
    bool useOverlay = false;
};

/// A map that one finger drags and flicks, and two pinch. Any number may be on the screen.
class KWMapScroll : public MapView {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWMapScroll";

    /// Makes a group that already holds its content scroll. From then on its position is the centre
    /// of that content. The view can be had again as `map.component<KWMapScroll>()`.
    static Ref<KWMapScroll> addMapScrolling(Group& map, const MapScrollParams& params);
    /// Thin, light grey and fading.
    static BarParams defaultBarParams();

    /// For `addMapScrolling`.
    KWMapScroll(Group& map, const MapScrollParams& params, const ZoomLimits& limits);

    ZoomLimits zoomLimits;
    bool fadeEnabled;
    /// Whether the tracks belong on the screen. Unless this is set, `hideBars` hides them for good.
    bool shouldShowTracks = false;

    /// Switches pinching on or off.
    void canZoom(bool enabled) { zoomEnabled_ = enabled; }
    bool zoomEnabled() const { return zoomEnabled_; }
    /// The least factor by which a zoom can multiply the present scale, `zoomLimits` aside.
    double getMaxZoomOut() const;

    void hideBars();
    void showBars();
    bool barsVisible() const { return barsVisible_; }

    /// Null without `useOverlay`.
    Node* overlay() const { return overlay_.get(); }
    /// The touches that the overlay counts as down.
    int overlayTouches() const { return overlayTouches_; }
    /// Forgets every touch and releases the focus.
    void resetMapScrollTouches() { forgetTouches(); }

    /// Glides until a point in the map's own coordinates is in the centre of the view, as far as
    /// the borders allow. The controls are off meanwhile. `callback` is called once, unless the map
    /// is removed first.
    void focusOnPoint(double x, double y, FocusCallback callback = {});
    void focusOnItem(const Node& item, FocusCallback callback = {});

private:
    bool touchMap(const TouchEvent& event) override;
    void moveGroup(Vec2 shift) override;
    Vec2 zoomedScale(double scale) const override;
    void slidersDidMove() override;
    void slidersWereReplaced() override;
    void forgetTouches() override;
    void forgetLiftedTouches() override;

    void liftFinger(const TouchEvent& event);
    void startMovementWithSpeed(Vec2 speed);
    void stopMovementWithSpeed() { glide_.remove(); }

    void resetFade();
    void unfadeBars();
    void fadeBars();

    void addOverlay();
    bool touchOverlay(const TouchEvent& event);
    void passToHitArea(const TouchEvent& event);
    void handOverFirstTouch();
    void countOverlayTouch(const TouchEvent& event);
    void dropOverlayTouch(TouchId id);
    bool outOfBoundsTouch(const TouchEvent& event);

    bool zoomEnabled_ = true;
    bool barsVisible_ = true;
    Listener glide_;

    Transition fadeTransition_;
    /// Kept after it ends, until the bars next fade out.
    std::optional<Transition> unfadeTransition_;
    Timer fadeTimer_;

    Weak<Node> overlay_;
    int overlayTouches_ = 0;
    std::optional<TouchEvent> firstTouch_;
};

}  // namespace kw
