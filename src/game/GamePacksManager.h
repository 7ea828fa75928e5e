#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/GamePack.h"
#include "kwlibrary/core/KWRequire.h"

namespace kw::game {

enum class UnlockReason { Stars, Purchase };

/// The indexes of the packs that have just been opened, in increasing order.
struct UnlockedPacks {
    std::vector<int> byStars;
    std::vector<int> byPurchase;

    bool any() const { return !byStars.empty() || !byPurchase.empty(); }
};

/// The eight packs, as the levels of a levels manager: which is current, which are open, and the
/// total of stars. A purchase opens its pack by itself, and an open pack is never locked again.
class GamePacksManager : public Service<GamePacksManager>, public KWGameLevelsManager {
public:
    static constexpr std::string_view kModulePath = "GamePacksManager";

    GamePacksManager();

    /// Every pack, with its lock as it is now.
    std::vector<PackRecord> packs() const;

    void setPack(int index) { setLevel(index); }
    void setPackLockedByIndex(int index, bool locked) { setLevelLockedByIndex(index, locked); }

    /// These read the pack's file, and are absent when it cannot be read.
    std::optional<GamePack> getPack() const;
    std::optional<GamePack> getPackForIndex(int index) const;

    /// Adds up the packs' stars, saves the total and offers it to the leaderboard.
    int calculateStars();

    /// Opens the packs that are owned, or that the total of the last recount has reached.
    UnlockedPacks updateUnlockPacks();
    /// Absent unless this call opened the pack.
    std::optional<UnlockReason> updateUnlockPackForIndex(int index);

private:
    explicit GamePacksManager(std::vector<PackRecord> packs);
    void load() override;

    PackRecord recordOf(const LevelRecord& pack) const;
    int savedTotal() const;
    int sumOfPackStars() const;

    std::vector<PackRecord> packs_;
};

/// The run's one packs manager.
inline GamePacksManager& PacksManager() {
    return GamePacksManager::shared();
}

}  // namespace kw::game
