/*
 * Builds deals from plain disc codes and replays solutions on a real GameController, so that tests
 * can state positions as numbers and have the rules judge them.
 */
#include "support/game/Discs.h"

#include <algorithm>
#include <set>

#include "game/Generator/GameController.h"

namespace kw::game {

std::vector<Disc> discs(const std::vector<int>& codes) {
    std::vector<Disc> result(codes.size());
    std::transform(codes.begin(), codes.end(), result.begin(), decodeDisc);
    return result;
}

Deal dealOf(const std::vector<std::vector<int>>& piles) {
    Deal deal;
    std::set<int> suits;
    std::set<int> numbers;
    for (const std::vector<int>& codes : piles) {
        for (const Disc disc : deal.configuration.emplace_back(discs(codes))) {
            suits.insert(disc.suit);
            numbers.insert(disc.number);
        }
    }
    // The sets drop duplicates and sort: suits come out ascending and numbers, read from the back,
    // descending.
    deal.suits.assign(suits.begin(), suits.end());
    deal.numbers.assign(numbers.rbegin(), numbers.rend());
    return deal;
}

bool wins(const Deal& deal, const std::vector<Move>& solution) {
    GameController game(deal);
    const auto play = [&](Move move) { return game.move(move.origin, move.destination); };
    // The replay stops at the first illegal move. An empty solution wins only if the deal is
    // finished from the start.
    return std::all_of(solution.rbegin(), solution.rend(), play) && game.isFinished();
}

// GoogleTest finds this by its name and prints a disc as its code in failure messages.
void PrintTo(Disc disc, std::ostream* out) {
    *out << encodeDisc(disc);
}

}  // namespace kw::game
