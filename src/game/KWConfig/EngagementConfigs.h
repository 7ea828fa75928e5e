#pragma once

#include <string_view>

#include "kwlibrary/KWInteraction/KWInteractionConfig.h"
#include "kwlibrary/KWInteraction/KWRatingConfig.h"
#include "kwlibrary/achievements/KWAchievementsManager.h"
#include "kwlibrary/services/KWGameNetwork.h"
#include "kwlibrary/services/KWLocalNotifications.h"
#include "kwlibrary/social/KWTwitter.h"

namespace kw::game {

/// Shows the feedback prompt at every eighth play, until the player has answered in this version.
inline constexpr std::string_view kFeedbackInteraction = "feedbackInteraction";
/// Posted on the interactions' centre for each completed level.
inline constexpr std::string_view kPlayCountCriterion = "playCount";

// Identifiers and addresses that belong to a publisher's accounts are left empty.

KWInteractionConfig interactionConfig();
KWRatingConfig ratingConfig();
KWLocalNotificationsConfig localNotificationsConfig();
KWGameNetworkConfig gameNetworkConfig();
/// This game has no achievements, and makes no manager.
KWAchievementsManagerConfig achievementsManagerConfig();
KWTweetIntentConfig tweetIntentConfig();

}  // namespace kw::game
