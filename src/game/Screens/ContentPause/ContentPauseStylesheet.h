#pragma once

#include "game/GeneralStylesheet.h"

namespace kw::game::ContentPauseStylesheet {

TextStyle Level();
TextStyle Pause();
TextStyle Best();
TextStyle BestCounter();
TextStyle BestMoves();

using GeneralStylesheet::Tutorial;
ButtonStyle Restart();
/// The back arrow, which the screen mirrors.
ButtonStyle Resume();
ButtonStyle Menu();

}  // namespace kw::game::ContentPauseStylesheet
