#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "kwlibrary/core/KWRequire.h"
#include "kwlibrary/kits/maps/MapView.h"

namespace kw {

/// The shift that is asked for, before the borders have their say.
struct MovingParams {
    double deltaX = 0;
    double deltaY = 0;
};

/// Each is optional, and answers whether what it is told of may go ahead.
struct MovementCallbacks {
    /// A glide is about to start.
    std::function<bool()> onStartMoving;
    /// The map is about to be dragged or to glide. Zooms are not asked about.
    std::function<bool(const MovingParams&)> onMoving;
    /// The glide is to stop: it has slowed down, or a finger has landed or moved. Also asked when
    /// nothing glides.
    std::function<bool()> onStopMoving;
};

struct BigMapScrollParams {
    Bounds borders;
    BarParams barParams;
    std::optional<MaskParams> maskParams;
    std::optional<double> maxZoomIn;  ///< The largest scale.
    MovementCallbacks callbacks;
};

/// The state that all views of `KWBigMapScroll` share.
class BigMaps : public Service<BigMaps> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWBigMapScroll";

private:
    friend class KWBigMapScroll;

    MovementCallbacks callbacks_;
    MovingParams lastMove_;
    bool zoomEnabled_ = true;
    Listener glide_;
};

/// A scrolling map whose every movement the game can watch and veto. It is meant for one map at a
/// time: the callbacks, the zoom switch and the glide are shared, and the newest view's count.
///
/// The map's own `touch` listeners hear every touch on the view before it is handled.
class KWBigMapScroll : public MapView {
public:
    /// Makes a group that already holds its content scroll. The view can be had again as
    /// `map.component<KWBigMapScroll>()`.
    static Ref<KWBigMapScroll> addMapScrolling(Group& map, const BigMapScrollParams& params);

    /// For `addMapScrolling`.
    KWBigMapScroll(Group& map, const BigMapScrollParams& params);

    /// Switches pinching on or off, for every view.
    void canZoom(bool enabled) { shared_.zoomEnabled_ = enabled; }

    void hideBars() { setBarsVisible(false); }
    void showBars() { setBarsVisible(true); }

    /// Glides until a point of the screen is in the centre of the view, as far as the borders
    /// allow. The controls are off meanwhile.
    void focusOnPoint(double x, double y) {
        startFocusMove({x, y}, {}, FocusControls::OffAtEachStep);
    }
    void focusOnItem(const Node& item);

    /// Centres a point at once, measured from the top-left corner of a map whose origin is its
    /// centre, in a view at the screen's top-left corner. Gives the point as clamped to the map.
    /// The sliders and the offsets stay as they are.
    Vec2 setNewCenterPoint(Vec2 point);
    /// Puts `object` on the map, centred on `point` but within the map's edges, and then moves it
    /// by `offset`.
    void insertObjectAt(const Ref<Node>& object, Vec2 point, Vec2 offset = {});

    /// Removes the hit area and ends the glides. The map and the indicators stay, and so do the
    /// controls that a focus glide had switched off.
    void cleanMapScrolling();

private:
    bool touchMap(const TouchEvent& event) override;
    void moveGroup(Vec2 shift) override;
    Vec2 zoomedScale(double scale) const override;

    void setBarsVisible(bool isShown);
    Size wholeMapSize() const;
    void startMovementWithSpeed(Vec2 speed);
    void stopMovementWithSpeed();

    BigMaps& shared_;
    const std::optional<double> maxZoomIn_;
};

}  // namespace kw
