#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "kwlibrary/core/KWRequire.h"
#include "kwlibrary/progression/Leaderboards.h"
#include "platform/base/Value.h"

namespace kw {

class GameService;

/// The settings key of what has been unlocked and what has been sent.
inline constexpr std::string_view kGameNetworkAchievementsKey = "kGameNetworkAchievementsKey";

/// What the networks call one leaderboard or achievement. Without an identifier nothing is sent.
struct GameNetworkIds {
    std::string gamecenterID;
    std::string openfeintID;
};

using GameNetworkEntries = std::map<std::string, GameNetworkIds, std::less<>>;

struct KWGameNetworkConfig {
    static constexpr std::string_view kConfigName = "KWGameNetworkConfig";

    /// The credentials of a second network, which no platform selects.
    struct OpenFeint {
        std::string productKey, secret, displayName, appId;
    };

    GameNetworkEntries leaderboards;
    GameNetworkEntries achievements;
    OpenFeint openfeint;
};

/// Leaderboards and achievements. Only iOS has a network; elsewhere unlocks are remembered and
/// nothing is sent. On a host without the game service every operation does nothing.
class KWGameNetwork : public Service<KWGameNetwork>, public HighScorePoster {
public:
    static constexpr std::string_view kModulePath = kGameNetworkModulePath;

    /// Adds the configured achievements to the stored ones and signs in. Loading does this.
    void loadAchievements();

    /// Warns about an absent score, and throws for a board that is not configured.
    void postHighScore(std::string_view boardID, std::optional<double> score) override;

    /// Until the service has accepted the unlock, it is sent again at every sign-in.
    /// `extraCallback` is called when a report that this call made is answered, however.
    void unlockAchievement(std::string_view id, std::function<void()> extraCallback = {},
                           std::optional<bool> showBanner = {});
    bool isAchievUnlocked(std::string_view id) const;
    const GameNetworkEntries& getAchievArray() const { return config_.achievements; }

    /// Opens the week of that leaderboard if it can, and else the list of them all.
    void showLeaderboard(std::string_view boardID = {});
    void showAchievements();

private:
    void load() override;
    void sendUnsentUnlocks();
    void report(const Value& record, std::function<void()> onAnswer);

    Ref<GameService> service_;
    KWGameNetworkConfig config_;
    bool usesGameCenter_ = false;
};

}  // namespace kw
