#pragma once

#include "game/Screens/ContentGame/CardGroup.h"

namespace kw::game {

/// A stack without a body, which carries lifted cards. While it is selected each has a light of
/// its suit's colour behind it.
class MovingCardGroup : public CardGroup {
public:
    /// `cardScale` is that of the cards that it will carry.
    explicit MovingCardGroup(double cardScale = 1);

private:
    void animateSelected() override;
    void animateDeselected() override { removeNode(selectedUnderlay_); }

    Ref<Group> selectedUnderlay_;
};

}  // namespace kw::game
