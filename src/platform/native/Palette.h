/*
 * Holds the shared colours as compile-time constants, which the views use as they are or thin out
 * with withAlpha.
 */
#pragma once

#include "platform/base/Color.h"

/// The colours that all native views share.
namespace kw::palette {

inline constexpr Color kInk = Color::bytes(54, 62, 88);
inline constexpr Color kSoftInk = Color::bytes(92, 100, 126);
inline constexpr Color kShade = Color::bytes(38, 42, 72);
inline constexpr Color kPaper = Color::bytes(255, 253, 250);
inline constexpr Color kDeepPaper = Color::bytes(244, 241, 242);
inline constexpr Color kRule = Color::bytes(203, 207, 222);
inline constexpr Color kAccent = Color::bytes(44, 126, 150);
// Fills a text box that has no background.
inline constexpr Color kClear = Color::gray(1, 0);

}  // namespace kw::palette
