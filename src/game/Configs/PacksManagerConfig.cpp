/*
 * Builds the sample packs of the template pack screen and turns them into the definition that a
 * levels manager takes.
 */
#include "game/Configs/PacksManagerConfig.h"

#include "game/Constants.h"
#include "game/GeneralStylesheet.h"
#include "platform/base/Format.h"

namespace kw::game {

namespace {

// Naming a product is what locks a pack: "A" has none and starts open, while "Pack3" starts
// locked. The module name is joined to configsPath, which gives
// "Configs.Pack1LevelsManagerConfig".
TemplatePack samplePack(std::string title, std::string_view levelsModule,
                        std::optional<std::string> unlockProduct = {}) {
    return {.title = std::move(title),
            .description = "description",
            .image = stockAtlas().image("icon_pack01"),
            .levelsManagerConfig = concat(configsPath, levelsModule),
            .unlockProduct = unlockProduct,
            .locked = unlockProduct.has_value()};
}

}  // namespace

// Passes on only the key and the locks, in the order of the packs, as a level is matched to its
// pack by position.
LevelsManagerDef PacksManagerConfig::levelsManagerDef() const {
    LevelsManagerDef def{.key = key};
    for (const TemplatePack& pack : levels) {
        def.levels.push_back({.locked = pack.locked});
    }
    return def;
}

PacksManagerConfig packsManagerConfig() {
    return {.key = "PacksManagerSaveKey",
            .levels = {samplePack("A", "Pack1LevelsManagerConfig"),
                       samplePack("B", "Pack2LevelsManagerConfig"),
                       samplePack("Pack3", "Pack1LevelsManagerConfig", "kProductPack3"),
                       samplePack("Pack4", "Pack1LevelsManagerConfig", "kProductPack4"),
                       samplePack("Pack5", "Pack1LevelsManagerConfig", "kProductPack5")}};
}

}  // namespace kw::game
