#pragma once

#include "game/Screens/ScreenParams.h"

namespace kw::game::ContentTutorialConstants {

/// What pauses, resumes and stops the tutorial's skeleton.
inline constexpr LifeCycleNames kGameObjectNotifications = {.pause = "kTutorialPauseGameObjects",
                                                            .resume = "kTutorialResumeGameObjects",
                                                            .stop = "kTutorialStopGameObjects"};

}  // namespace kw::game::ContentTutorialConstants
