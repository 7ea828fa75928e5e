// Synthesises the game's music and sound effects. See docs/sound.md.
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include "Effects.h"
#include "Mastering.h"
#include "Theme.h"

// Renders every effect and then the theme into assets/Sounds under the given directory. The folder
// is made first because opening a file for writing does not create it. The first exception ends
// the run with a failure code, leaving files already written in place.
int main(int argc, char** argv) {
    using namespace kw::sounds;

    if (argc != 2) {
        std::cerr << "usage: make_sounds RESOURCE_DIRECTORY\n";
        return EXIT_FAILURE;
    }
    try {
        const auto folder = std::filesystem::path(argv[1]) / "assets" / "Sounds";
        std::filesystem::create_directories(folder);
        for (const Effect& effect : soundEffects()) {
            writeMp3(effect.track, folder / effect.file);
        }
        writeMp3(mainTheme(), folder / "mus_maintheme_tovalo.mp3");
    } catch (const std::exception& error) {
        std::cerr << "make_sounds: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
