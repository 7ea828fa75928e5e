#include "game/Screens/ContentGame/BoardLayout.h"

#include "game/Screens/ContentGame/ContentGameStylesheet.h"
#include "kwlibrary/ui/KWStyle.h"

namespace kw::game {

namespace {

/// Units of the screen's width that the poles do not share out.
constexpr double kSpareWidth = 17;
/// The share of the room's picture that lies in front of the poles.
constexpr double kFloorShare = 0.18;

struct ShortPole {
    int numberCount;
    double yScale;
    std::string_view glowSuffix;
};
constexpr ShortPole kShortPoles[] = {{4, 0.69, "_smallglow"}, {5, 0.8, "_mediumglow"}};

double getCardScale(const Deal& deal) {
    switch (deal.suits.size()) {
        case 7: return 0.875;
        case 8: return 0.75;
        default: return 1;
    }
}

double floorDepth() {
    return kFloorShare * KWStyle::getImageSize(ContentGameStylesheet::Background()).value().height;
}

}  // namespace

BoardLayout::BoardLayout(const Deal& deal)
    : columnCount(static_cast<int>(deal.configuration.size())),
      spacing((screenWidth() - kSpareWidth) / columnCount),
      baseY(screenBottom() - floorDepth()),
      cardScale(getCardScale(deal)),
      poleYScale(cardScale) {
    for (const ShortPole& pole : kShortPoles) {
        if (pole.numberCount != deal.numberCount()) continue;
        poleYScale = pole.yScale;
        glowSuffix = pole.glowSuffix;
    }
    if (poleYScale == 1) glowOffsetY = 1;
}

double BoardLayout::columnX(int index) const {
    return centerX() + (index - (columnCount + 1) / 2.0) * spacing;
}

}  // namespace kw::game
