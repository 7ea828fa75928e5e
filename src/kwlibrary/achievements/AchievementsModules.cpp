/*
 * Registers the achievements code with the module registry: the manager through its own
 * defineModule, the reporter by type, and the display by path alone.
 */
#include "kwlibrary/achievements/AchievementsModules.h"

#include "kwlibrary/achievements/KWAchievementsDisplay.h"
#include "kwlibrary/achievements/KWAchievementsManager.h"
#include "kwlibrary/achievements/KWAchievementsReporter.h"

namespace kw {

void defineAchievementsModules() {
    KWAchievementsManager::defineModule();
    modules().define<KWAchievementsReporter>();
    modules().defineFunctions(KWAchievementsDisplay::kModulePath);
}

}  // namespace kw
