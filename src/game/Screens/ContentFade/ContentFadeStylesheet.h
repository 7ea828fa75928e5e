/*
 * Describes the fade's sheet as a black background that takes the screen's measures when asked
 * for.
 */
#pragma once

#include "game/Colors.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/ui/Styles.h"

namespace kw::game::ContentFadeStylesheet {

inline BackgroundStyle FadeOverlay() {
    return {.color = Colors::Black, .width = screenWidth(), .height = screenHeight()};
}

}  // namespace kw::game::ContentFadeStylesheet
