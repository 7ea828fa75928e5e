#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/kits/input/SteeringControl.h"
#include "platform/input/Input.h"
#include "platform/system/EventChannel.h"

namespace kw {

/// Sent through `globalEvents` for every reading. Its x and y values lie along the screen's axes,
/// the gravity clamped; the others are as the platform gave them.
struct AccelerometerControlEvent : AccelerometerEvent {
    static constexpr std::string_view name = "accelerometerControl";

    double x = 0, y = 0;
    /// The sums of all instant values so far.
    double xGravityTotal = 0, yGravityTotal = 0;
};

struct AccelerometerControlParams {
    /// The range of the position.
    double xMin = screenLeft(), xMax = screenRight();
    double yMin = screenTop(), yMax = screenBottom();
    /// Factors on the readings.
    double xAcceleration = 1, yAcceleration = 1;
    /// The tilt is clamped to these, and then scaled: -1 to 1 spans the range.
    double xGravityMin = -0.5, xGravityMax = 0.5;
    double yGravityMin = -0.5, yGravityMax = 0.5;
    double xGravityScale = 2, yGravityScale = 2;
    /// Added to the readings, until the first calibration replaces them.
    double xGravityOffset = 0, yGravityOffset = 0;
    double xInstantOffset = 0, yInstantOffset = 0;
    /// Readings a second. There is one rate for the whole program.
    double frequency = 10;
    /// The first stands in when the device starts out in none of them.
    std::vector<Orientation> suportedOrientations = {Orientation::Portrait,
                                                     Orientation::PortraitUpsideDown};
};

/// A reading along the screen's horizontal and vertical.
struct Tilt {
    double xGravity = 0, yGravity = 0;
    double xInstant = 0, yInstant = 0;
};

/// Turns the tilt of the device into a position within a rectangle. Level is its centre.
class KWAccelerometerControl : public SteeringControl {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWAccelerometerControl";

    enum class Axis { X, Y };
    /// Which of the device's axes feeds each of the screen's, and with which sign.
    struct Axes {
        Axis horizontalAxis = Axis::X, verticalAxis = Axis::Y;
        int xOrientation = 1, yOrientation = 1;
    };

    using Def = AccelerometerControlParams;
    /// Throws when no orientation is supported.
    explicit KWAccelerometerControl(const Def& def = {});

    /// Read at every reading. Calibrating writes the four offsets.
    AccelerometerControlParams params;

    void initialize() final;
    void calibrate() final;
    void activate() final;
    void deactivate() final;

    /// Ignores one that is not supported, and a device that lies flat.
    void setOrientation(Orientation orientation);
    /// The reading with its offsets, factors and signs, not clamped. It is kept for `calibrate`.
    Tilt getGravityForEvent(const AccelerometerEvent& reading);

    // The listeners of an active control.
    void onAccelerate(const AccelerometerEvent& reading);
    void onChangeOrientation(Orientation orientation) { setOrientation(orientation); }

    const Axes& axes() const { return axes_; }
    /// The last reading before offsets, factors and signs.
    const std::optional<Tilt>& accelerometer() const { return accelerometer_; }
    /// The last values reported.
    const Tilt& tilt() const { return tilt_; }
    double xGravityTotal() const { return gravityTotal_.x; }
    double yGravityTotal() const { return gravityTotal_.y; }

private:
    bool supports(Orientation orientation) const;

    Axes axes_;
    std::optional<Tilt> accelerometer_;
    Tilt tilt_;
    Vec2 gravityTotal_;
    Listeners sensors_;
};

}  // namespace kw
