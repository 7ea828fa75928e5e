#pragma once

#include <functional>
#include <optional>
#include <string>

#include "kwlibrary/kits/maps/MapBars.h"
#include "kwlibrary/kits/maps/MapFingers.h"

namespace kw {

struct MaskParams {
    std::string maskFile;
    double centerX = 0;
    double centerY = 0;
};

struct FocusResult {
    bool cancelled = false;  ///< The glide was cut short, as by a newer one.
};
using FocusCallback = std::function<void(const FocusResult&)>;

/// Limits a shift of a map along one axis on the side that it moves to. The room is how far the map
/// reaches beyond the view on its low and on its high side; where that is a gap, the map snaps to
/// close it.
double snapToBorder(double shift, double lowRoom, double highRoom);

/// What `KWMapScroll` and `KWBigMapScroll` have in common: a group, the map, that is dragged and
/// pinched within a rectangle of the screen, the view.
///
/// It is a component of the map, which it moves into a frame of its own: a hit area behind the map
/// and the scroll indicators in front. Removing the map removes the frame and ends every movement.
/// The map's parent must be neither moved nor scaled.
class MapView : public Component {
public:
    static constexpr double friction = 0.9;  ///< Multiplies a glide's speed at every frame.
    static constexpr int kFocusSteps = 25;   ///< The frames that a focus glide takes.

    /// The view, in content units.
    const Bounds scrollBorders;
    /// The sums of all shifts of the map, except those by which a zoom keeps its centre.
    double xOffset = 0, yOffset = 0;

    /// The share of the map that is in view, as of the last zoom.
    double xProportion() const { return proportion_.x; }
    double yProportion() const { return proportion_.y; }

    Node& hitArea() const { return *hitArea_; }
    MapBars& barGroup() const { return *bars_; }
    const MapFingers& fingers() const { return fingers_; }

    /// Multiplies the map's scale, within the limits, about the centre of the view.
    void zoom(double scale);

    /// Whether fingers on the view move the map. Switching it off stops the view from answering
    /// and gives the stage's touches back to the rest of the screen: a finger that stays down
    /// meanwhile drags or pinches again once it is back on, wherever it has gone unless something
    /// else has taken it, and one that lifts meanwhile is forgotten then.
    bool mapControl() const { return mapTouches_.isActive(); }
    void enableMapControl();
    void disableMapControl();

    /// Whether the sliders can be dragged.
    bool barControl() const { return barControl_; }
    void enableBarControl();
    void disableBarControl();
    bool sideSliderControl(const TouchEvent& event);
    bool bottomSliderControl(const TouchEvent& event);

    bool isFocusMoving() const { return focus_.has_value(); }
    /// Ends a focus glide at once, and gives back the controls that were on before it.
    void stopFocusMove(bool cancelled = false);

    void detach() override;

protected:
    /// Throws when the map is empty or in no group.
    MapView(Group& map, const Bounds& borders, const BarParams& barParams,
            const std::optional<MaskParams>& maskParams);

    /// Handles a touch on the hit area, and tells whether it stops there.
    virtual bool touchMap(const TouchEvent& event) = 0;
    /// Shifts the map by as much of `shift` as the borders allow.
    virtual void moveGroup(Vec2 shift) = 0;
    /// The scale on each axis that a zoom by `scale` leads to.
    virtual Vec2 zoomedScale(double scale) const = 0;
    virtual void slidersDidMove() {}
    virtual void slidersWereReplaced() {}

    bool hasMap() const { return !isRemoved() && map_; }
    Group& map() const { return *map_; }
    Group& scrollGroup() const { return *scrollGroup_; }
    /// The view's size divided by the map's as it is shown now.
    Vec2 shareInView() const;
    /// Moves the map without regard to the borders, and the sliders with it.
    void shiftMap(Vec2 shift);

    void beginTouch(const TouchEvent& event);
    void dragMap(const TouchEvent& event) { moveGroup(fingers_.drag(event)); }
    void zoomControl(const TouchEvent& event);
    std::optional<MapFingers::Flick> endTouch(const TouchEvent& event);
    virtual void forgetTouches();
    /// Forgets the touches whose end the view did not hear.
    virtual void forgetLiftedTouches();

    /// Moves the map at every frame, ever more slowly, until the listener is removed. `onSlow` is
    /// called at each frame that leaves the speed below `stopSpeed` on both axes.
    [[nodiscard]] Listener startGlide(Vec2 speed, double stopSpeed, std::function<void()> onSlow);
    /// When a focus glide switches the map and bar controls off.
    enum class FocusControls {
        OffAtStart,     ///< Once, as it starts.
        OffAtEachStep,  ///< At each frame, so that a control switched on meanwhile goes off again.
    };
    /// Glides until what now lies at a point of the screen is in the centre of the view. At its end
    /// it switches on again the controls that were on as it started.
    void startFocusMove(Vec2 contentPoint, FocusCallback callback, FocusControls controlsOff);
    /// Ends a focus glide at once, and leaves the controls as the glide left them.
    void abandonFocusMove();

private:
    struct FocusGlide {
        Vec2 step;
        int stepsLeft = kFocusSteps;
        bool hadMapControl = false;
        bool hadBarControl = false;
        FocusControls controlsOff = FocusControls::OffAtStart;
        FocusCallback callback;
        Listener frames;
    };

    void buildFrame(const std::optional<MaskParams>& maskParams);
    void fixPosition();
    void listenToSliders();
    bool dragSlider(Node& slider, double Vec2::*axis, const TouchEvent& event);
    void focusMove();
    void disableControls();

    Weak<Group> map_;
    Weak<Group> scrollGroup_;
    /// The outermost group that the view made: with a mask, the one around the scroll group.
    Weak<Group> frame_;
    // The map's siblings hold nothing of it, so these make no cycle.
    Ref<Node> hitArea_;
    Ref<MapBars> bars_;

    Vec2 proportion_;
    MapFingers fingers_;
    Listener mapTouches_;
    bool barControl_ = false;
    Listeners sliderTouches_;
    std::optional<Vec2> lastSliderPoint_;
    std::optional<FocusGlide> focus_;
    bool isRefusingFocus_ = false;
};

}  // namespace kw
