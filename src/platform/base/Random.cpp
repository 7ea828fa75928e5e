/*
 * Steps a 64-bit state and scrambles each step into a fraction, which is then scaled to whole
 * numbers.
 */
#include "platform/base/Random.h"

namespace kw {

double Random::unit() {
    // SplitMix64; the top 53 bits fill a double's mantissa.
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1.0p-53;
}

int Random::between(int low, int high) {
    check(low <= high, "Random::between: the interval is empty");
    // Counted as a double because the span can exceed an `int`; 1 to 6 gives 6.
    const double count = static_cast<double>(high) - low + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(unit() * count));
}

}  // namespace kw
