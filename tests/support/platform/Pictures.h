#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/render/Pixels.h"

namespace kw::test {

inline constexpr Rgba kWhitePixel = {255, 255, 255, 255};
inline constexpr Rgba kBlackPixel = {0, 0, 0, 255};

/// Writes a PNG file into the running engine's temporary directory.
void writePicture(std::string_view name, PixelSize size,
                  const std::function<Rgba(int x, int y)>& pixelAt);
void writePicture(std::string_view name, PixelSize size, Rgba color = kWhitePixel);

/// How many pixels of two pictures differ; all of them, and more, when their sizes do.
std::size_t differingPixels(const Pixels& a, const Pixels& b);

}  // namespace kw::test
