#pragma once

#include <vector>

#include "game/Rules/Disc.h"

namespace kw::game {

/// The discs in play and where they lie: one disc of each suit and number, over some poles.
struct Deal {
    std::vector<int> suits;
    /// The rules use only how many there are, so a deal can be solved only if they are 1 to N.
    std::vector<int> numbers;
    /// One pile for each pole, the leftmost first.
    std::vector<Pile> configuration;

    /// N: the number of the largest disc, and the height of a whole suit.
    int numberCount() const { return static_cast<int>(numbers.size()); }

    friend bool operator==(const Deal&, const Deal&) = default;
};

/// Carries the top ordered run of one pole to another. Poles are counted from 1.
struct Move {
    int origin = 0;
    int destination = 0;

    friend bool operator==(const Move&, const Move&) = default;
};

}  // namespace kw::game
