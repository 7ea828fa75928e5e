/*
 * Makes test sounds, stores them as WAV files and measures what the engine plays.
 * `prepareForListening` comes first, before the engine starts and before `writeSound`, because it
 * selects the loopback output and creates the directory. `listen` then returns the recorded stereo
 * mix, `between` cuts a stretch out of it by time, and the measures reduce that to a number.
 */
#include "support/platform/Listening.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "platform/audio/Audio.h"

namespace kw::test {
namespace {

constexpr int kRate = Audio::kLoopbackRate;
constexpr std::size_t kChannels = 2;

// A frame is one sample for each channel, so stereo positions are this times kChannels.
std::size_t framesIn(double milliseconds) {
    return static_cast<std::size_t>(std::llround(milliseconds * kRate / 1000));
}

/// The header of a mono WAV file of 32-bit floats, on a little-endian machine.
struct WavHeader {
    // The struct is written out byte for byte, so the order and widths of its fields are the
    // file's layout: 44 bytes, without padding.
    char riff[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t riffSize = 0;
    char waveAndFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    // The bytes from `encoding` to `bitsPerSample`: 2 + 2 + 4 + 4 + 2 + 2.
    std::uint32_t formatSize = 16;
    // The WAV code for floating-point samples.
    std::uint16_t encoding = 3;
    std::uint16_t channels = 1;
    std::uint32_t rate = kRate;
    std::uint32_t bytesPerSecond = kRate * sizeof(float);
    std::uint16_t bytesPerFrame = sizeof(float);
    std::uint16_t bitsPerSample = 32;
    char data[4] = {'d', 'a', 't', 'a'};
    std::uint32_t dataSize = 0;
};

}  // namespace

std::vector<float> tone(double hertz, double milliseconds) {
    std::vector<float> mono(framesIn(milliseconds));
    for (std::size_t i = 0; i < mono.size(); ++i) {
        mono[i] = kToneLevel * std::sin(2 * std::numbers::pi * hertz * i / kRate);
    }
    return mono;
}

std::vector<float> slope(double milliseconds) {
    std::vector<float> mono(framesIn(milliseconds));
    for (std::size_t i = 0; i < mono.size(); ++i) {
        // Multiplies first, which makes it a float sum; `i / mono.size()` alone would be a
        // whole-number division and give 0.
        mono[i] = kToneLevel * i / mono.size();
    }
    return mono;
}

void prepareForListening(HeadlessHost& host) {
    host.audio = AudioOutput::Loopback;
    host.resourcePath = host.documentPath("resources");
    std::filesystem::create_directories(host.resourcePath);
}

void writeSound(const HeadlessHost& host, const std::string& name, const std::vector<float>& mono) {
    constexpr std::uint32_t kBeforeRiffBody = 8;
    WavHeader header{.dataSize = static_cast<std::uint32_t>(mono.size() * sizeof(float))};
    // The RIFF size leaves out its own tag and size field. For 100 samples, 400 bytes of data, it
    // is 44 - 8 + 400 = 436.
    header.riffSize = sizeof header - kBeforeRiffBody + header.dataSize;

    std::ofstream file(host.resourcePath + "/" + name, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(mono.data()), header.dataSize);
}

Samples listen(HeadlessHost& host, double milliseconds) {
    // Throws away what was mixed earlier, so that the result starts at this moment.
    audio().takeMix();
    host.advance(milliseconds);
    return audio().takeMix();
}

std::span<const float> between(const Samples& samples, double from, double to) {
    check(framesIn(to) * kChannels <= samples.size(), "That was not recorded");
    // Both offsets are whole frames, so the part starts with a left sample. It points into
    // `samples`, which must outlive it, and `from` must not exceed `to`.
    return std::span(samples).first(framesIn(to) * kChannels).subspan(framesIn(from) * kChannels);
}

double peak(std::span<const float> samples) {
    float highest = 0;
    for (const float sample : samples) {
        highest = std::max(highest, std::abs(sample));
    }
    return highest;
}

// Averages over both channels together. Needs at least one sample, as it divides by their number.
double rootMeanSquare(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) {
        sum += sample * sample;
    }
    return std::sqrt(sum / samples.size());
}

// Counts the upward crossings in the left channel and divides by the duration. A cycle cut off at
// the edge may be missed, which over 100 ms shifts the result by 10 hertz, so longer stretches are
// more exact.
double frequency(std::span<const float> samples) {
    double cycles = 0;
    for (std::size_t i = kChannels; i < samples.size(); i += kChannels) {
        if (samples[i - kChannels] < 0 && samples[i] >= 0) ++cycles;
    }
    return cycles * kRate * kChannels / samples.size();
}

}  // namespace kw::test
