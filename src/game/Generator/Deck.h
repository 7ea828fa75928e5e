#pragma once

#include <optional>
#include <vector>

#include "game/Rules/Disc.h"
#include "platform/base/Random.h"

namespace kw::game {

/// One disc of every suit and number, to be dealt.
class Deck {
public:
    struct Params {
        std::vector<int> suits;
        std::vector<int> numbers;
    };

    /// Suit by suit, and within a suit number by number, in the order given.
    explicit Deck(const Params& params);

    /// The discs not yet drawn, the next one first.
    const std::vector<Disc>& cards() const { return cards_; }
    /// How many discs there were before any was drawn.
    int size() const { return size_; }

    void shuffle(Random& random = rng());
    /// Nothing when the deck is empty.
    std::optional<Disc> drawCard();
    /// Draws `count` discs, or as many as are left.
    std::vector<Disc> drawnCards(int count);

private:
    std::vector<Disc> cards_;
    int size_ = 0;
};

}  // namespace kw::game
