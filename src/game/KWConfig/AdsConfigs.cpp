/*
 * Gives the settings for advertising and for other games, naming the same product and credit for
 * removing ads as the shop's configuration.
 */
#include "game/KWConfig/AdsConfigs.h"

#include "game/Constants.h"

namespace kw::game {

KWAdsConfig adsConfig() {
    return {.urliOS = "",
            .urlAndroid = "",
            .urlAmazon = "",
            .removeAdsProductName = std::string(kProductRemoveAds),
            .noAdsCredit = std::string(kCreditNoAds)};
}

KWMoreGamesConfig moreGamesConfig() {
    return {.url = "", .appleStoreHost = "apps.apple.com", .googlePlayHost = "play.google.com"};
}

}  // namespace kw::game
