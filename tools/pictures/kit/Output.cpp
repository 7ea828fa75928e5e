/*
 * Writes atlases and pictures once per density, adding the density's suffix to the stem. Each file
 * gets its path from `prepare`, so its folder exists before the file is opened.
 */
#include "kit/Output.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace kw::art {
namespace {

struct Density {
    const char* suffix;
    int scale;
};

constexpr Density kDensities[] = {{"", 1}, {"-ipad", 2}, {"-ipadhd", 4}};

}  // namespace

void Output::writeAtlas(const std::string& stem, Atlas atlas) const {
    // The atlas is a copy, packed once before the loop, so the caller's stays as it was.
    atlas.pack();
    for (const auto& [suffix, scale] : kDensities) {
        writeImage(stem + suffix + ".png", atlas.draw(scale), false);
        writeText(stem + suffix + ".json", atlas.describe(scale));
    }
}

void Output::writePicture(const std::string& stem, Rect bounds, const Painter& paint,
                          bool opaque) const {
    for (const auto& [suffix, scale] : kDensities) {
        // `paint` runs anew for each density instead of one image being resized, so it must draw
        // the same thing every time.
        Canvas canvas(bounds, scale);
        paint(canvas);
        writeImage(stem + suffix + ".png", canvas, opaque);
    }
}

void Output::writeImage(const std::string& file, const Canvas& image, bool opaque) const {
    image.save(prepare(file), opaque);
}

void Output::writeText(const std::string& file, const std::string& text) const {
    std::ofstream stream(prepare(file));
    // Flushing brings a late write error into this test; the stream's destructor would swallow it.
    if (!(stream << text << std::flush)) throw std::runtime_error(file + ": cannot be written");
}

std::string Output::prepare(const std::string& file) const {
    const std::filesystem::path path = std::filesystem::path(directory_) / file;
    std::filesystem::create_directories(path.parent_path());
    return path.string();
}

}  // namespace kw::art
