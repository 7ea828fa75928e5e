#pragma once

#include "kwlibrary/KWAds/KWAdsConfig.h"
#include "kwlibrary/KWAds/KWMoreGames.h"

namespace kw::game {

// The publisher's addresses are left empty, so as shipped nothing is fetched and nothing shows.

KWAdsConfig adsConfig();
KWMoreGamesConfig moreGamesConfig();

}  // namespace kw::game
