#pragma once

#include <span>
#include <string>
#include <vector>

#include "support/platform/HeadlessHost.h"

namespace kw::test {

/// Stereo samples at the loopback rate: left, right, left, ...
using Samples = std::vector<float>;

/// How loud `tone` and `slope` get.
inline constexpr float kToneLevel = 0.5F;

/// A sine, as one channel at the loopback rate.
std::vector<float> tone(double hertz, double milliseconds);
/// A level that climbs steadily from silence, so that any sample tells where in the sound it is.
std::vector<float> slope(double milliseconds);

/// Gives the host's next engine a resource directory of its own, and the loopback output.
void prepareForListening(HeadlessHost& host);
/// Writes one channel of samples into that directory as a WAV file.
void writeSound(const HeadlessHost& host, const std::string& name, const std::vector<float>& mono);

/// Lets time pass and gives what was heard in it.
Samples listen(HeadlessHost& host, double milliseconds);

/// The part of `samples` between two moments, in milliseconds.
std::span<const float> between(const Samples& samples, double from, double to);
double peak(std::span<const float> samples);
double rootMeanSquare(std::span<const float> samples);
/// The frequency of a tone in hertz, by its crossings of zero.
double frequency(std::span<const float> samples);

}  // namespace kw::test
