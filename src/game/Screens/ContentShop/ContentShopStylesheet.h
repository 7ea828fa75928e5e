#pragma once

#include "kwlibrary/ui/Styles.h"

namespace kw::game::ContentShopStylesheet {

StyleAtlas atlas();

/// Dims the screen beneath.
BackgroundStyle Default();

/// What a share-to-buy row stands on.
ImageSpec SharePlate();

TextStyle TitleText();
TextStyle CellDescription();
TextStyle Price();

ButtonStyle Close();
ButtonStyle BuyIAP();
// For kinds of row that the solution packs do not need.
ButtonStyle BuyCredits();
ButtonStyle BuyFacebook();
ButtonStyle WatchVideo();
ButtonStyle UnavailableVideo();

BorderStyle Gold();
BoxStyle GoldBox();

}  // namespace kw::game::ContentShopStylesheet
