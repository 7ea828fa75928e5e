/*
 * Enters each progression module in the running registry under its own path constant. One call
 * covers them all, so a new module here needs both its include above and its own line in the
 * function before a lookup by path can find it.
 */
#include "kwlibrary/progression/ProgressionModules.h"

#include "kwlibrary/core/KWRequire.h"
#include "kwlibrary/progression/KWDameReader.h"
#include "kwlibrary/progression/KWGameLevelsManager.h"
#include "kwlibrary/progression/KWGameLivesManager.h"
#include "kwlibrary/progression/KWHighScoresManager.h"
#include "kwlibrary/progression/KWNormalizer.h"
#include "kwlibrary/progression/KWPlayerLevelManager.h"
#include "kwlibrary/progression/KWScoreNormalizer.h"

namespace kw {

void defineProgressionModules() {
    modules().defineFunctions(KWGameLevelsManager::kModulePath);
    modules().defineFunctions(KWHighScoresManager::kModulePath);
    modules().defineFunctions(KWDameReader::kModulePath);
    modules().defineFunctions(KWGameLivesManager::kModulePath);
    modules().defineFunctions(KWNormalizer::kModulePath);
    modules().defineFunctions(KWPlayerLevelManager::kModulePath);
    modules().defineFunctions(KWScoreNormalizer::kModulePath);
}

}  // namespace kw
