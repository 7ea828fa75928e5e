/*
 * Carries a run of discs between two columns in three layers of its own: back, front and
 * reflection. The constructor takes the discs off the pole, `moveTo` shifts all layers together,
 * and `dropOn` hands the discs over.
 */
#include "game/Screens/ContentGame/LiftedRun.h"

#include "game/Rules/GameHelper.h"
#include "game/Screens/ContentGame/MovingCardGroup.h"
#include "platform/scene/Stage.h"

namespace kw::game {

LiftedRun::LiftedRun(Board& board, Column& origin)
    : origin_(origin),
      layers_{.back = add<MovingCardGroup>(board.cardScale()),
              .front = add<MovingCardGroup>(board.cardScale()),
              .reflex = add<MovingCardGroup>(board.cardScale())} {
    // With the pole's back layer at 300, its reflection at 340 and a travel height of 100, the
    // lifted reflection lies at 340 + (300 - 100) = 540.
    const CardLayers& pole = origin.layers();
    layers_.back->y = kMovementPosition();
    layers_.front->y = kMovementPosition();
    // The reflection sinks as far as the run rises.
    layers_.reflex->y = pole.reflex->y + (pole.back->y - kMovementPosition());
    layers_.reflex->yScale = -1;
    moveTo(origin.foot().x);

    pole.moveRunTo(layers_, GameHelper::getBiggestOrderedSubsequenceSize(origin.pile()), true,
                   whileAlive([this] { layers_.back->setSelected(true, true); }));
    stage().setFocus(*this);
}

void LiftedRun::moveTo(double fingerX) {
    for (CardGroup* stack : layers_.all()) {
        stack->x = fingerX;
    }
}

void LiftedRun::dropOn(const Column& column, const std::function<void()>& onLanded) {
    // The discs must pass to the column before the run removes itself, because its layers go with
    // it.
    layers_.moveRunTo(column.layers(), layers_.front->cardCount(), true, onLanded);
    removeSelf();
}

}  // namespace kw::game
