#include "support/platform/Pictures.h"

#include "platform/storage/Files.h"

namespace kw::test {

void writePicture(std::string_view name, PixelSize size,
                  const std::function<Rgba(int x, int y)>& pixelAt) {
    Pixels pixels{.size = size};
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

}  // namespace kw::test
