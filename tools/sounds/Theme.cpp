#include "Theme.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "Instruments.h"
#include "Mastering.h"
#include "Notation.h"
#include "Reverb.h"

// Thirty-two slow bars in D major. The tune keeps to D, E, F#, A and B, the notes of the effects,
// so that whatever the player touches is in tune with it. The last bar rests on the dominant and
// climbs into the first, which resolves it, while the echo of the one rings on under the other:
// the loop goes on as music does, with no ending and no new start.
namespace kw::sounds {
namespace {

constexpr double kBeat = 60.0 / 72;  // Seconds.
constexpr int kBeatsPerBar = 4;
constexpr double kBar = kBeatsPerBar * kBeat;

constexpr Room kHall = {.ring = 3.2, .wet = 0.65};
constexpr double kLoudness = -21.5;  // Decibels, at the climax.

// The balance of the instruments.
constexpr double kPianoGain = 0.8;
constexpr double kGlassGain = 0.36;
constexpr double kWoodGain = 0.24;
constexpr double kBassGain = 0.2;
constexpr double kHazeGain = 0.085;

struct Chord {
    std::string_view root;
    std::string_view tones;  ///< Four, rising, and placed so that each moves little between chords.
};

constexpr Chord kD = {"D2", "A3 D4 E4 F#4"};
constexpr Chord kDOverFSharp = {"F#2", "A3 D4 E4 A4"};
constexpr Chord kEm = {"E2", "G3 B3 D4 G4"};
constexpr Chord kFSharpM = {"F#2", "A3 C#4 E4 F#4"};
constexpr Chord kG = {"G2", "G3 B3 D4 F#4"};
constexpr Chord kASus = {"A2", "A3 D4 E4 A4"};
constexpr Chord kBm = {"B2", "A3 B3 D4 F#4"};

// What the wooden bars play, an eighth note to a character: a tone of the chord, or a rest.
constexpr std::string_view kSparse = "0.1.3.2.";
constexpr std::string_view kRocking = "0.13.21.";
constexpr std::string_view kFlowing = "01231213";
constexpr std::string_view kBreath = "0123....";

struct Section {
    std::vector<Chord> chords;  ///< One to a bar.
    std::string_view pattern;
    std::string_view piano;
    std::string_view glass;
    double force = 1;
};

std::vector<Section> score() {
    return {
        {.chords = {kD, kG, kD, kASus},
         .pattern = kSparse,
         .piano = "F#5:2",  // Where the last bar's climb arrives.
         .glass = "-:2 A5 F#5 | B5:4 | -:2 A5 F#5 | E5:4",
         .force = 0.8},
        {.chords = {kD, kDOverFSharp, kG, kASus, kBm, kG, kEm, kASus},
         .pattern = kRocking,
         .piano = "F#5:1.5 A5:0.5 E5 D5 | E5:1.5 F#5:0.5 A4:2 | B4 D5 F#5:1.5 E5:0.5 | E5:4 |"
                  " F#5:1.5 A5:0.5 B5 A5 | F#5:1.5 E5:0.5 D5:2 | B4 D5 E5 F#5:0.5 D5:0.5 |"
                  " E5:3 A4:0.5 D5:0.5",
         .force = 0.85},
        {.chords = {kD, kDOverFSharp, kG, kBm, kEm, kDOverFSharp, kG, kASus},
         .pattern = kFlowing,
         .piano = "F#5:1.5 A5:0.5 E5 D5 | E5:1.5 F#5:0.5 A5:2 | B5:1.5 A5:0.5 F#5 E5 | F#5:3 D5 |"
                  " E5:1.5 D5:0.5 B4:2 | A4 D5 F#5 A5 | B5 A5 F#5:1.5 E5:0.5 | E5:4",
         .glass = "-:4 | -:3 E6 | D6:4 | -:1.5 B5:0.5 D6:2 | -:3 E6 | D6:4 | -:4 |"
                  " -:2 A5 B5",
         .force = 0.92},
        {.chords = {kBm, kFSharpM, kG, kDOverFSharp, kEm, kBm, kG, kASus},
         .pattern = kRocking,
         .piano = "F#5:3 D5 | E5:2 A4:2 | D5:3 B4 | D5:2 E5 F#5 | B4:2 E5:2 | F#5:2 D5:2 |"
                  " B4:2 D5:2 | E5:3 A4:0.5 D5:0.5",
         .glass = "D6:2 B5 A5 | A5:3 F#5 | B5:2 A5 F#5 | A5:4 | E6:2 D6 B5 |"
                  " D6:1.5 B5:0.5 F#5:2 | A5 B5 D6 B5 | A5:4",
         .force = 1},
        {.chords = {kD, kG, kEm, kASus},
         .pattern = kSparse,
         .piano = "F#5:1.5 A5:0.5 E5 D5 | B4 D5 F#5:2 | E5:1.5 D5:0.5 B4:2 | A4:3 D5:0.5 E5:0.5",
         .force = 0.8},
    };
}

/// Plays sections one after another, a little unevenly, as people do.
class Ensemble {
public:
    void play(const Section& section) {
        playPiano(section);
        playGlass(section);
        for (const Chord& chord : section.chords) {
            const bool isLast = &chord == &section.chords.back();
            playHarmony(chord, kBar, section.force);
            playWood(chord, isLast ? kBreath : section.pattern, section.force);
            time_ += kBar;
        }
    }

    double time() const { return time_; }
    const Track& track() const { return track_; }

private:
    double timeOf(double beat) {
        constexpr double kLooseness = 0.008;  // Seconds.
        return time_ + beat * kBeat + kLooseness * (1 + noise_.next());
    }

    /// Leans on the strong beats of the bar.
    double accent(double beat) {
        constexpr double kUnevenness = 0.05;
        const double weight = std::fmod(beat, kBeatsPerBar) == 0 ? 1
                              : std::fmod(beat, 1) == 0          ? 0.9
                                                                 : 0.78;
        return weight * (1 + kUnevenness * noise_.next());
    }

    void playPiano(const Section& section) {
        for (const Note& note : readPhrase(section.piano)) {
            const double force = section.force * accent(note.start);
            track_.add(feltPiano(note.frequency, note.length * kBeat, force),
                       {timeOf(note.start), kPianoGain, -0.12});
        }
    }

    void playGlass(const Section& section) {
        for (const Note& note : readPhrase(section.glass)) {
            const double gain = kGlassGain * section.force * accent(note.start);
            const double ring = 2.5 + note.length * kBeat;
            track_.add(glass(note.frequency, ring), {timeOf(note.start), gain, 0.35});
        }
    }

    void playHarmony(const Chord& chord, double held, double force) {
        track_.add(bass(hertz(chord.root), held), {time_, kBassGain * force});
        double pan = 0.6;
        for (const Note& tone : readPhrase(chord.tones)) {
            track_.add(haze(tone.frequency, held, noise_), {time_, kHazeGain * force, pan});
            pan = -pan;
        }
    }

    void playWood(const Chord& chord, std::string_view pattern, double force) {
        constexpr double kRing = 1.9;
        const std::vector<Note> tones = readPhrase(chord.tones);
        for (std::size_t step = 0; step < pattern.size(); ++step) {
            if (pattern[step] == '.') continue;
            const int tone = pattern[step] - '0';
            const double beat = static_cast<double>(step) / 2;
            const double pan = -0.45 + 0.3 * tone;  // Low bars stand on the left.
            track_.add(wood(tones.at(tone).frequency, kRing),
                       {timeOf(beat), kWoodGain * force * accent(beat), pan});
        }
    }

    Track track_;
    Noise noise_;
    double time_ = 0;
};

}  // namespace

Track mainTheme() {
    Ensemble ensemble;
    for (const Section& section : score()) {
        ensemble.play(section);
    }
    Track track = ensemble.track();
    reverberate(track, kHall);
    track.foldIntoLoop(ensemble.time());
    // A few milliseconds are too few to hear as being early, and enough to find a quiet moment.
    constexpr double kLeadIn = 0.005;
    track.startQuietly(kLeadIn);
    setLoudness(track, kLoudness);
    return track;
}

}  // namespace kw::sounds
