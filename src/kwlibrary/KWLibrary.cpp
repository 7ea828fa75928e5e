/*
 * Registers the library's modules, then loads them by name in two batches. `defineLibraryModules`
 * has to run first, because loading looks the names up in the registry. The core batch runs inside
 * the `KWLibrary` service, around its two one-time steps; `loadKW` has no such service and passes
 * its names to `require` at each call.
 */
#include "kwlibrary/KWLibrary.h"

#include <initializer_list>

#include "kwlibrary/KWAds/modules/AdsModules.h"
#include "kwlibrary/KWContents/KWContentFeedback/KWContentFeedback.h"
#include "kwlibrary/KWContents/KWContentLoading.h"
#include "kwlibrary/KWInteraction/InteractionModules.h"
#include "kwlibrary/achievements/AchievementsModules.h"
#include "kwlibrary/commerce/CommerceModules.h"
#include "kwlibrary/core/CoreModules.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWRegister.h"
#include "kwlibrary/core/KWVersion.h"
#include "kwlibrary/kits/KitsModules.h"
#include "kwlibrary/old/OldModules.h"
#include "kwlibrary/progression/ProgressionModules.h"
#include "kwlibrary/services/ServicesModules.h"
#include "kwlibrary/social/SocialModules.h"
#include "kwlibrary/ui/UiModules.h"
#include "kwlibrary/widgetLibrary/Widget.h"
#include "kwlibrary/world/WorldModules.h"

namespace kw {

namespace {

/// A module that fails is reported by the loader, and start-up goes on without it.
void loadInOrder(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        // The lists hold short names; the configured library path completes them, so the game's
        // `KWConfig` must exist by now.
        require(concat(configKW().libPath, name));
    }
}

/// As a module, so that its two one-time steps are never repeated.
class KWLibrary : public Service<KWLibrary> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWLibrary";

private:
    void load() override {
        loadInOrder({"KWRequire", "KWUtil", "KWScreenDimensions", "KWDevices", "KWLoadingScreen",
                     "KWStyle", "KWTimer", "KWTransition", "KWTransitionImproved", "KWUI",
                     "KWSettingsFile"});
        // Stands between the batches on purpose: `KWSettingsFile` is loaded by now, and
        // `KWRating`, which reads its record from the settings as it loads, comes next. Keep that
        // order when adding names.
        KWVersion::shared().init();
        loadInOrder({"KWLogger", "KWRating", "KWMoreGames", "KWAds", "KWAudio"});
        KWRegister::shared().registerInstall();
        loadInOrder({"KWShop", "KWProducts", "KWCredits", "KWStateMachine", "KWCache", "KWDebug",
                     "KWBackKeyListeners", "KWPromo", "KWNotification"});
    }
};

}  // namespace

void defineLibraryModules() {
    // Set before any definition or load here, so that the redirections are in place for the first
    // `require`.
    modules().redirections = libraryConfig().KWRequireConfig;
    defineCoreModules();
    defineServicesModules();
    defineInteractionModules();
    defineSocialModules();
    defineAchievementsModules();
    defineCommerceModules();
    defineAdsModules();
    defineProgressionModules();
    defineWorldModules();
    defineKitsModules();
    defineWidgetModules();
    defineUiModules();
    defineOldModules();
    defineContent<KWContentLoading>(KWContentLoading::kModulePath);
    KWContentFeedback::defineModule();
}

void loadKWLibrary() {
    // Reaching the service is what loads it; the returned object is not needed.
    KWLibrary::shared();
}

void loadKW() {
    loadInOrder({"KWFB", "KWStage", "KWStateButton", "KWScoreNormalizer", "KWScrollList",
                 "KWGameLevelsManager", "KWChronometer", "KWGameLivesManager", "KWGameNetwork",
                 "KWAchievementsManager", "KWAchievementsReporter", "KWAnalytics"});
}

}  // namespace kw
