#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <span>

#include "Notation.h"

namespace kw::sounds {
namespace {

constexpr double kHighestPartial = 12000;  // Hertz. Nothing above it sounds soft.
constexpr double kSixtyDecibels = 1e-3;

/// One way in which a struck body vibrates, measured against its fundamental.
struct Mode {
    double ratio;
    double gain;
    double ring;
};

/// Adds a sine that falls by 60 dB in `ring` seconds, by turning and shrinking a complex number.
void addPartial(Signal& signal, double frequency, double gain, double ring, double phase = 0) {
    if (frequency > kHighestPartial) return;
    const auto step = std::polar(std::pow(kSixtyDecibels, 1 / (ring * kSampleRate)),
                                 kTurn * frequency / kSampleRate);
    auto value = std::polar(gain, phase);
    const std::size_t audible = std::min(signal.size(), toSamples(2 * ring));
    for (std::size_t i = 0; i < audible; ++i) {
        signal[i] += value.imag();
        value *= step;
    }
}

/// Eases a voice in over `attack` and out over its last `release` seconds.
Signal shaped(Signal signal, double attack, double release) {
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] *= smoothRise(toSeconds(i) / attack) *
                     smoothRise(toSeconds(signal.size() - 1 - i) / release);
    }
    return signal;
}

Signal struck(std::span<const Mode> modes, double frequency, double ring, double attack) {
    Signal signal(toSamples(ring));
    for (const Mode& mode : modes) {
        addPartial(signal, frequency * mode.ratio, mode.gain, ring * mode.ring);
    }
    return shaped(std::move(signal), attack, ring / 4);
}

}  // namespace

Signal wood(double frequency, double ring) {
    // A bar is carved so that its overtones fall near two octaves and three octaves and a third.
    // The faint, brief modes between them are the mallet's touch.
    constexpr Mode kModes[] = {{1, 1, 1},          {2.01, 0.07, 0.45}, {3.99, 0.26, 0.25},
                               {9.9, 0.05, 0.07},  {0.53, 0.12, 0.04}, {2.73, 0.12, 0.03},
                               {6.27, 0.05, 0.025}};
    constexpr double kAttack = 0.0025;
    return struck(kModes, frequency, ring, kAttack);
}

Signal knock(double frequency, double ring) {
    constexpr Mode kModes[] = {{1, 1, 1},         {1.58, 0.42, 0.5}, {2.46, 0.34, 0.36},
                               {3.71, 0.2, 0.24}, {5.2, 0.11, 0.16}, {7.4, 0.05, 0.1},
                               {0.5, 0.22, 0.55}};
    constexpr double kAttack = 0.0012;
    return struck(kModes, frequency, ring, kAttack);
}

Signal glass(double frequency, double ring) {
    // No glass is quite round, so its modes come in close pairs that beat against each other.
    constexpr Mode kModes[] = {{1, 0.75, 1},       {1.0028, 0.25, 0.9}, {2.003, 0.09, 0.55},
                               {2.32, 0.13, 0.16}, {2.329, 0.06, 0.14}, {4.25, 0.06, 0.08},
                               {6.63, 0.025, 0.04}};
    constexpr double kAttack = 0.002;
    return struck(kModes, frequency, ring, kAttack);
}

Signal feltPiano(double frequency, double held, double force) {
    constexpr int kHarmonics = 12;
    constexpr double kStiffness = 0.0004;     // Stretches the overtones, as in a real string.
    constexpr double kHammerPoint = 1 / 7.3;  // Along the string.
    constexpr double kUnisonDetune = 1.0009;  // Of the second string.
    constexpr double kFeltCutoff = 1900;      // Hertz, at full force.
    constexpr double kRingAtConcertA = 8;
    constexpr double kAttack = 0.006;
    constexpr double kDamping = 0.9;

    Signal signal(toSamples(held + kDamping));
    for (int n = 1; n <= kHarmonics; ++n) {
        const double partial = frequency * n * std::sqrt(1 + kStiffness * (n * n - 1));
        const double felt = 1 / (1 + std::pow(partial / (kFeltCutoff * force), 2));
        const double hammer = std::abs(std::sin(n * std::numbers::pi * kHammerPoint));
        const double gain = 2 * force * felt * hammer / std::pow(n, 1.5);
        const double ring = kRingAtConcertA * std::pow(hertz("A4") / partial, 0.7);
        // One string gives up its energy quickly and the other sings on.
        addPartial(signal, partial, 0.6 * gain, ring / 4);
        addPartial(signal, partial * kUnisonDetune, 0.4 * gain, ring);
    }
    return shaped(std::move(signal), kAttack, kDamping);
}

Signal bass(double frequency, double held) {
    constexpr Mode kModes[] = {{1, 1, 1}, {2, 0.5, 0.7}, {3, 0.2, 0.45}, {4, 0.08, 0.3}};
    constexpr double kRing = 9;
    constexpr double kAttack = 0.025;
    constexpr double kDamping = 0.5;

    Signal signal(toSamples(held + kDamping / 2));
    for (const Mode& mode : kModes) {
        addPartial(signal, frequency * mode.ratio, mode.gain, kRing * mode.ring);
    }
    return shaped(std::move(signal), kAttack, kDamping);
}

Signal haze(double frequency, double held, Noise& noise) {
    constexpr Mode kModes[] = {{1, 1, 1}, {2, 0.36, 1}, {3, 0.14, 1}, {4, 0.07, 1}, {6, 0.02, 1}};
    constexpr Mode kVoices[] = {{0.9972, 0.22, 1}, {1, 0.56, 1}, {1.0031, 0.22, 1}};
    constexpr double kRing = 90;
    constexpr double kSwell = 1.3;
    constexpr double kRelease = 1.6;

    Signal signal(toSamples(held + kRelease / 2));
    for (const Mode& voice : kVoices) {
        for (const Mode& mode : kModes) {
            addPartial(signal, frequency * voice.ratio * mode.ratio, voice.gain * mode.gain, kRing,
                       noise.next() * std::numbers::pi);
        }
    }
    return shaped(std::move(signal), kSwell, kRelease);
}

Signal air(double from, double to, double length) {
    constexpr double kDamping = 0.5;
    constexpr double kSwellShare = 0.35;

    // Two state-variable band-pass filters in a row: one alone leaves a hiss above the band.
    struct BandPass {
        double low = 0;
        double band = 0;

        double run(double input, double tuning) {
            low += tuning * band;
            band += tuning * (input - low - kDamping * band);
            return band;
        }
    } first, second;

    Noise noise;
    Signal signal(toSamples(length));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double centre = from * std::pow(to / from, toSeconds(i) / length);
        const double tuning = 2 * std::sin(std::numbers::pi * centre / kSampleRate);
        signal[i] = second.run(first.run(noise.next(), tuning), tuning);
    }
    return shaped(std::move(signal), length * kSwellShare, length * (1 - kSwellShare));
}

}  // namespace kw::sounds
