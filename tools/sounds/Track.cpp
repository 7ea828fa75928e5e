/*
 * Holds the sample arithmetic that the rest of the program builds on: time conversion, mixing,
 * fades, looping and repeatable noise. Voices are added first, and the steps that reshape the
 * whole track follow. foldIntoLoop fixes the loop's length, and startQuietly then only turns it
 * round, treating the end and the beginning as neighbours.
 */
#include "Track.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kw::sounds {

std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kSampleRate));
}

double toSeconds(std::size_t samples) {
    return static_cast<double>(samples) / kSampleRate;
}

double smoothRise(double progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    return (1 - std::cos(progress * std::numbers::pi)) / 2;
}

void Track::resize(std::size_t samples) {
    left.resize(samples);
    right.resize(samples);
}

void Track::add(const Signal& voice, const Placement& placement) {
    const std::size_t start = toSamples(placement.time);
    resize(std::max(size(), start + voice.size()));

    // A quarter turn from left to right keeps the power the same wherever the voice stands.
    const double angle = (placement.pan + 1) * kTurn / 8;
    // Pan -1 puts everything on the left, 0 gives each side about 0.707, and 1 puts everything on
    // the right.
    const double leftGain = placement.gain * std::cos(angle);
    const double rightGain = placement.gain * std::sin(angle);
    for (std::size_t i = 0; i < voice.size(); ++i) {
        left[start + i] += voice[i] * leftGain;
        right[start + i] += voice[i] * rightGain;
    }
}

void Track::scale(double gain) {
    for (Signal* side : {&left, &right}) {
        for (double& sample : *side) {
            sample *= gain;
        }
    }
}

void Track::fadeEnds(double fadeIn, double fadeOut) {
    for (std::size_t i = 0; i < size(); ++i) {
        // The first and the last sample both get a gain of exactly 0. Where the fades overlap,
        // their gains multiply.
        const double gain =
            smoothRise(toSeconds(i) / fadeIn) * smoothRise(toSeconds(size() - 1 - i) / fadeOut);
        left[i] *= gain;
        right[i] *= gain;
    }
}

void Track::foldIntoLoop(double seconds) {
    const std::size_t length = toSamples(seconds);
    for (std::size_t i = length; i < size(); ++i) {
        // The remainder lets a tail longer than the loop wrap more than once: with a length of
        // 100, sample 250 lands on 50.
        left[i % length] += left[i];
        right[i % length] += right[i];
    }
    resize(length);
}

void Track::startQuietly(double seconds) {
    if (size() == 0) return;
    const auto loudness = [&](std::size_t i) {
        return std::max(std::abs(left[i % size()]), std::abs(right[i % size()]));
    };
    // The end itself, which leaves the loop as it is, is one of the moments to choose from.
    std::size_t quietest = size();
    // The inner minimum keeps the unsigned subtraction from wrapping when the track is shorter
    // than `seconds`.
    for (std::size_t i = size() - std::min(size(), toSamples(seconds)); i < size(); ++i) {
        if (loudness(i) < loudness(quietest)) quietest = i;
    }
    for (Signal* side : {&left, &right}) {
        // An unchanged `quietest` equals the size, so the remainder makes it a turn by nothing.
        std::rotate(side->begin(), side->begin() + static_cast<std::ptrdiff_t>(quietest % size()),
                    side->end());
    }
}

double Noise::next() {
    // Marsaglia's 32-bit xorshift.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The state starts above zero and these shifts never bring it to zero, where it would stick.
    // Each call moves it on, so the order of calls shapes the result.
    return 2.0 * state_ / std::numeric_limits<std::uint32_t>::max() - 1;
}

}  // namespace kw::sounds
