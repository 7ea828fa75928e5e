#pragma once

#include "platform/base/Color.h"

/// The colours that several screens share. One that a single screen uses stays in its stylesheet.
namespace kw::game::Colors {

inline constexpr Color Black = Color::gray(0);
inline constexpr Color DarkGrey = Color::gray(0.25);
inline constexpr Color DarkGrey2 = Color::gray(0.35);
inline constexpr Color Grey = Color::gray(0.65);
inline constexpr Color LightGrey = Color::gray(0.9);
inline constexpr Color White = Color::gray(1);

/// Dims the screen behind a popup.
inline constexpr Color BlackTransparent = Black.withAlpha(0.75);
inline constexpr Color BlackTransparent2 = Black.withAlpha(0.5);

// Half transparent.
inline constexpr Color Red = {1, 0, 0, 0.5};
inline constexpr Color Green = {0, 1, 0, 0.5};
inline constexpr Color Yellow = {1, 1, 0, 0.5};

}  // namespace kw::game::Colors
