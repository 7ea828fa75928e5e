#pragma once

#include <functional>
#include <optional>

#include "platform/audio/Sound.h"

namespace kw {

/// A play has ended.
struct AudioEvent {
    int channel = 0;
    /// It ran to its end or for its whole duration, rather than being stopped or faded out.
    bool completed = false;
};
using AudioCallback = std::function<void(const AudioEvent&)>;

/// How to play a sound. Times are in milliseconds.
struct PlayDef {
    int channel = 0;                 ///< 0 takes the lowest free one.
    int loops = 0;                   ///< Repeats after the first time, or `kLoopForever`.
    std::optional<double> duration;  ///< Stops the play after this time.
    /// Becomes the channel's volume and maximum volume. Without it they stay as they were.
    std::optional<double> volume;
    double fadeIn = 0;  ///< Starts silent, and rises to the channel's volume over this time.
    double pitch = 1;   ///< The playback rate: 2 is an octave up and half as long.
    /// Called once, as an event of its own, however the play ends.
    AudioCallback onComplete;
};

/// A play that was asked for. Both are 0 when it was refused.
struct Play {
    int channel = 0;
    VoiceId source = 0;
};

}  // namespace kw
