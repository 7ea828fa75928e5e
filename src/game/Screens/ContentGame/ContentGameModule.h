#pragma once

namespace kw::game {

/// Defines `gameContentModuleFile`, which opens the current level of the current pack. When that
/// cannot be read, the player is told so and gets a selection screen instead.
void defineContentGame();

}  // namespace kw::game
