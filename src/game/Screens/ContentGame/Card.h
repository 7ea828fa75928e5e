#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/Rules/Disc.h"
#include "game/Screens/ContentGame/ContentGameConstants.h"
#include "kwlibrary/ui/KWTransitionImproved.h"
#include "platform/scene/Group.h"

namespace kw::game {

struct SuitColor {
    /// The word that the suit's frames begin with.
    std::string_view nameColor;
    Color color;
};

/// Absent for a suit that the game does not have.
std::optional<SuitColor> getColorBySuit(int suit);

struct CardDef {
    Disc disc;
    CardType cardType = CardType::kFrontCard;
    bool selected = false;
    /// Absent: the disc's code.
    std::optional<int> hash;
};

/// One of the three pictures of a disc, centred on its position.
class Card : public Group, public TweenControls {
public:
    using Def = CardDef;
    /// Throws for a disc that the game does not have.
    explicit Card(const Def& def = {});

    const Disc disc;
    const CardType cardType;
    const int hash;

    bool isSelected() const { return isSelected_; }
    /// Only a back half shows it, by a light behind it.
    void setSelected(bool isSelected);

    /// A white light of the disc's shape, in no group yet.
    Ref<Node> newHighlight() const;

private:
    void loadConfiguration();

    Ref<Node> selectedUnderlay_;
    bool isSelected_ = false;
};

using Cards = std::vector<Ref<Card>>;

/// What the cards show, in the same order.
std::vector<Disc> discsOf(const Cards& cards);

}  // namespace kw::game
