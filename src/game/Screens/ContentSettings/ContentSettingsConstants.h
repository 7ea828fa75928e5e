#pragma once

#include "game/Screens/ScreenParams.h"

namespace kw::game::ContentSettingsConstants {

/// Ready-made names for an opener that wants to pause, resume or stop the overlay.
inline constexpr LifeCycleNames kGameObjectNotifications = {.pause = "kSettingsPauseGameObjects",
                                                            .resume = "kSettingsResumeGameObjects",
                                                            .stop = "kSettingsStopGameObjects"};

}  // namespace kw::game::ContentSettingsConstants
