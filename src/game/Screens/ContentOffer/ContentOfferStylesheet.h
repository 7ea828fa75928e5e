/*
 * Declares the offer popup's styles and brings in five more from the video offer, so that a screen
 * can find them all in this one namespace.
 */
#pragma once

#include "game/Screens/ContentVideoAd/ContentVideoAdStylesheet.h"

namespace kw::game::ContentOfferStylesheet {

StyleAtlas atlas();

TextStyle Description();
TextStyle GetMore();

ButtonStyle Shop();
ButtonStyle Free();
ButtonStyle Close();

// What the two offers have in common.
using ContentVideoAdStylesheet::CloseButton;
using ContentVideoAdStylesheet::Default;
using ContentVideoAdStylesheet::SilverBox;
using ContentVideoAdStylesheet::UnavailableVideo;
using ContentVideoAdStylesheet::WatchVideo;

}  // namespace kw::game::ContentOfferStylesheet
