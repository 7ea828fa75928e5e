#pragma once

#include "Track.h"

namespace kw::sounds {

/// The main theme, mastered and ready to loop.
Track mainTheme();

}  // namespace kw::sounds
