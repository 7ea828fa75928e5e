#pragma once

#include "kwlibrary/core/KWConfig.h"

namespace kw::game {

/// Defines every module of the library and of the game in the running registry, and loads none
/// but the configuration.
void defineGameModules(const KWConfig& config);

}  // namespace kw::game
