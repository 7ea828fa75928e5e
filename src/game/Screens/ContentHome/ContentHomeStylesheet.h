/*
 * Declares the home screen's styles as functions, each building its style when it is called.
 */
#pragma once

#include "kwlibrary/ui/Styles.h"

namespace kw::game::ContentHomeStylesheet {

StyleAtlas atlas();

ImageSpec Background();

TextStyle PlayText();

ButtonStyle Play();
ButtonStyle Settings();
ButtonStyle Facebook();
ButtonStyle RemoveAds();
ButtonStyle Shop();

}  // namespace kw::game::ContentHomeStylesheet
