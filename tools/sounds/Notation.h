#pragma once

#include <string_view>
#include <vector>

namespace kw::sounds {

/// The frequency of a note such as "A4" or "F#5", in hertz.
double hertz(std::string_view note);

struct Note {
    double frequency = 0;
    double start = 0;   ///< Beats from the beginning of the phrase.
    double length = 0;  ///< Beats.
};

/// Reads a phrase such as "F#5:1.5 A5:0.5 -:1 D5 | E5:4". A colon gives a length in beats (one
/// beat without it), a dash is a rest, and bar lines are for the reader only.
std::vector<Note> readPhrase(std::string_view text);

}  // namespace kw::sounds
