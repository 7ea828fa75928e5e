#include "kwlibrary/progression/ProgressionModules.h"

#include "kwlibrary/core/KWRequire.h"
#include "kwlibrary/progression/KWGameLevelsManager.h"
#include "kwlibrary/progression/KWHighScoresManager.h"

namespace kw {

void defineProgressionModules() {
    modules().defineFunctions(KWGameLevelsManager::kModulePath);
    modules().defineFunctions(KWHighScoresManager::kModulePath);
}

}  // namespace kw
