#pragma once

#include <array>
#include <string_view>

#include "platform/system/Viewport.h"

namespace kw::game {

/// What the app asks to be allowed on iOS.
inline constexpr std::array<std::string_view, 3> kNotificationTypes = {"badge", "sound", "alert"};

inline DisplayConfig displayConfig() {
    return {.width = 320,
            .height = 480,
            .bgWidth = 512,
            .bgHeight = 384,
            // Every screen is laid out for a display from 480 x 320 units up to 568 x 320 (wide)
            // and 480 x 360 (tall).
            .mostVisible = Size{360, 568},
            .fps = 60,
            .imageSuffix = {{.suffix = "-ipad", .minScale = 1.5, .factor = 2},
                            {.suffix = "-ipadhd", .minScale = 4, .factor = 4}}};
}

}  // namespace kw::game
