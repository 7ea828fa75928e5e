#pragma once

#include "platform/scene/Sprite.h"

namespace kw::game {

inline constexpr const char* TutorialAnimationLoop = "TutorialAnimationLoop";

/// The looping pictures of a tutorial in pages.
namespace SpriteTutorial {

/// Not playing yet. Only pages 2 to 5 have one; null for any other.
Ref<Sprite> newSpriteTutorial(int pageNumber);

}  // namespace SpriteTutorial

}  // namespace kw::game
