#pragma once

#include "kwlibrary/core/KWContentStack.h"

namespace kw::game {

/// Brings the game up, once its modules are defined, and shows the home screen. Everything after
/// this runs from events. Gives the main stack, which the stage owns.
KWContentStack& startGame();

}  // namespace kw::game
