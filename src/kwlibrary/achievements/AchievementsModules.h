#pragma once

namespace kw {

/// Defines the achievements manager, the reporter and the banner display.
void defineAchievementsModules();

}  // namespace kw
