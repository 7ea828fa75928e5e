#include "Effects.h"

#include <string_view>

#include "Instruments.h"
#include "Mastering.h"
#include "Notation.h"
#include "Reverb.h"

// Wood is for things that are touched and glass for things that are gained. What opens, lifts or
// switches on rises in pitch; what closes, lands or switches off falls.
namespace kw::sounds {
namespace {

constexpr Room kSmallRoom = {.ring = 0.5, .wet = 0.16};
constexpr Room kHall = {.ring = 1.8, .wet = 0.4};

// Decibels. What comes in quick succession under a moving finger is kept back a little.
constexpr double kNormal = -17.5;
constexpr double kPassing = -20;
constexpr double kFanfare = -16;

/// Notes played one after another on one instrument, spreading from left to right.
struct Run {
    Signal (*instrument)(double frequency, double ring);
    std::string_view notes;
    double ring;  ///< Seconds.
    double gain = 1;
    double time = 0;  ///< Seconds to the first note.
    double step = 0;  ///< Seconds from one note to the next.
};

struct Breath {
    double from = 0;  ///< Hertz.
    double to = 0;
    double length = 0;  ///< Seconds.
    double gain = 0;
};

struct Recipe {
    const char* file;
    std::vector<Run> runs;
    Breath breath;
    Room room = kSmallRoom;
    double loudness = kNormal;
};

std::vector<Recipe> buttonRecipes() {
    return {
        {.file = "snd_button_generic.mp3", .runs = {{wood, "D5", 0.3}, {knock, "A5", 0.07, 0.4}}},
        {.file = "snd_button_menu_in.mp3",
         .runs = {{wood, "A4 D5 A5", 0.36, 1, 0, 0.055}, {knock, "A5", 0.05, 0.25}},
         .breath = {700, 2000, 0.22, 0.14}},
        {.file = "snd_button_menu_out.mp3",
         .runs = {{wood, "A5 E5 A4", 0.36, 1, 0, 0.055}, {knock, "A5", 0.05, 0.25}},
         .breath = {2000, 700, 0.22, 0.14}},
        {.file = "snd_menu_button_play.mp3",
         .runs = {{wood, "D4 A4 D5 F#5", 0.6, 1, 0, 0.06}, {glass, "A5 D6", 1.1, 0.7, 0.24, 0.07}},
         .room = {.ring = 1.1, .wet = 0.3}},
        {.file = "snd_menu_button_settings.mp3",
         .runs = {{knock, "B4 E5 B4", 0.08, 0.6, 0, 0.045}, {wood, "E5", 0.42, 1, 0.135}}},
        {.file = "snd_menu_button_shop.mp3",
         .runs = {{wood, "B4", 0.3, 0.8}, {glass, "B5 F#6 B6", 0.7, 0.6, 0.01, 0.07}}},
        {.file = "snd_menu_button_tutorial.mp3",
         .runs = {{wood, "F#5 E5", 0.3, 1, 0, 0.085}, {glass, "B5", 0.7, 0.8, 0.18}}},
        {.file = "snd_tutorial_next_step.mp3",
         .runs = {{wood, "E5 A5", 0.34, 1, 0, 0.08}, {glass, "A6", 0.45, 0.14, 0.08}}},
        {.file = "snd_settings_checkbox_in.mp3",
         .runs = {{knock, "D5", 0.08, 0.9},
                  {wood, "A5", 0.25, 0.7, 0.05},
                  {glass, "A5", 0.4, 0.4, 0.05}}},
        {.file = "snd_settings_checkbox_out.mp3",
         .runs = {{knock, "A5", 0.07, 0.7}, {wood, "A4", 0.24, 1, 0.05}}},
        {.file = "snd_level_select_swipe.mp3",
         .runs = {{wood, "B4", 0.22, 0.3, 0.1}},
         .breath = {550, 1700, 0.26, 0.6},
         .loudness = kPassing},
    };
}

std::vector<Recipe> boardRecipes() {
    // The game bends the pitch of the first two at random, so they are too brief to hold a note
    // that could be out of tune.
    return {
        {.file = "snd_ingame_pick_disc.mp3",
         .runs = {{knock, "A4", 0.09, 0.7},
                  {wood, "E5", 0.15, 1, 0.028},
                  {glass, "E6", 0.16, 0.3, 0.028}},
         .breath = {900, 2400, 0.12, 0.1}},
        {.file = "snd_ingame_choose_location_swipe.mp3",
         .runs = {{knock, "F#5", 0.11, 0.6}, {wood, "F#5", 0.12, 0.5}},
         .breath = {1100, 1700, 0.09, 0.2},
         .loudness = kPassing},
        // A glazed ring lands on wood and settles with one small bounce.
        {.file = "snd_ingame_drop_disc.mp3",
         .runs = {{knock, "D4", 0.14, 0.8},
                  {wood, "D4", 0.34, 0.8},
                  {glass, "D6", 0.22, 0.2},
                  {knock, "A4", 0.07, 0.26, 0.06}}},
        {.file = "snd_ingame_level_clear.mp3",
         .runs = {{wood, "D4 F#4 A4 B4 D5 E5 F#5", 0.7, 0.7, 0, 0.075},
                  {wood, "D3 A3 F#4 D5", 1.8, 0.55, 0.6, 0.012},
                  {glass, "A5 D6 F#6", 2.4, 0.55, 0.6, 0.03},
                  {glass, "A6 E6 F#6 D7", 1.4, 0.17, 0.95, 0.15}},
         .room = kHall,
         .loudness = kFanfare},
    };
}

void play(const Run& run, Track& track) {
    constexpr double kSpread = 0.5;
    const std::vector<Note> notes = readPhrase(run.notes);
    const auto count = static_cast<double>(notes.size());
    for (const Note& note : notes) {
        const double pan = kSpread * (note.start - (count - 1) / 2) / count;
        track.add(run.instrument(note.frequency, run.ring),
                  {run.time + note.start * run.step, run.gain, pan});
    }
}

Track render(const Recipe& recipe) {
    Track track;
    for (const Run& run : recipe.runs) {
        play(run, track);
    }
    const Breath& breath = recipe.breath;
    track.add(air(breath.from, breath.to, breath.length), {.gain = breath.gain});
    reverberate(track, recipe.room);
    setLoudness(track, recipe.loudness);
    trimToSilence(track);
    return track;
}

}  // namespace

std::vector<Effect> soundEffects() {
    std::vector<Effect> effects;
    for (const auto& recipes : {buttonRecipes(), boardRecipes()}) {
        for (const Recipe& recipe : recipes) {
            effects.push_back({recipe.file, render(recipe)});
        }
    }
    return effects;
}

}  // namespace kw::sounds
