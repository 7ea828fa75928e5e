/*
 * Turns a disc into one of three pictures by building a frame's name from the suit's word and the
 * disc's size. The constructor checks the disc before it loads a picture, and the suit lookup
 * relies on that. Selection is a flag on every card, but only a back card has a light to switch.
 */
#include "game/Screens/ContentGame/Card.h"

#include "game/Screens/ContentGame/ContentGameStylesheet.h"
#include "platform/base/Format.h"

namespace kw::game {

namespace {

// Suit n is entry n - 1, so the order matters: 1 is red and 8 is white.
constexpr SuitColor kSuitColors[kMaxSuits] = {
    {"red", kTintRed},       {"blue", kTintBlue},   {"green", kTintGreen}, {"yellow", kTintYellow},
    {"purple", kTintPurple}, {"black", kTintBlack}, {"brown", kTintBrown}, {"white", kTintWhite}};

/// `pattern` takes the suit's word and the disc's size, which frames count from 0.
Ref<Node> newDiscImage(const char* pattern, Disc disc) {
    // Suit 1 and number 3 with the front pattern give `redpiece_02_front`. The suit must exist, as
    // the lookup's result is used without a test.
    return ContentGameStylesheet::newImage(
        format(pattern, getColorBySuit(disc.suit)->nameColor, disc.number - 1));
}

}  // namespace

std::optional<SuitColor> getColorBySuit(int suit) {
    if (suit < 1 || suit > kMaxSuits) return std::nullopt;
    return kSuitColors[suit - 1];
}

Card::Card(const Def& def)
    : disc(def.disc), cardType(def.cardType), hash(def.hash.value_or(encodeDisc(def.disc))) {
    if (!isValid(disc)) {
        fail(format("There is no disc of suit %d and number %d", disc.suit, disc.number));
    }
    loadConfiguration();
    // Comes after the loading, which creates the underlay that this shows or hides.
    setSelected(def.selected);
}

void Card::setSelected(bool isSelected) {
    isSelected_ = isSelected;
    if (selectedUnderlay_) selectedUnderlay_->isVisible = isSelected;
}

Ref<Node> Card::newHighlight() const {
    return ContentGameStylesheet::newImage(format("highlight%02d", disc.number - 1));
}

void Card::loadConfiguration() {
    switch (cardType) {
        case CardType::kBackCard:
            selectedUnderlay_ = insert(newHighlight());
            insert(newDiscImage("%spiece_%02d_back", disc));
            break;
        case CardType::kFrontCard: insert(newDiscImage("%spiece_%02d_front", disc)); break;
        case CardType::kReflexCard: insert(newDiscImage("%s_blur%02d", disc)); break;
    }
}

std::vector<Disc> discsOf(const Cards& cards) {
    std::vector<Disc> discs;
    discs.reserve(cards.size());
    for (const auto& card : cards) {
        discs.push_back(card->disc);
    }
    return discs;
}

}  // namespace kw::game
