/*
 * Levels, trims and encodes a finished stereo track. The level is measured on a weighted copy, so
 * the filtering never reaches the sound itself, while the headroom check and the search for the
 * tail look at the plain samples, taking the louder side at each moment. setLoudness and
 * trimToSilence change the track in place, and writeMp3 only reads it. Trimming compares with a
 * fixed threshold, so what it cuts depends on the level the track already has.
 */
#include "Mastering.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace kw::sounds {
namespace {

double toGain(double decibels) {
    return std::pow(10, decibels / 20);
}

double magnitude(const Track& track, std::size_t i) {
    return std::max(std::abs(track.left[i]), std::abs(track.right[i]));
}

double peak(const Track& track) {
    double highest = 0;
    for (std::size_t i = 0; i < track.size(); ++i) {
        highest = std::max(highest, magnitude(track, i));
    }
    return highest;
}

/// Takes away rumble and favours the treble a little.
Signal weighted(Signal signal) {
    constexpr double kRumble = kTurn * 120 / kSampleRate;
    constexpr double kTreble = kTurn * 1800 / kSampleRate;
    constexpr double kTrebleLift = 0.6;

    double rumble = 0;
    double body = 0;
    for (double& sample : signal) {
        rumble += kRumble * (sample - rumble);
        body += kTreble * (sample - body);
        // Both followers must have taken in the plain sample before it is overwritten here. What
        // lies above `body` is added again at 0.6, and the slow part, `rumble`, is taken out.
        sample += kTrebleLift * (sample - body) - rumble;
    }
    return signal;
}

double loudestLevel(const Track& track) {
    const std::size_t window = toSamples(0.1);
    const Signal left = weighted(track.left);
    const Signal right = weighted(track.right);
    const auto power = [&](std::size_t i) { return (left[i] * left[i] + right[i] * right[i]) / 2; };

    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < track.size(); ++i) {
        // A running sum: the newest sample's power comes in and the one 4410 samples back goes
        // out, so one pass covers every window.
        sum += power(i) - (i >= window ? power(i - window) : 0);
        loudest = std::max(loudest, sum);
    }
    // A track shorter than the window is still divided by all of it, so a steady 0.05 s sound
    // measures about 3 dB below a long one.
    return std::sqrt(loudest / static_cast<double>(window));
}

}  // namespace

void setLoudness(Track& track, double decibels) {
    constexpr double kHighestPeak = -4;  // Decibels: effects are heard on top of the music.
    // With a loudest level of 0.05 and a target of -20 dB, the gain is 0.1 / 0.05 = 2. The track
    // stays scaled even if the check below throws.
    track.scale(toGain(decibels) / loudestLevel(track));
    if (peak(track) > toGain(kHighestPeak)) throw std::runtime_error("too little headroom");
}

void trimToSilence(Track& track) {
    constexpr double kInaudible = -58;  // Decibels.
    constexpr double kFadeIn = 0.0005;
    constexpr double kFadeOutShare = 0.25;
    // The encoder smears an attack a little ahead of itself. This is room for that.
    constexpr double kMargin = 0.006;

    std::size_t length = track.size();
    while (length > 0 && magnitude(track, length - 1) < toGain(kInaudible)) {
        --length;
    }
    track.resize(length);
    // Fading comes before the margins, or the added silence would use up the fade-in. One second
    // of sound fades over its last quarter of a second.
    track.fadeEnds(kFadeIn, toSeconds(length) * kFadeOutShare);
    for (Signal* side : {&track.left, &track.right}) {
        side->insert(side->begin(), toSamples(kMargin), 0);
        side->insert(side->end(), toSamples(kMargin), 0);
    }
}

void writeMp3(const Track& track, const std::string& path) {
    SF_INFO info{.samplerate = kSampleRate,
                 .channels = 2,
                 .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
        sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
    if (!file) throw std::runtime_error(sf_strerror(nullptr));

    int mode = SF_BITRATE_MODE_VARIABLE;
    double compression = 0.1;  // From 0, the best sound, to 1, the smallest file.
    // The encoder takes these settings only before the first samples are written.
    sf_command(file.get(), SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    sf_command(file.get(), SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);

    std::vector<float> samples;
    for (std::size_t i = 0; i < track.size(); ++i) {
        samples.push_back(static_cast<float>(track.left[i]));
        samples.push_back(static_cast<float>(track.right[i]));
    }
    const auto frames = static_cast<sf_count_t>(track.size());
    if (sf_writef_float(file.get(), samples.data(), frames) != frames) {
        throw std::runtime_error(sf_strerror(file.get()));
    }
}

}  // namespace kw::sounds
