#pragma once

#include <string>
#include <vector>

#include "Track.h"

namespace kw::sounds {

struct Effect {
    std::string file;
    Track track;
};

/// Every sound effect of the game, mastered.
std::vector<Effect> soundEffects();

}  // namespace kw::sounds
