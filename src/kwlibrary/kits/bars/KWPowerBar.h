#pragma once

#include <optional>
#include <string_view>

#include "kwlibrary/kits/bars/AnimatedGroup.h"
#include "platform/system/EventChannel.h"

namespace kw {

class KWPowerBar;

/// Sent through `globalEvents`, by an idle bar too.
struct PowerBarEvent {
    static constexpr std::string_view name = "powerBar";
    enum class Phase { Start, Pause, Resume, Stop };

    Phase phase = Phase::Start;
    KWPowerBar* target = nullptr;
    double value = 0;
};

struct PowerBarParams {
    ImageSpec backgroundImage, markerImage;
    /// The track spans the background. These move its ends: inward along a positive orientation,
    /// outward along a negative one.
    double markerInsetLeft = 0, markerInsetTop = 0, markerInsetRight = 0, markerInsetBottom = 0;
    double speed = 0.25;  ///< Content units in a millisecond.
    /// The legs of a full run.
    int animationTimes = 10;
    /// The direction from 0 to 100.
    Vec2 orientation = {0, 1};
};

/// A power meter: a marker runs to and fro along a track, on which it reads from 0 to 100.
class KWPowerBar : public AnimatedGroup {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWPowerBar";

    using Def = PowerBarParams;
    /// Throws when a picture is missing or the speed is not above 0.
    explicit KWPowerBar(const Def& params);

    double speed;
    int animationTimes;

    /// Runs from where the marker is, towards 100 first, beside any run that is under way. With
    /// `finalCount` legs to go it stops early, after moving to `finalValue` if there is one.
    void start(std::optional<int> finalCount = {}, std::optional<double> finalValue = {});
    /// Makes `animationCount` legs, then settles on `value` and stops.
    void startWithValue(double value, int animationCount = 0);
    void stop() override;
    void pause() override;
    void resume() override;

    /// These two place the marker at once, without an event.
    void reset() { setValue(0); }
    void setValue(double value) { marker_->setPosition(getMarkerPositionForValue(value)); }
    /// Goes by the marker's distance from the far end, so it holds only on the track. 0 on a track
    /// without length.
    double getValue() const;
    Vec2 getMarkerPositionForValue(double value) const;
    /// Moves the marker at the bar's speed.
    void animateMarker(double toX, double toY, Completion onComplete = {});

    Node& marker() const { return *marker_; }
    const Travel& track() const { return track_; }

private:
    struct Run {
        int legsLeft = 0;
        std::optional<int> finalCount;
        std::optional<double> finalValue;
        bool isGoingForth = true;
    };

    void runLeg(Run run);
    void announce(PowerBarEvent::Phase phase);

    Ref<Node> marker_;
    Travel track_;
};

}  // namespace kw
