/*
 * Holds a count of lives within its bounds and announces changes to global listeners. `create`
 * resets the new manager once a Ref holds it, so the initial count takes the same path through
 * `setLives` as later ones.
 */
#include "kwlibrary/progression/KWGameLivesManager.h"

#include <algorithm>

namespace kw {

Ref<KWGameLivesManager> KWGameLivesManager::create(const LivesParams& params) {
    Ref<KWGameLivesManager> manager(new KWGameLivesManager(params));
    manager->resetLives();
    return manager;
}

KWGameLivesManager::KWGameLivesManager(const LivesParams& params)
    : initialLives(params.lives),
      maxLives(params.maxLives),
      minLives(params.minLives),
      lives_(params.lives) {}

void KWGameLivesManager::setLives(int value) {
    // Held through both dispatches, since a listener may let go of the manager.
    const auto keep = keepAlive();
    // The minimum is applied last and wins over a lower maximum. With bounds 0 and 5, 7 becomes 5
    // and -2 becomes 0.
    const int count = std::max(minLives, std::min(value, maxLives.value_or(value)));
    const int previous = std::exchange(lives_, count);
    if (count != previous) {
        dispatchGlobal<LivesEvent>(
            {kLivesEventPhaseChanged, this, count, initialLives, count > previous});
    }
    if (count == minLives) {
        dispatchGlobal<LivesEvent>(
            {kLivesEventPhaseEnded, this, count, initialLives, std::nullopt});
    }
}

}  // namespace kw
