/*
 * Checks discs and packs them into numbers. A pile becomes one number in base 100, two digits a
 * disc, which decodeColumn takes apart again from the lowest pair up.
 */
#include "game/Rules/Disc.h"

#include <cmath>
#include <cstdint>

namespace kw::game {
namespace {

constexpr int kSuitPlace = 10;
constexpr int kDiscPlace = 100;

}  // namespace

bool isValid(Disc disc) {
    return disc.suit >= 1 && disc.suit <= kMaxSuits && disc.number >= 1 &&
           disc.number <= kMaxNumbers;
}

int encodeDisc(Disc disc) {
    return disc.suit * kSuitPlace + disc.number;
}

Disc decodeDisc(int code) {
    return {.suit = code / kSuitPlace, .number = code % kSuitPlace};
}

// Goes from the top disc down, so that the bottom one ends in the lowest digits: disc 12 lying on
// disc 13 gives 12, then 12 * 100 + 13 = 1213.
double encodeColumn(const Pile& pile) {
    double code = 0;
    for (auto disc = pile.rbegin(); disc != pile.rend(); ++disc) {
        code = code * kDiscPlace + encodeDisc(*disc);
    }
    return code;
}

std::optional<Pile> decodeColumn(double code) {
    // NaN fails the comparisons, and the upper bound of 10^16 keeps the cast to int64 below in
    // range.
    const bool inRange = code >= 0 && code < std::pow(kDiscPlace, kMaxCodedDiscs);
    if (!inRange || code != std::trunc(code)) return std::nullopt;

    Pile pile;
    for (auto rest = static_cast<std::int64_t>(code); rest > 0; rest /= kDiscPlace) {
        pile.push_back(decodeDisc(static_cast<int>(rest % kDiscPlace)));
        // Also refuses a pair 00 below other discs, since it decodes to suit 0.
        if (!isValid(pile.back())) return std::nullopt;
    }
    return pile;
}

}  // namespace kw::game
