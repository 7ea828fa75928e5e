/*
 * Builds test pictures pixel by pixel, saves them as PNG files, and counts the pixels in which two
 * pictures differ.
 */
#include "support/platform/Pictures.h"

#include <cstdint>

#include "platform/storage/Files.h"

namespace kw::test {

void writePicture(std::string_view name, PixelSize size,
                  const std::function<Rgba(int x, int y)>& pixelAt) {
    Pixels pixels{.size = size};
    // Rows follow each other in `data`: in a picture 3 wide, the pixel (1, 1) lands at index 4.
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            pixels.data.push_back(pixelAt(x, y));
        }
    }
    check(writePng(pixels, files().path(name, Directory::Temporary)), "Cannot write a picture");
}

void writePicture(std::string_view name, PixelSize size, Rgba color) {
    writePicture(name, size, [color](int, int) { return color; });
}

std::size_t differingPixels(const Pixels& a, const Pixels& b) {
    // Equal sizes let one index serve both pictures below.
    if (a.size != b.size) return SIZE_MAX;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.data.size(); ++i) {
        differing += !(a.data[i] == b.data[i]);
    }
    return differing;
}

}  // namespace kw::test
