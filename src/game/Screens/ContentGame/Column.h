#pragma once

#include "game/Screens/ContentGame/BoardLayout.h"
#include "game/Screens/ContentGame/CardLayers.h"
#include "kwlibrary/core/KWTransition.h"

namespace kw::game {

/// One pole of the board with its discs, their reflections, their shadow and the area that answers
/// to a finger. The group itself lies at the origin.
class Column : public Group {
public:
    /// The discs rise from the foot to their slots. A glow will go into `glowLayer`.
    Column(int index, const Pile& pile, const BoardLayout& layout, Group& glowLayer);

    /// From 1 at the left.
    const int index;

    const CardLayers& layers() const { return layers_; }
    Pile pile() const { return layers_.front->pile(); }
    bool isEmpty() const { return layers_.front->cardCount() == 0; }
    /// Where the bottom disc lies.
    Vec2 foot() const { return layers_.front->position(); }
    /// Where the top disc lies; for an empty pole, one step below the foot.
    Vec2 topSlot() const;
    /// The x up to which a finger counts as over this pole and not the next.
    double rightBound() const;

    /// A finger has come down on the pole's area.
    Signal<> pressed;

    /// Fades in the light of a finished pole through a slot of `owner`, so that the fade pauses
    /// and ends with it; an end by any means leaves the light at full strength. Nothing happens if
    /// the pole is empty or has it.
    void insertGlowStack(TransitionControls& owner);
    void removeGlowStack();
    bool isGlowing() const { return static_cast<bool>(glowStack_); }
    const Node* glowStack() const { return glowStack_.get(); }

private:
    Ref<CardGroup> addStack(CardType type, const Pile& pile, double offsetY);
    void addPole();
    Ref<Node> addShadow();
    void addTouchRect();

    BoardLayout layout_;
    CardLayers layers_;
    Ref<Node> pipe_;
    Weak<Group> glowLayer_;
    Weak<Node> glowStack_;
};

}  // namespace kw::game
