#pragma once

#include <vector>

#include "game/Rules/Disc.h"
#include "platform/scene/Group.h"

namespace kw::game {

/// Draws a position as numbered squares in the colours of their suits, a column for each pile. The
/// first pile stands on the group's origin. The group is in no other yet.
Ref<Group> newDebugGrid(const std::vector<Pile>& piles);

}  // namespace kw::game
