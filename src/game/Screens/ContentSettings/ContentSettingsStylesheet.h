/*
 * Declares the settings screen's styles and its atlas, which the pause screen's stylesheet also
 * draws on.
 */
#pragma once

#include "game/GeneralStylesheet.h"

namespace kw::game::ContentSettingsStylesheet {

StyleAtlas atlas();

TextStyle ToggleTitle();

ButtonStyle Restore();
ButtonStyle CheckboxOn();
ButtonStyle CheckboxOff();
using GeneralStylesheet::Back;

}  // namespace kw::game::ContentSettingsStylesheet
