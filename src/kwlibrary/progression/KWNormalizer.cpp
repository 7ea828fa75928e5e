/*
 * Rounds by dividing the value by `scale`, finding a step with a binary search and multiplying
 * back.
 */
#include "kwlibrary/progression/KWNormalizer.h"

#include <algorithm>
#include <iterator>

#include "kwlibrary/core/Diagnostics.h"

namespace kw::KWNormalizer {

double normalizeCeil(double value, double scale, Ladder levels) {
    checkIn(!levels.empty(), "KWNormalizer", "normalizeCeil", "the ladder has no steps");
    // The last step is left out of the search, so it is the answer when no other fits: 22 gives
    // 25, and 1500 gives 1000.
    return *std::lower_bound(levels.begin(), std::prev(levels.end()), value / scale) * scale;
}

double normalizeFloor(double value, double scale, Ladder levels) {
    // Finds the first step above the value, so an exact step is kept: 25 gives 25, and 24 gives
    // 20.
    const auto above = std::upper_bound(levels.begin(), levels.end(), value / scale);
    return above == levels.begin() ? 0 : *std::prev(above) * scale;
}

}  // namespace kw::KWNormalizer
