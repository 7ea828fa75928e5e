#include "platform/desktop/Accelerometer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "platform/base/Format.h"
#include "platform/input/Input.h"

namespace kw {

namespace {

namespace fs = std::filesystem;

constexpr double kMetresPerSecondSquared = 9.80665;
/// Changes that last this many seconds count as gravity, and quicker ones as the player's doing.
constexpr double kGravitySeconds = 0.2;
/// In units of gravity.
constexpr double kShakeStrength = 1.5;
constexpr double kLowestRate = 1;
constexpr double kHighestRate = 100;

std::string findSensor(const std::string& devicesFolder) {
    std::error_code error;
    for (const auto& device : fs::directory_iterator(devicesFolder, error)) {
        if (fs::exists(device.path() / "in_accel_x_raw", error)) return device.path();
    }
    return {};
}

/// A sensor's value is a short line. A stream of the standard library would let its descriptor
/// pass to a program that another thread starts meanwhile.
std::optional<double> numberIn(const std::string& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::array<char, 64> text{};
    const ssize_t length = ::read(descriptor, text.data(), text.size());
    close(descriptor);
    if (length <= 0) return std::nullopt;
    return textToNumber(std::string_view(text.data(), static_cast<std::size_t>(length)));
}

}  // namespace

Accelerometer::Accelerometer(std::string devicesFolder)
    : devicesFolder_(std::move(devicesFolder)) {}

void Accelerometer::followDemand() {
    if (nextReading_.isPending() || input().accelerometer.isEmpty()) return;
    if (!sensorFolder_) sensorFolder_ = findSensor(devicesFolder_);
    if (sensorFolder_->empty()) return;

    lastReadingTime_ = eventLoop().now();
    const double rate = std::clamp(input().accelerometerRate, kLowestRate, kHighestRate);
    nextReading_ = eventLoop().schedule(1000 / rate, whileAlive(&Accelerometer::report));
}

void Accelerometer::report() {
    const auto reading = read();
    if (!reading) return;
    const double seconds = (eventLoop().now() - lastReadingTime_) / 1000;

    Axes gravity = gravity_.value_or(*reading);
    Axes instant{};
    for (std::size_t axis = 0; axis < gravity.size(); ++axis) {
        gravity[axis] =
            std::lerp(gravity[axis], (*reading)[axis], seconds / (seconds + kGravitySeconds));
        instant[axis] = (*reading)[axis] - gravity[axis];
    }
    gravity_ = gravity;
    input().accelerometer.emitGuarded(
        {.xGravity = gravity[0],
         .yGravity = gravity[1],
         .zGravity = gravity[2],
         .xInstant = instant[0],
         .yInstant = instant[1],
         .zInstant = instant[2],
         .deltaTime = seconds,
         .isShake = std::hypot(instant[0], instant[1], instant[2]) > kShakeStrength});
}

std::optional<Accelerometer::Axes> Accelerometer::read() const {
    const auto value = [this](const char* name) {
        return numberIn(*sensorFolder_ + "/in_accel_" + name);
    };
    const auto right = value("x_raw");
    const auto up = value("y_raw");
    const auto out = value("z_raw");
    const auto scale = value("scale");
    if (!right || !up || !out || !scale) return std::nullopt;

    // The sensor feels the push that holds the machine up, which is gravity reversed. Its axes are
    // those of the wide screen: an upright device turned a quarter to the left.
    const double factor = -*scale / kMetresPerSecondSquared;
    return Axes{*up * factor, -*right * factor, *out * factor};
}

}  // namespace kw
