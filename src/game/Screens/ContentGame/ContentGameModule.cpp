#include "game/Screens/ContentGame/ContentGameModule.h"

#include "game/Constants.h"
#include "game/GamePacksManager.h"
#include "game/KWConfig/KWAudioConfig.h"
#include "game/Screens/ContentGame/ContentGame.h"
#include "game/Screens/DamagedFiles.h"
#include "kwlibrary/core/Diagnostics.h"

namespace kw::game {

namespace {

/// Stands in for a play screen that cannot be built, and gives way as soon as it is started.
class Refusal : public Content {
public:
    Refusal(KWContentStack& stack, void (*alert)(), std::string_view nextScreen)
        : Content(stack), alert_(alert), nextScreen_(nextScreen) {}

private:
    void onStart() override {
        finish([this] { contentStack().pushContentAndStart(nextScreen_); });
        alert_();
    }

    void (*alert_)();
    std::string_view nextScreen_;
};

Ref<Content> openCurrentLevel(KWContentStack& stack, const std::any& params) {
    auto pack = PacksManager().getPack();
    if (!pack) return make<Refusal>(stack, alertUnreadablePack, packSelectionContentModuleFile);

    // A missing record becomes a result with an error and no level, so it takes the same warning
    // and alert as a level file that cannot be read.
    const auto record = pack->getLevel();
    LevelResult file =
        record ? pack->getLevelInfo(*record) : LevelResult{.error = "No such level."};
    if (!file.level) {
        warnIn("ContentGame", "new", file.error);
        return make<Refusal>(stack, alertUnreadableLevel, levelSelectionContentModuleFile);
    }
    // Empty params mean the defaults. Params that hold another type make `any_cast` throw. The
    // pack is moved last, since reading the level still needed it.
    return make<ContentGame>(
        stack, std::move(*pack), std::move(*file.level),
        params.has_value() ? std::any_cast<ContentGameParams>(params) : ContentGameParams{});
}

}  // namespace

void defineContentGame() {
    modules().define(gameContentModuleFile, [] {
        loadSoundGroup(kGameSoundGroup);
        return make<ContentModule>(openCurrentLevel);
    });
}

}  // namespace kw::game
