#pragma once

#include <functional>
#include <optional>
#include <variant>

#include "game/Screens/ContentGame/Card.h"

namespace kw::game {

/// The step from one slot to the next, or a function from a slot's number to its place.
using SlotOffset = std::variant<double, std::function<double(int slot)>>;

struct CardGroupDef {
    static constexpr double kDefaultWidth = 58;
    static constexpr double kDefaultOffsetY = -20;

    /// Bottom first. They count as the group's, but are neither inserted nor placed.
    Cards cards;
    /// Of the unseen body that stands on the group's origin.
    double width = kDefaultWidth;
    double height = screenHeight();
    SlotOffset offsetX = 0.0;
    SlotOffset offsetY = kDefaultOffsetY;
};

/// A stack of cards whose foot is the group's origin. Slots count from 1 at the bottom, and runs
/// that go in or out are always top first. It knows no rules: ask `GameHelper` about its `pile`.
class CardGroup : public Group, public TweenControls {
public:
    using Def = CardGroupDef;
    explicit CardGroup(const Def& def = {});

    /// A picture, owned by somebody else, that is to follow the size of the bottom card.
    Weak<Node> shadow;

    /// Bottom first.
    const Cards& cards() const { return cards_; }
    Pile pile() const { return discsOf(cards_); }
    int cardCount() const { return static_cast<int>(cards_.size()); }
    /// The column code.
    virtual double hash() const { return encodeColumn(pile()); }

    /// Takes the cards from wherever they are on the screen. `onComplete` is called when the last
    /// has landed, and never if one of them is pushed elsewhere before that.
    void pushCards(const Cards& run, bool animated = false,
                   const std::function<void()>& onComplete = {});
    /// The top `count` cards, or all that there are. They come in no group and keep their places on
    /// the screen.
    Cards popCards(std::optional<int> count = {});
    Cards peekCards(std::optional<int> count = {}) const;

    /// In the group's own coordinates.
    Vec2 getCardPosition(int slot) const;

    /// Takes `time` milliseconds, or the tween engine's default.
    void updateShadow(std::optional<double> time = {});

    /// A change plays its animation if `animated`. The first call always counts as a change.
    void setSelected(bool selected, bool animated = false);

protected:
    /// Glides in a straight line at a steady speed.
    virtual void animateCardMovement(Card& card, Vec2 place, std::function<void()> onComplete);
    virtual void animateSelected() {}
    virtual void animateDeselected() {}

private:
    Vec2 shadowScale() const;

    Cards cards_;
    SlotOffset offsetX_;
    SlotOffset offsetY_;
    std::optional<bool> selected_;
    /// The milliseconds of the last glide, which the shadow keeps pace with.
    std::optional<double> time_;
};

}  // namespace kw::game
