/*
 * Offers the looks of the level-result screen as functions that return them by value.
 */
#pragma once

#include "kwlibrary/ui/Styles.h"

namespace kw::game::ContentGameOverStylesheet {

StyleAtlas atlas();

TextStyle Level();
TextStyle Moves();
TextStyle Completed();

ButtonStyle Menu();
ButtonStyle Retry();
ButtonStyle Next();

}  // namespace kw::game::ContentGameOverStylesheet
