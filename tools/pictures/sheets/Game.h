#pragma once

#include "kit/Atlas.h"

/// The sizes of the game atlas's frames that the tutorial's skeleton shows as well.
namespace kw::art {

constexpr Size kPoleSize{24, 146};

constexpr Size kPlaqueSize{186, 40};
constexpr Size kSmallGlowSize{80, 112};

}  // namespace kw::art
