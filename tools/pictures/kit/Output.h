#pragma once

#include <string>

#include "kit/Atlas.h"

namespace kw::art {

/// The resource directory, which results are written into. Paths are relative to it.
class Output {
public:
    explicit Output(std::string directory) : directory_(std::move(directory)) {}

    /// Writes the image and the descriptor of an atlas at each scale; `stem` has no extension.
    void writeAtlas(const std::string& stem, Atlas atlas) const;
    /// Draws and writes a picture of `bounds` at each scale; `stem` has no extension.
    void writePicture(const std::string& stem, Rect bounds, const Painter& paint,
                      bool opaque) const;
    /// Writes one image under exactly this name.
    void writeImage(const std::string& file, const Canvas& image, bool opaque) const;
    void writeText(const std::string& file, const std::string& text) const;

private:
    /// The full path of `file`, its folder having been made.
    std::string prepare(const std::string& file) const;

    std::string directory_;
};

}  // namespace kw::art
