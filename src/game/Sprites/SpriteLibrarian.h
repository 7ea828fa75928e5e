#pragma once

#include "platform/scene/Sprite.h"

namespace kw::game {

inline constexpr const char* MouthAnimation = "MouthAnimation";
inline constexpr const char* EyeOpen = "EyeOpen";
inline constexpr const char* EyeClosed = "EyeClosed";

/// The moving parts of a face. Neither sprite is playing yet.
namespace SpriteLibrarian {

/// Opens and shuts five times.
Ref<Sprite> newMouth();
/// Holds both of the eye sequences.
Ref<Sprite> newEye();

}  // namespace SpriteLibrarian

}  // namespace kw::game
