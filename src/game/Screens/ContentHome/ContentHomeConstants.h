#pragma once

namespace kw::game::ContentHomeConstants {

/// Milliseconds in which the buttons slide in.
inline constexpr double kButtonsAnimations = 500;
/// Milliseconds before the discs drop onto their sticks.
inline constexpr double kTimeDiscsAnimation = 1000;

}  // namespace kw::game::ContentHomeConstants
