#include "Reverb.h"

#include <array>
#include <cmath>

// A feedback delay network: eight delay lines feed one another through a matrix that loses no
// energy, so each line's own loss alone decides how long the room rings.
namespace kw::sounds {
namespace {

constexpr std::size_t kLines = 8;
using Bus = std::array<double, kLines>;

// Lengths in samples. They are primes, so that no two echoes keep arriving together.
constexpr std::array<std::size_t, kLines> kLineLengths = {1171, 1453, 1747, 2063,
                                                          2411, 2797, 3229, 3697};
constexpr std::array<std::size_t, 4> kLeftDiffusion = {149, 241, 397, 631};
constexpr std::array<std::size_t, 4> kRightDiffusion = {163, 227, 421, 599};
constexpr double kDiffusion = 0.62;
constexpr double kBrightness = 0.62;  // Of the low-pass filter in each line; 1 is none.
constexpr double kLowCut = 0.025;     // Keeps the bass, below some 180 Hz, out of the echo.

class Delay {
public:
    explicit Delay(std::size_t length) : samples_(length) {}

    double oldest() const { return samples_[position_]; }

    void push(double sample) {
        samples_[position_] = sample;
        position_ = (position_ + 1) % samples_.size();
    }

private:
    Signal samples_;
    std::size_t position_ = 0;
};

/// What enters the room: `signal` without its bass, smeared by a chain of all-pass filters.
Signal diffused(Signal signal, const std::array<std::size_t, 4>& lengths) {
    double low = 0;
    for (double& sample : signal) {
        low += kLowCut * (sample - low);
        sample -= low;
    }
    for (const std::size_t length : lengths) {
        Delay delay(length);
        for (double& sample : signal) {
            const double fed = sample + kDiffusion * delay.oldest();
            sample = delay.oldest() - kDiffusion * fed;
            delay.push(fed);
        }
    }
    return signal;
}

/// Multiplies by the orthonormal Hadamard matrix.
void scatter(Bus& bus) {
    for (std::size_t stride = 1; stride < kLines; stride *= 2) {
        for (std::size_t i = 0; i < kLines; ++i) {
            if (i & stride) continue;
            const double a = bus[i];
            const double b = bus[i + stride];
            bus[i] = (a + b) / std::numbers::sqrt2;
            bus[i + stride] = (a - b) / std::numbers::sqrt2;
        }
    }
}

}  // namespace

void reverberate(Track& track, const Room& room) {
    track.resize(track.size() + toSamples(room.ring));
    const std::array<Signal, 2> input = {diffused(track.left, kLeftDiffusion),
                                         diffused(track.right, kRightDiffusion)};
    const std::array<Signal*, 2> output = {&track.left, &track.right};

    std::vector<Delay> lines;
    Bus kept{};
    for (std::size_t line = 0; line < kLines; ++line) {
        lines.emplace_back(kLineLengths[line]);
        kept[line] = std::pow(1e-3, toSeconds(kLineLengths[line]) / room.ring);
    }

    constexpr double kShare = 2.0 / kLines;  // Each side has half of the lines.
    Bus filtered{};
    for (std::size_t i = 0; i < track.size(); ++i) {
        for (std::size_t line = 0; line < kLines; ++line) {
            filtered[line] += kBrightness * (lines[line].oldest() * kept[line] - filtered[line]);
            (*output[line % 2])[i] += room.wet * kShare * filtered[line];
        }
        Bus bus = filtered;
        scatter(bus);
        for (std::size_t line = 0; line < kLines; ++line) {
            lines[line].push(bus[line] + input[line % 2][i]);
        }
    }
}

}  // namespace kw::sounds
