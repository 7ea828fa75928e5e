#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/Rules/Deal.h"
#include "platform/base/Value.h"

namespace kw::game {

/// What a level file holds.
struct Level {
    Deal deal;
    /// The goal shown to the player: the length of `solution`.
    int minimumMovements = 0;
    /// LAST move first: play it from the back.
    std::vector<Move> solution;

    friend bool operator==(const Level&, const Level&) = default;
};

/// A level, or else a sentence that says why there is none.
struct LevelResult {
    std::optional<Level> level;
    std::string error;
};

/// Checks the decoded object of a level file. A level that passes has the numbers 1 to N, each of
/// its discs exactly once, something left to do, and a solution that names only its own poles.
/// Whether that solution wins is not checked.
LevelResult parseLevel(const Value& record);

/// The object of a level file. Throws if a pile is taller than `kMaxCodedDiscs`.
Value encodeLevel(const Level& level);

}  // namespace kw::game
