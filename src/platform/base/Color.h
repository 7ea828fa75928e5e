#pragma once

namespace kw {

/// Red, green, blue and opacity, each from 0 to 1, not premultiplied.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    static constexpr Color gray(double level, double alpha = 1) {
        return {level, level, level, alpha};
    }
    /// From components that run from 0 to 255.
    static constexpr Color bytes(double red, double green, double blue, double alpha = 255) {
        return {red / 255, green / 255, blue / 255, alpha / 255};
    }

    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

/// How a drawn colour combines with what is beneath it.
enum class BlendMode { Normal, Add, Multiply, Screen };

}  // namespace kw
