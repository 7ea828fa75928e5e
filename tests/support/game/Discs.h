#pragma once

#include <ostream>
#include <vector>

#include "game/Rules/Level.h"

namespace kw::game {

/// The discs with these codes, in this order.
std::vector<Disc> discs(const std::vector<int>& codes);

/// A deal of these piles of disc codes, bottom first, with the suits and numbers found in them.
Deal dealOf(const std::vector<std::vector<int>>& piles);

/// Whether every move of `solution`, last move first, is legal and the deal ends up solved.
bool wins(const Deal& deal, const std::vector<Move>& solution);

void PrintTo(Disc disc, std::ostream* out);

}  // namespace kw::game
