#pragma once

namespace kw::art {

/// A colour with straight alpha; every channel runs from 0 to 1.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    constexpr Color alpha(double opacity) const { return {r, g, b, opacity}; }
};

/// The opaque colour written as 0xRRGGBB.
constexpr Color rgb(unsigned hex) {
    return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

/// The colour a share `t` of the way between two others.
constexpr Color mix(Color from, Color to, double t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

constexpr Color multiply(Color left, Color right) {
    return {left.r * right.r, left.g * right.g, left.b * right.b, left.a * right.a};
}

constexpr Color kClear{0, 0, 0, 0};
constexpr Color kWhite{1, 1, 1};

}  // namespace kw::art
