/*
 * Forwards each completed achievement to the game network and, for a logged-in player, to the
 * social one, each only if the achievement has an identifier for it.
 */
#include "kwlibrary/achievements/KWAchievementsReporter.h"

#include "kwlibrary/achievements/Achievement.h"
#include "kwlibrary/services/KWGameNetwork.h"
#include "kwlibrary/social/KWFB.h"
#include "platform/system/EventChannel.h"

namespace kw {

namespace {

void report(const AchievementsEvent& event) {
    if (event.phase != AchievementsEvent::kCompleted) return;
    for (const Ref<Achievement>& achievement : event.achievements) {
        if (const auto& id = achievement->achievementID) {
            KWGameNetwork::shared().unlockAchievement(*id, {}, event.showBanner);
        }
        if (achievement->facebookURL && KWFB::shared().didLogin()) {
            KWFB::shared().publishAchievement(*achievement->facebookURL);
        }
    }
}

}  // namespace

void KWAchievementsReporter::init() {
    // Drops the earlier listener first, so that calling init twice does not report each completion
    // twice.
    shutdown();
    listener_ = globalEvents<AchievementsEvent>().listen(*this, report);
}

}  // namespace kw
