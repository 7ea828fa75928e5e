#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace kw {

/// A sound file that is known to open. Only `Audio` writes to it.
struct Sound {
    std::string path;
    bool isStream = false;  ///< Decoded as it plays, rather than whole and ahead of time.
    int sampleRate = 0;
    std::int64_t frameCount = 0;
    /// Milliseconds into a stream at which its next play starts. This alone changes, and the audio
    /// thread, which shares the rest, does not read it.
    double position = 0;

    /// Milliseconds, at pitch 1.
    double length() const { return 1000.0 * static_cast<double>(frameCount) / sampleRate; }
};

/// Dropping the last handle disposes of a sound. Plays that are under way finish first.
using SoundHandle = std::shared_ptr<Sound>;

/// As a number of loops: repeat until stopped.
inline constexpr int kLoopForever = -1;

/// Names one play of a sound. No two plays share one, and none is 0.
using VoiceId = std::uint64_t;

/// Volumes run from 0, silence, to 1, the file as it was recorded.
inline double clampVolume(double volume) {
    return volume > 1 ? 1 : volume > 0 ? volume : 0;
}

}  // namespace kw
