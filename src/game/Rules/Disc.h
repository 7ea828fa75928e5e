#pragma once

#include <compare>
#include <optional>
#include <vector>

namespace kw::game {

inline constexpr int kMaxSuits = 8;
inline constexpr int kMaxNumbers = 7;
/// The tallest pile whose column code is exact, and so the tallest that a level file can hold.
inline constexpr int kMaxCodedDiscs = 8;

/// A disc as the rules see it; `Card` is what shows one.
struct Disc {
    int suit = 1;    ///< Its colour, from 1.
    int number = 1;  ///< Its size, from 1 for the smallest.

    friend auto operator<=>(const Disc&, const Disc&) = default;
};

/// The discs on one pole, BOTTOM first.
using Pile = std::vector<Disc>;
/// Discs that are lifted together or looked at together, TOP first.
using DiscRun = std::vector<Disc>;

/// Whether the game has a disc of this suit and number.
bool isValid(Disc disc);

/// The suit in the tens and the number in the units: 35 is suit 3, number 5.
int encodeDisc(Disc disc);
Disc decodeDisc(int code);

/// Two decimal digits for each disc, the bottom one last; 0 for an empty pile. The code of a pile
/// taller than `kMaxCodedDiscs` is rounded, so compare piles, never their codes.
double encodeColumn(const Pile& pile);
/// Absent unless `code` is made of at most `kMaxCodedDiscs` valid disc codes.
std::optional<Pile> decodeColumn(double code);

}  // namespace kw::game
