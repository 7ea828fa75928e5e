#pragma once

#include "game/Screens/ScreenParams.h"

namespace kw::game::ContentPackSelectionConstants {

/// For animated parts of the cells. The screen posts the stop when it stops itself.
inline constexpr LifeCycleNames kGameObjectNotifications = {
    .pause = "kPauseObjects", .resume = "kResumeObjects", .stop = "kStopObjects"};

}  // namespace kw::game::ContentPackSelectionConstants
