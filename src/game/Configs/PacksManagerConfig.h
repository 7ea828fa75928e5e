#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/progression/KWGameLevelsManager.h"
#include "kwlibrary/ui/Styles.h"

namespace kw::game {

/// A pack as the template pack screen shows it.
struct TemplatePack {
    std::string title;
    std::string description;
    ImageSpec image;
    /// The module path of the pack's own levels.
    std::string levelsManagerConfig;
    std::optional<std::string> unlockProduct;
    bool locked = false;
};

/// The packs of the template pack screen. The game's own are in `GamePacksManager`.
struct PacksManagerConfig {
    static constexpr std::string_view kModulePath = "Configs.PacksManagerConfig";

    std::string key;
    std::vector<TemplatePack> levels;

    /// For a levels manager whose level i is `levels[i - 1]`.
    LevelsManagerDef levelsManagerDef() const;
};

/// Five sample packs to start a new game from.
PacksManagerConfig packsManagerConfig();

}  // namespace kw::game
