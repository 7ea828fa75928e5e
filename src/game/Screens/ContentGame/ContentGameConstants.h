#pragma once

#include "kwlibrary/core/KWScreenDimensions.h"
#include "platform/base/Color.h"

namespace kw::game {

/// Each disc is shown three times, so that its pole can pass through it and the floor mirror it.
enum class CardType { kBackCard, kFrontCard, kReflexCard };

/// Units from one disc of a stack to the next, at full size.
inline constexpr double kCardGroupOffsetY = -16;
/// Of the light behind a lifted disc.
inline constexpr double KScaleUnderlay = 1.15;

/// The height at which the deepest disc of a lifted run travels.
inline double kMovementPosition() {
    return screenTop() + 100;
}

// The light behind a lifted disc, by suit.
inline constexpr Color kTintRed = {1, 0.431, 0.431};
inline constexpr Color kTintBlue = {0.388, 0.592, 1};
inline constexpr Color kTintGreen = {0.475, 1, 0.4};
inline constexpr Color kTintYellow = {1, 0.925, 0.322};
inline constexpr Color kTintPurple = {1, 0.392, 0.973};
inline constexpr Color kTintBlack = {0.678, 0.678, 0.678};
inline constexpr Color kTintBrown = {1, 0.69, 0.353};
inline constexpr Color kTintWhite = {0.6, 1, 0.961};

}  // namespace kw::game
