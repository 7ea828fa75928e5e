#pragma once

#include <string_view>

#include "kwlibrary/core/KWSettingsFile.h"

namespace kw::game {

inline constexpr std::string_view kFirstPlayKey = "firstPlay";

/// True until the player has been through the tutorial once.
inline bool isFirstPlay() {
    return KWSettings::shared().read(kFirstPlayKey) != Value(false);
}

}  // namespace kw::game
