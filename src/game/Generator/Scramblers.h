#pragma once

#include <optional>
#include <vector>

#include "game/Generator/ConfigurationGenerator.h"

/// Deals made by disordering the solved one with forced moves. They need not be solvable. Both
/// scramblers give nothing when they fail to bring the piles within one disc of each other.
namespace kw::game::GameConfiguration {

struct ScrambleParams {
    std::vector<int> suits;
    std::vector<int> numbers;
    /// As for `newComplete`.
    std::optional<int> columns;
    /// Passes of scrambling.
    int minMoves = 100;
    /// The limit on all passes of the simple scrambler, and on the complex one's evening out.
    int maxMoves = 10000;
    /// How often, in percent, a longer run than the top ordered one is taken.
    double chance = 0;
};

/// Moves parts of runs, and poles that are one run, onto the smallest pile. Its longer run is the
/// top decreasing one.
std::optional<Deal> newSimpleShuffled(const ScrambleParams& params, Random& random = rng());

/// Moves parts of runs to random poles, then evens the piles out. Its longer run is the whole pile.
std::optional<Deal> newComplexShuffled(const ScrambleParams& params, Random& random = rng());

}  // namespace kw::game::GameConfiguration
