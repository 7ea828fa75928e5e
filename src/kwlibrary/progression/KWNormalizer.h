#pragma once

#include <span>
#include <string_view>

/// Rounds a value onto a ladder of steps, so that figures can be counted in a few buckets.
namespace kw::KWNormalizer {

inline constexpr std::string_view kModulePath = "kwlibrary.KWNormalizer";

/// At least one step, in rising order.
using Ladder = std::span<const double>;

// clang-format off
inline constexpr double kDefaultLevels[] = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
    25, 30, 35, 40, 45, 50,
    60, 70, 80, 90, 100,
    120, 140, 160, 180, 200,
    300, 400, 500, 600, 700, 800, 900, 1000};
// clang-format on

/// The lowest step, times `scale`, that is not below the value; beyond the ladder, its last.
double normalizeCeil(double value, double scale = 1, Ladder levels = kDefaultLevels);
/// The highest step, times `scale`, that is not above the value; below the ladder, 0.
double normalizeFloor(double value, double scale = 1, Ladder levels = kDefaultLevels);

}  // namespace kw::KWNormalizer
