/*
 * Moves a run in all three stacks alike, the front one last, so that `onLanded` finds the other
 * two already filled.
 */
#include "game/Screens/ContentGame/CardLayers.h"

namespace kw::game {

void CardLayers::moveRunTo(const CardLayers& destination, int count, bool animated,
                           const std::function<void()>& onLanded) const {
    destination.back->pushCards(back->popCards(count), animated);
    destination.reflex->pushCards(reflex->popCards(count), animated);
    destination.front->pushCards(front->popCards(count), animated, onLanded);
}

}  // namespace kw::game
