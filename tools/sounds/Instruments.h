#pragma once

#include "Track.h"

// Frequencies are in hertz and times in seconds. `ring` is how long a note takes to fall by 60 dB.
namespace kw::sounds {

/// A tuned wooden bar under a soft mallet.
Signal wood(double frequency, double ring);

/// A small hollow block: more of a "tock" than a note.
Signal knock(double frequency, double ring);

/// A tapped glass, shimmering slowly as it fades.
Signal glass(double frequency, double ring);

/// A piano with felt over its strings. `force`, up to 1, makes it brighter as well as louder.
Signal feltPiano(double frequency, double held, double force);

/// A round plucked bass, with enough overtones to be heard from a phone.
Signal bass(double frequency, double held);

/// A haze of slightly detuned voices that swells in and dies away after `held`.
Signal haze(double frequency, double held, Noise& noise);

/// A breath of air whose pitch glides between two frequencies.
Signal air(double from, double to, double length);

}  // namespace kw::sounds
