#pragma once

/// What the player is told when one of the game's own files cannot be used.
namespace kw::game {

void alertUnreadablePack();
void alertUnreadableLevel();

}  // namespace kw::game
