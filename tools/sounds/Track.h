#pragma once

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace kw::sounds {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTurn = 2 * std::numbers::pi;

/// The samples of one voice, at full scale between -1 and 1.
using Signal = std::vector<double>;

std::size_t toSamples(double seconds);
double toSeconds(std::size_t samples);

/// Rises from 0 to 1 as `progress` does, with no corner at either end, and is flat outside.
double smoothRise(double progress);

/// Where a voice goes in a track.
struct Placement {
    double time = 0;  ///< Seconds.
    double gain = 1;
    double pan = 0;  ///< From -1, left, to 1, right.
};

/// A stereo recording that grows as voices are added.
struct Track {
    Signal left;
    Signal right;

    std::size_t size() const { return left.size(); }
    void resize(std::size_t samples);
    void add(const Signal& voice, const Placement& placement = {});
    void scale(double gain);

    /// Brings both ends to silence, over the given seconds.
    void fadeEnds(double fadeIn, double fadeOut);

    /// Cuts the track to `seconds` and lays what rang on past the cut over the beginning.
    void foldIntoLoop(double seconds);

    /// Turns a loop round so that it starts at its quietest moment of the last `seconds`. A player
    /// starts it from silence, so a sound already ringing at the start would click the first time;
    /// as a loop it stays the same, only shifted.
    void startQuietly(double seconds);
};

/// Noise that is the same on every run and machine, so that unchanged sounds give unchanged files.
class Noise {
public:
    /// Uniform between -1 and 1.
    double next();

private:
    std::uint32_t state_ = 0x9E3779B9;
};

}  // namespace kw::sounds
