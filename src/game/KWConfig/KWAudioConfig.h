#pragma once

#include <string_view>

#include "kwlibrary/ui/SoundInfo.h"

namespace kw::game {

inline constexpr std::string_view kBGMGame = "kBGMGame";
inline constexpr std::string_view kSFXButton1 = "kSFXButton1";
inline constexpr std::string_view kSFXPlayButton = "kSFXPlayButton";
inline constexpr std::string_view kSFXSettingsButton = "kSFXSettingsButton";
inline constexpr std::string_view kSFXShopButton = "kSFXShopButton";
inline constexpr std::string_view kSFXTutorialButton = "kSFXTutorialButton";
inline constexpr std::string_view kSFXSettingsCheckBoxIn = "kSFXSettingsCheckBoxIn";
inline constexpr std::string_view kSFXSettingsCheckBoxOut = "kSFXSettingsCheckBoxOut";
inline constexpr std::string_view kSFXTutorialNextButton = "kSFXTutorialNextButton";
inline constexpr std::string_view kSFXSwipe = "kSFXSwipe";
inline constexpr std::string_view kSFXDovaUp = "kSFXDovaUp";
inline constexpr std::string_view kSFXDovaDown = "kSFXDovaDown";
inline constexpr std::string_view kSFXDovaMove = "kSFXDovaMove";
inline constexpr std::string_view kSFXGameOver = "kSFXGameOver";
inline constexpr std::string_view kSFXMenuIn = "kSFXMenuIn";
inline constexpr std::string_view kSFXMenuOut = "kSFXMenuOut";

/// The theme and the sounds of the menus.
inline constexpr std::string_view kGeneralSoundGroup = "kGeneralSoundGroup";
/// The sounds of the board.
inline constexpr std::string_view kGameSoundGroup = "kGameSoundGroup";

/// The game's sixteen descriptors and two groups, under the keys above.
KWAudioConfig audioConfig();

/// Plays one of them through `KWAudio`: `playSound(kSFXButton1)`.
void playSound(std::string_view key, double volume = 1, double pitch = 1);
void loadSoundGroup(std::string_view key);

}  // namespace kw::game
