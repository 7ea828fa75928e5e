/*
 * Turns each sensor reading into a position in a rectangle. A reading is mapped to the screen's
 * axes, corrected by offsets and factors, clamped and scaled; the result goes to `steerTo` and
 * then out as a global event. `getGravityForEvent` also keeps the uncorrected reading, from which
 * `calibrate` derives new offsets. Readings arrive only between `activate` and `deactivate`, but
 * the sensor rate is already set on construction.
 */
#include "kwlibrary/kits/input/KWAccelerometerControl.h"

#include <algorithm>

#include "kwlibrary/core/Diagnostics.h"

namespace kw {
namespace {

using Axis = KWAccelerometerControl::Axis;

std::optional<KWAccelerometerControl::Axes> axesFor(Orientation orientation) {
    switch (orientation) {
        case Orientation::Portrait: return {{Axis::X, Axis::Y, 1, 1}};
        case Orientation::PortraitUpsideDown: return {{Axis::X, Axis::Y, -1, -1}};
        case Orientation::LandscapeLeft: return {{Axis::Y, Axis::X, 1, 1}};
        case Orientation::LandscapeRight: return {{Axis::Y, Axis::X, -1, -1}};
        // Any other orientation says nothing about which way the screen is turned, so it yields no
        // axes.
        default: return std::nullopt;
    }
}

/// Unlike `std::clamp`, safe with bounds that a caller has crossed.
double heldBetween(double value, double low, double high) {
    return std::min(high, std::max(low, value));
}

/// -1 is the low end of the range and 1 the high one.
double placeInRange(double deflection, double low, double high) {
    // In a range from 0 to 320, a deflection of 0 gives 160, 0.5 gives 240 and 1 gives 320.
    return heldBetween((high + low + deflection * (high - low)) / 2, low, high);
}

}  // namespace

KWAccelerometerControl::KWAccelerometerControl(const Def& def) : params(def) {
    checkIn(!params.suportedOrientations.empty(), "GameControl", "addAccelerometerControl",
            "Suported orientations is empty!");
    const Orientation present = input().orientation();
    setOrientation(supports(present) ? present : params.suportedOrientations.front());
    initialize();
    // Writes to the shared input, so the control made last sets the rate for all. Changing
    // `params.frequency` later does not reach it from here.
    input().accelerometerRate = params.frequency;
}

void KWAccelerometerControl::initialize() {
    steerTo(Bounds{params.xMin, params.yMin, params.xMax, params.yMax}.center());
}

void KWAccelerometerControl::calibrate() {
    // The negated raw values make the present tilt come out as 0, the centre of the range. Before
    // any reading the offsets all become 0, which also discards those given in the parameters.
    const Tilt level = accelerometer_.value_or(Tilt{});
    params.xGravityOffset = -level.xGravity;
    params.yGravityOffset = -level.yGravity;
    params.xInstantOffset = -level.xInstant;
    params.yInstantOffset = -level.yInstant;
}

void KWAccelerometerControl::activate() {
    // Activating twice would otherwise handle each reading twice.
    deactivate();
    sensors_.add(input().accelerometer.listen(*this, &KWAccelerometerControl::onAccelerate));
    sensors_.add(
        input().orientationChanged.listen(*this, &KWAccelerometerControl::onChangeOrientation));
}

void KWAccelerometerControl::deactivate() {
    sensors_.removeAll();
}

void KWAccelerometerControl::setOrientation(Orientation orientation) {
    // An orientation without axes leaves the present ones in force, even if it is listed as
    // supported.
    if (supports(orientation)) axes_ = axesFor(orientation).value_or(axes_);
}

Tilt KWAccelerometerControl::getGravityForEvent(const AccelerometerEvent& reading) {
    const auto gravity = [&](Axis axis) {
        return axis == Axis::X ? reading.xGravity : reading.yGravity;
    };
    const auto instant = [&](Axis axis) {
        return axis == Axis::X ? reading.xInstant : reading.yInstant;
    };
    const Tilt raw = {gravity(axes_.horizontalAxis), gravity(axes_.verticalAxis),
                      instant(axes_.horizontalAxis), instant(axes_.verticalAxis)};
    // Kept before the offsets are added; otherwise a second calibration would build on the first.
    accelerometer_ = raw;

    const double xFactor = axes_.xOrientation * params.xAcceleration;
    // The device's y points up and the screen's down.
    const double yFactor = -axes_.yOrientation * params.yAcceleration;
    // The offset is added before the factor: a raw 0.3 with an offset of -0.1 and a factor of 2
    // gives 0.4. Offsets are thus in raw units and belong to the axes in use when they were taken.
    return {xFactor * (raw.xGravity + params.xGravityOffset),
            yFactor * (raw.yGravity + params.yGravityOffset),
            xFactor * (raw.xInstant + params.xInstantOffset),
            yFactor * (raw.yInstant + params.yInstantOffset)};
}

void KWAccelerometerControl::onAccelerate(const AccelerometerEvent& reading) {
    tilt_ = getGravityForEvent(reading);
    tilt_.xGravity = heldBetween(tilt_.xGravity, params.xGravityMin, params.xGravityMax);
    tilt_.yGravity = heldBetween(tilt_.yGravity, params.yGravityMin, params.yGravityMax);
    // Sums the instant values, which are not clamped. Neither calibrating nor activating again
    // resets the sums.
    gravityTotal_ = gravityTotal_ + Vec2{tilt_.xInstant, tilt_.yInstant};
    const Vec2 position = {
        placeInRange(params.xGravityScale * tilt_.xGravity, params.xMin, params.xMax),
        placeInRange(params.yGravityScale * tilt_.yGravity, params.yMin, params.yMax)};
    steerTo(position);

    // Starting from a copy keeps the reading's other fields as they came.
    AccelerometerEvent onScreen = reading;
    onScreen.xGravity = tilt_.xGravity;
    onScreen.yGravity = tilt_.yGravity;
    onScreen.xInstant = tilt_.xInstant;
    onScreen.yInstant = tilt_.yInstant;
    dispatchGlobal<AccelerometerControlEvent>(
        {onScreen, position.x, position.y, gravityTotal_.x, gravityTotal_.y});
}

bool KWAccelerometerControl::supports(Orientation orientation) const {
    const auto& supported = params.suportedOrientations;
    return std::find(supported.begin(), supported.end(), orientation) != supported.end();
}

}  // namespace kw
