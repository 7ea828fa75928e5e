/*
 * Builds the settings for analytics, the tag manager and the app tracker afresh on each call and
 * keeps no state; those of the tag manager also name two JSON files of default data.
 */
#include "game/KWConfig/ServicesConfigs.h"

namespace kw::game {

KWAnalyticsConfig analyticsConfig() {
    return {.propertyId = AnalyticsKeys{.iOS = "", .android = "", .amazon = ""},
            .url = "",
            .flurry = AnalyticsKeys{.iOS = "", .android = "", .amazon = ""}};
}

KWTagsManagerConfig tagsManagerConfig() {
    return {.appleId = "",
            .googleId = "",
            .amazonId = "",
            .fileList = {"DefaultTagsData/GTMCreditsDefaultData.json",
                         "DefaultTagsData/GTMPacksDefaultData.json"}};
}

KWAppTrackerConfig appTrackerConfig() {
    return {.developerKey = ""};
}

}  // namespace kw::game
