#pragma once

#include "platform/scene/Image.h"

namespace kw {

/// Whether a phone held in landscape goes on to the last file that it would try in portrait.
enum class LandscapeFallback { Allowed, None };

/// The app's launch image for this device, centred on the screen. Null when it has none.
Ref<Image> newLaunchImage(LandscapeFallback fallback);

}  // namespace kw
