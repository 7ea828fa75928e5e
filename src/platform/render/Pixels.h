#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kw {

struct PixelSize {
    int width = 0;
    int height = 0;

    std::size_t area() const { return static_cast<std::size_t>(width) * height; }

    friend constexpr bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend constexpr bool operator==(const Rgba&, const Rgba&) = default;
};

/// A picture in main memory, row by row from the top.
struct Pixels {
    PixelSize size;
    std::vector<Rgba> data;

    const Rgba& at(int x, int y) const {
        return data[static_cast<std::size_t>(y) * size.width + x];
    }
};

/// The size of a picture file. Of a PNG only the header is read.
std::optional<PixelSize> readPictureSize(const std::string& path);
/// The colours as they are in the file, not premultiplied.
std::optional<Pixels> readPicture(const std::string& path);
bool writePng(const Pixels& pixels, const std::string& path);

}  // namespace kw
