#pragma once

#include <string_view>

#include "game/Rules/Deal.h"

namespace kw::game {

/// Where the poles of a deal stand on this screen, and how large they and their discs are.
struct BoardLayout {
    explicit BoardLayout(const Deal& deal);

    /// Where pole `index`, counted from 1, stands. The row keeps as much room on either side.
    double columnX(int index) const;

    int columnCount;
    /// From one pole to the next.
    double spacing;
    /// The height at which a pole's bottom disc lies.
    double baseY;
    /// Discs shrink when there are many poles.
    double cardScale;
    /// Poles shrink with them, and are shorter still when a suit has few discs.
    double poleYScale;
    /// What follows the suit's word in the frame of a finished pole's glow.
    std::string_view glowSuffix = "_stackglow";
    /// From the bottom of the pole down to that of its glow.
    double glowOffsetY = -1;
};

}  // namespace kw::game
