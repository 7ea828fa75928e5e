#pragma once

#include <optional>

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"

namespace kw {

/// A position that the player steers, so that a game can take tilt and touch alike. A new control
/// is inactive.
class SteeringControl : public virtual Object {
public:
    /// Puts the position back to where it is before any input.
    virtual void initialize() = 0;
    /// Takes the way in which the device is held now for neutral.
    virtual void calibrate() = 0;
    virtual void activate() = 0;
    virtual void deactivate() = 0;

    /// In content units. Absent while the control has no position to give.
    std::optional<double> x() const {
        return position_ ? std::optional(position_->x) : std::nullopt;
    }
    std::optional<double> y() const {
        return position_ ? std::optional(position_->y) : std::nullopt;
    }

protected:
    void steerTo(std::optional<Vec2> position) { position_ = position; }

private:
    std::optional<Vec2> position_;
};

}  // namespace kw
