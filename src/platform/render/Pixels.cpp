#include "platform/render/Pixels.h"

#include <SDL_image.h>

#include <array>
#include <string_view>

#include "platform/render/SdlHandles.h"

namespace kw {

namespace {

/// The signature, then the length and the name of the chunk that holds the size.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
/// Pixels. No graphics card takes more, so a longer side means a damaged file.
constexpr Uint32 kLongestSide = 16384;
/// Reading, with the file's descriptor closed in any program that the game starts meanwhile.
constexpr const char* kReadKeptFromPrograms = "rbe";

}  // namespace

std::optional<PixelSize> readPictureSize(const std::string& path) {
    const SdlHandle<SDL_RWops> file(SDL_RWFromFile(path.c_str(), kReadKeptFromPrograms));
    std::array<char, kPngStart.size()> start{};
    if (!file || SDL_RWread(file.get(), start.data(), start.size(), 1) != 1) return std::nullopt;

    if (std::string_view(start.data(), start.size()) != kPngStart) {
        const auto picture = readPicture(path);
        return picture ? std::optional(picture->size) : std::nullopt;
    }
    const Uint32 width = SDL_ReadBE32(file.get());
    const Uint32 height = SDL_ReadBE32(file.get());
    const auto isSound = [](Uint32 side) { return side > 0 && side <= kLongestSide; };
    if (!isSound(width) || !isSound(height)) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Pixels> readPicture(const std::string& path) {
    SdlHandle<SDL_Surface> surface(
        IMG_Load_RW(SDL_RWFromFile(path.c_str(), kReadKeptFromPrograms), 1));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Pixels pixels{.size = {surface->w, surface->h}};
    pixels.data.resize(pixels.size.area());
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                      surface->pitch, SDL_PIXELFORMAT_RGBA32, pixels.data.data(),
                      pitchOf(surface->w));
    return pixels;
}

bool writePng(const Pixels& pixels, const std::string& path) {
    constexpr int kBitsPerPixel = 32;
    const SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Rgba*>(pixels.data.data()), pixels.size.width, pixels.size.height, kBitsPerPixel,
        pitchOf(pixels.size.width), SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace kw
