#pragma once

#include "platform/base/Color.h"

namespace kw {

/// Red, green and blue, each from 0 to 255: the colours of particles and of a map's sliders.
struct Rgb255 {
    double r = 0;
    double g = 0;
    double b = 0;

    constexpr Color toColor() const { return Color::bytes(r, g, b); }

    friend constexpr bool operator==(const Rgb255&, const Rgb255&) = default;
};

}  // namespace kw
