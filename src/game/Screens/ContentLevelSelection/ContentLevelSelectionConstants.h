#pragma once

#include "game/Screens/ScreenParams.h"

namespace kw::game::ContentLevelSelectionConstants {

/// What pauses, resumes and stops the screen.
inline constexpr LifeCycleNames kGameObjectNotifications = {
    .pause = "kContentLevelSelectionPauseObjects",
    .resume = "kContentLevelSelectionResumeObjects",
    .stop = "kContentLevelSelectionStopObjects"};

}  // namespace kw::game::ContentLevelSelectionConstants
