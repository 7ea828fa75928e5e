#include "game/Startup/GameModules.h"

#include "game/Configs/PacksManagerConfig.h"
#include "game/Constants.h"
#include "game/GamePacksManager.h"
#include "game/HighscoreManager.h"
#include "game/KWConfig/AdsConfigs.h"
#include "game/KWConfig/CommerceConfigs.h"
#include "game/KWConfig/CoreConfigs.h"
#include "game/KWConfig/EngagementConfigs.h"
#include "game/KWConfig/KWAudioConfig.h"
#include "game/KWConfig/ServicesConfigs.h"
#include "game/KWStyleConfig.h"
#include "game/Particles/ParticleShine.h"
#include "game/Screens/ContentFade/ContentFade.h"
#include "game/Screens/ContentGame/ContentGameModule.h"
#include "game/Screens/ContentGameOver/ContentGameOver.h"
#include "game/Screens/ContentHome/ContentHome.h"
#include "game/Screens/ContentLevelSelection/ContentLevelSelection.h"
#include "game/Screens/ContentOffer/ContentOffer.h"
#include "game/Screens/ContentPackSelection/ContentPackSelection.h"
#include "game/Screens/ContentPackSelection/ContentPackSelectionTemplate.h"
#include "game/Screens/ContentPause/ContentPause.h"
#include "game/Screens/ContentSettings/ContentSettings.h"
#include "game/Screens/ContentSettings/FacebookConnector.h"
#include "game/Screens/ContentShop/ContentShop.h"
#include "game/Screens/ContentTutorial/ContentTutorial.h"
#include "game/Screens/ContentVideoAd/ContentVideoAd.h"
#include "kwlibrary/KWLibrary.h"

namespace kw::game {

namespace {

void defineConfigurations() {
    defineServiceConfig(adsConfig);
    defineServiceConfig(achievementsManagerConfig);
    defineServiceConfig(analyticsConfig);
    defineServiceConfig(appTrackerConfig);
    defineServiceConfig(audioConfig);
    defineServiceConfig(creditsConfig);
    defineServiceConfig(gameNetworkConfig);
    defineServiceConfig(interactionConfig);
    defineServiceConfig(localNotificationsConfig);
    defineServiceConfig(moreGamesConfig);
    defineServiceConfig(productsConfig);
    defineServiceConfig(promotionsConfig);
    defineServiceConfig(ratingConfig);
    defineServiceConfig(remoteProductsConfig);
    defineServiceConfig(settingsConfig);
    defineServiceConfig(socialNetworkConfig);
    defineServiceConfig(tableToFileConfig);
    defineServiceConfig(tagsManagerConfig);
    defineServiceConfig(tweetIntentConfig);
    defineServiceConfig(versionConfig);
}

void defineProgression() {
    modules().define<GamePacksManager>();
    modules().define<HighscoreManager>();
    modules().defineValue(PacksManagerConfig::kModulePath, packsManagerConfig);
}

void definePlayScreens() {
    defineContent<ContentFade>(fadeContentModuleFile);
    defineContent<ContentFadeToBlack>(fadeToBlackContentModuleFile);
    defineContent<ContentFadeFromBlack>(fadeFromBlackContentModuleFile);
    defineContentGame();
}

void defineOffers() {
    defineContent<ContentOffer>(offerContentModuleFile);
    defineContent<ContentVideoAd>(videoAdContentModuleFile);
}

void defineMenuScreens() {
    modules().define(homeContentModuleFile, ContentHome::newModule);
    defineContent<ContentSettings>(settingsContentModuleFile);
    modules().defineFunctions(FacebookConnector::kModulePath);
    defineContent<ContentTutorial>(tutorialContentModuleFile);
    defineContent<ContentPackSelection>(packSelectionContentModuleFile);
    defineContent<ContentPackSelectionTemplate>(ContentPackSelectionTemplate::kModulePath);
    defineContent<ContentLevelSelection>(levelSelectionContentModuleFile);
    defineContent<ContentPause>(pauseContentModuleFile);
    defineContent<ContentGameOver>(gameOverContentModuleFile);
}

void definePresets() {
    for (const char* name : {"SpriteLibrarian", "SpriteShine", "SpriteStar", "SpriteTutorial"}) {
        modules().defineFunctions(concat(spritesPath, name));
    }
    modules().define<ParticleShine>();
}

}  // namespace

void defineGameModules(const KWConfig& config) {
    modules().defineValue(KWConfig::kModulePath, [config] { return config; });
    defineLibraryModules();
    defineConfigurations();
    defineStyleConfig();
    defineProgression();
    definePlayScreens();
    defineMenuScreens();
    defineShopModules();
    defineOffers();
    definePresets();
}

}  // namespace kw::game
