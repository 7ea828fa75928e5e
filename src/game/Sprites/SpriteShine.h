#pragma once

#include "platform/scene/Sprite.h"

namespace kw::game {

inline constexpr const char* ShineAnimation = "ShineAnimation";

/// A glint that plays once.
namespace SpriteShine {

/// Not playing yet.
Ref<Sprite> newShine();

}  // namespace SpriteShine

}  // namespace kw::game
