/*
 * Stacks the discs of a lifted run at the board's scale, and can lay a coloured light behind each.
 */
#include "game/Screens/ContentGame/MovingCardGroup.h"

namespace kw::game {

MovingCardGroup::MovingCardGroup(double cardScale)
    : CardGroup({.width = 0, .height = 0, .offsetY = kCardGroupOffsetY * cardScale}) {}

void MovingCardGroup::animateSelected() {
    selectedUnderlay_ = add<Group>();
    selectedUnderlay_->toBack();
    int slot = 0;
    for (const auto& card : cards()) {
        const auto light = selectedUnderlay_->insert(card->newHighlight());
        // Slots count from 1, so the first card's light takes position 1.
        light->setPosition(getCardPosition(++slot));
        light->setFillColor(getColorBySuit(card->disc.suit)->color);
        light->setScale(KScaleUnderlay);
    }
}

}  // namespace kw::game
