/*
 * Builds the discs suit by suit and hands them out from the front, so the list order is the
 * drawing order.
 */
#include "game/Generator/Deck.h"

namespace kw::game {

Deck::Deck(const Params& params) {
    for (const int suit : params.suits) {
        for (const int number : params.numbers) {
            cards_.push_back({suit, number});
        }
    }
    // Fixed here, so drawing does not change it and a dealing loop can count up to it.
    size_ = static_cast<int>(cards_.size());
}

void Deck::shuffle(Random& random) {
    random.shuffle(cards_);
}

std::optional<Disc> Deck::drawCard() {
    if (cards_.empty()) return std::nullopt;
    const Disc disc = cards_.front();
    cards_.erase(cards_.begin());
    return disc;
}

std::vector<Disc> Deck::drawnCards(int count) {
    std::vector<Disc> drawn;
    while (std::ssize(drawn) < count && !cards_.empty()) {
        drawn.push_back(*drawCard());
    }
    return drawn;
}

}  // namespace kw::game
