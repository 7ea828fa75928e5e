#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/time/EventLoop.h"

namespace kw {

/// The motion sensor of a tablet or a convertible, as the kernel offers it. It is not even looked
/// for until somebody listens to `input().accelerometer`, and read only while somebody does.
class Accelerometer : public virtual Object {
public:
    explicit Accelerometer(std::string devicesFolder = "/sys/bus/iio/devices");

    /// Starts the readings if they are wanted. Call it after every turn.
    void followDemand();

private:
    using Axes = std::array<double, 3>;

    void report();
    /// In units of gravity, along the axes of the unrotated device.
    std::optional<Axes> read() const;

    std::string devicesFolder_;
    /// Absent before the search; empty when it found nothing.
    std::optional<std::string> sensorFolder_;
    std::optional<Axes> gravity_;
    double lastReadingTime_ = 0;
    Alarm nextReading_;
};

}  // namespace kw
