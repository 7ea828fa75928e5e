/*
 * Turns written notes into frequencies and timed phrases. readPhrase splits the text at white
 * space, keeps a running beat, and leaves each pitch to hertz, whose exception for a bad name
 * passes straight through to the caller.
 */
#include "Notation.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace kw::sounds {

double hertz(std::string_view note) {
    // A letter's place in this string is its semitone above C, the blanks standing for the sharps.
    // "F#5" gives 5 * 12 + 5 + 1 = 66, nine above A4 at 57, so about 740 Hz.
    constexpr std::string_view kOctave = "C D EF G A B";
    constexpr int kSemitones = kOctave.size();
    constexpr int kConcertA = 4 * kSemitones + kOctave.find('A');
    constexpr double kConcertPitch = 440;

    const std::size_t letter = note.size() < 2 ? kOctave.npos : kOctave.find(note.front());
    if (letter == kOctave.npos) throw std::invalid_argument("not a note: " + std::string(note));
    const int sharp = note[1] == '#' ? 1 : 0;
    const int key = (note.back() - '0') * kSemitones + static_cast<int>(letter) + sharp;
    return kConcertPitch * std::exp2(static_cast<double>(key - kConcertA) / kSemitones);
}

std::vector<Note> readPhrase(std::string_view text) {
    std::vector<Note> notes;
    std::istringstream words{std::string(text)};
    double beat = 0;
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        const std::size_t colon = word.find(':');
        const std::string name = word.substr(0, colon);
        const double length = colon == word.npos ? 1 : std::stod(word.substr(colon + 1));
        if (name != "-") notes.push_back({hertz(name), beat, length});
        // Rests move the beat on too: in "A4:1.5 -:1 D5" the last note starts at 2.5.
        beat += length;
    }
    return notes;
}

}  // namespace kw::sounds
