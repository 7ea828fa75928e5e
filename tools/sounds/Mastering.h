#pragma once

#include <string>

#include "Track.h"

namespace kw::sounds {

/// Scales `track` so that its loudest tenth of a second has `decibels` of full scale, weighted
/// roughly as the ear does. Throws if that would leave too little headroom.
void setLoudness(Track& track, double decibels);

/// Cuts off the tail that is too faint to hear, and puts a moment of silence at either end.
void trimToSilence(Track& track);

/// Writes a variable-rate MP3 file, whose header lets a decoder return exactly `track`'s length.
void writeMp3(const Track& track, const std::string& path);

}  // namespace kw::sounds
