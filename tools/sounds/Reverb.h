#pragma once

#include "Track.h"

namespace kw::sounds {

struct Room {
    double ring = 1;  ///< Seconds for the echo to fall by 60 dB.
    double wet = 0;   ///< The echo's gain beside the direct sound.
};

/// Plays `track` in `room`, lengthening it by the echo's tail.
void reverberate(Track& track, const Room& room);

}  // namespace kw::sounds
