/*
 * Sets up what draws players back or asks something of them: the feedback prompt, the rating
 * alert, notifications, the leaderboard and tweets. Only the prompt has a rule to work out, built
 * by `feedbackInteraction()` from a play counter and five flags. The keys of the records are
 * shared constants, by which other code refers to the same prompt, criterion or leaderboard.
 */
#include "game/KWConfig/EngagementConfigs.h"

#include "game/Constants.h"
#include "kwlibrary/KWInteraction/KWInteractionCommonActions.h"
#include "kwlibrary/KWInteraction/KWInteractionManager.h"

namespace kw::game {

namespace {

constexpr int kPlaysBetweenPrompts = 8;

InteractionConfig feedbackInteraction() {
    using namespace KWInteractionCommonActions;

    InteractionConfig rule = {
        .action = InteractionAction{.config = std::string(kFeedbackContentModuleFile)}};
    // Counts upwards and is met at multiples of the target: at plays 8, 16, 24 and so on.
    rule.criteria[std::string(kPlayCountCriterion)] = {.target = kPlaysBetweenPrompts,
                                                       .update = update::incremental,
                                                       .condition = condition::multiple};
    // Each flag is tied to the app's version and has to be unset for the current one. One of them
    // is enough to silence the prompt, and a new version makes it possible again. Having displayed
    // the rating dialogue counts as much as an answer to it.
    for (const std::string_view answer :
         {kDisplayedRateDialogue, kAcceptedRating, kRefusedRating, kAcceptedMail, kRefusedMail}) {
        rule.criteria[std::string(answer)] = {.target = false,
                                              .update = update::flagVersion,
                                              .condition = condition::flagOnCurrentVersion};
    }
    return rule;
}

}  // namespace

KWInteractionConfig interactionConfig() {
    // The key must stay the constant from the header, as that is the name by which the interaction
    // is known.
    return {.interactions = {{std::string(kFeedbackInteraction), feedbackInteraction()}}};
}

KWRatingConfig ratingConfig() {
    return {.rateAlert = {.title = "Rate Tovalo",
                          .message = "If you enjoy playing Tovalo please support us by taking a "
                                     "minute to rate it. Thanks!",
                          .rateButton = "Lets do it!",
                          .rateLaterButton = "Not now.",
                          .rateCancelButton = "No, thanks."},
            .customEvents = {{"show", {Value(1)}}},
            .storePage = "",
            .amazonStoreAddress = "",
            .feedbackAddress = ""};
}

KWLocalNotificationsConfig localNotificationsConfig() {
    return {
        .BasicLocalNotification = {.content = {.alert = "Up for a challenge? Play Tovalo!",
                                               .badge = 0,
                                               .sound = std::string(kDefaultNotificationSound)}}};
}

KWGameNetworkConfig gameNetworkConfig() {
    // The same name under which `HighscoreManager` offers the total of stars; the two must agree
    // for a score to find its leaderboard.
    return {.leaderboards = {{std::string(kLeaderboardTotalStars), {.gamecenterID = ""}}}};
}

KWAchievementsManagerConfig achievementsManagerConfig() {
    return {.achievements = {}, .achievementsBufferSize = 0};
}

KWTweetIntentConfig tweetIntentConfig() {
    return {.address = ""};
}

}  // namespace kw::game
