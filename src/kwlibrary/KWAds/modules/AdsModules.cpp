/*
 * Enters the advertising module types in the shared module registry. Most are defined directly by
 * type, while the overlay and the banner, placement and video networks go through functions of
 * their own, which keep their details out of this list.
 */
#include "kwlibrary/KWAds/modules/AdsModules.h"

#include "kwlibrary/KWAds/DummyNetworks.h"
#include "kwlibrary/KWAds/KWAds.h"
#include "kwlibrary/KWAds/KWAdsOverlay.h"
#include "kwlibrary/KWAds/KWBanner.h"
#include "kwlibrary/KWAds/KWIncentivizedInterstitial.h"
#include "kwlibrary/KWAds/KWInterstitial.h"
#include "kwlibrary/KWAds/KWMoreGames.h"
#include "kwlibrary/KWAds/bridges/BannerNetworks.h"
#include "kwlibrary/KWAds/bridges/KWNativeX.h"
#include "kwlibrary/KWAds/bridges/PlacementNetworks.h"
#include "kwlibrary/KWAds/bridges/VideoNetworks.h"
#include "kwlibrary/KWAds/older/KWInterstitialHTML.h"
#include "kwlibrary/KWAds/older/OlderBridges.h"

namespace kw {

void defineAdsModules() {
    ModuleRegistry& registry = modules();
    registry.define<KWAds>();
    registry.define<KWAdsMoreGames>();
    registry.define<KWBanner>();
    registry.define<KWIncentivizedInterstitial>();
    registry.define<KWInterstitial>();
    registry.define<KWMoreGames>();
    KWAdsOverlay::defineModule();

    registry.define<KWDummyBanner>();
    registry.define<KWDummyInterstitial>();
    registry.define<KWNativeX>();
    defineBannerNetworks();
    definePlacementNetworks();
    defineVideoNetworks();

    // These belong to the older interstitial interface. The HTML, Flurry and Leadbolt modules
    // derive from `KWInterstitialModule`, which is itself defined as a do-nothing template;
    // `KWMobclix` only shows banners and derives from `Module` directly.
    registry.define<KWInterstitialModule>();
    registry.define<KWInterstitialHTML>();
    registry.define<KWFlurryAds>();
    registry.define<KWLeadbolt>();
    registry.define<KWMobclix>();
}

}  // namespace kw
