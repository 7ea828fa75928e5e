#pragma once

#include "platform/scene/Sprite.h"

namespace kw::game {

inline constexpr const char* StarAnimationIdle = "starAnimationIdle";
inline constexpr const char* StarAnimationRotate = "starAnimationRotate";

/// A star that rests, or turns without end.
namespace SpriteStar {

/// At rest.
Ref<Sprite> newStar();

}  // namespace SpriteStar

}  // namespace kw::game
