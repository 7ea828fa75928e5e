#pragma once

#include "kwlibrary/core/KWImageSheets.h"

namespace kw::game {

// The atlases of the sprite and particle presets, which no screen loads.

Atlas librarianAtlas();
Atlas tutorialPagesAtlas();
/// Holds the stars and their sparkles.
Atlas sparklesAtlas();

}  // namespace kw::game
