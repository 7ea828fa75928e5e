#pragma once

#include <string_view>

#include "kwlibrary/core/KWRequire.h"
#include "platform/base/Signal.h"
#include "platform/base/Value.h"

namespace kw {

/// Unlocks each completed achievement at the game service, and publishes it on the social network
/// for a player who has logged in there. It listens from the moment it loads.
class KWAchievementsReporter : public Service<KWAchievementsReporter> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWAchievementsReporter";

    /// Listens again after a `shutdown`.
    void init();
    void shutdown() { listener_.remove(); }

private:
    void load() override { init(); }

    Listener listener_;
};

}  // namespace kw
