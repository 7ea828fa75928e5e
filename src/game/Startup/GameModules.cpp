#include "game/Startup/GameModules.h"

#include "game/KWConfig/CoreConfigs.h"
#include "game/KWConfig/KWAudioConfig.h"
#include "game/KWStyleConfig.h"
#include "kwlibrary/KWLibrary.h"

namespace kw::game {

namespace {

void defineConfigurations() {
    defineServiceConfig(audioConfig);
    defineServiceConfig(settingsConfig);
    defineServiceConfig(socialNetworkConfig);
    defineServiceConfig(versionConfig);
}

}  // namespace

void defineGameModules(const KWConfig& config) {
    modules().defineValue(KWConfig::kModulePath, [config] { return config; });
    defineLibraryModules();
    defineConfigurations();
    defineStyleConfig();
}

}  // namespace kw::game
