#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/Plugins.h"

namespace kw {

struct AchievementReport {
    std::string identifier;
    double percentComplete = 0;
    /// Lets the service show its own banner.
    bool showsCompletionBanner = false;

    friend bool operator==(const AchievementReport&, const AchievementReport&) = default;
};

enum class TimeScope { Today, Week, AllTime };

struct LeaderboardView {
    std::string identifier;
    TimeScope timeScope = TimeScope::AllTime;

    friend bool operator==(const LeaderboardView&, const LeaderboardView&) = default;
};

/// The platform's leaderboards and achievements, on a host that has them.
class GameService : public Plugin {
public:
    static constexpr std::string_view kPluginName = "gameNetwork";

    /// Starts the provider, which asks the player to sign in.
    virtual void init(std::string_view provider, std::function<void(bool isSignedIn)> listener) = 0;
    virtual void setHighScore(std::string_view leaderboard, double value) = 0;
    /// `listener` is never called when the service does not answer.
    virtual void unlockAchievement(const AchievementReport& report,
                                   std::function<void(bool isError)> listener) = 0;
    /// Opens the list of leaderboards, or one of them.
    virtual void showLeaderboards(const std::optional<LeaderboardView>& view) = 0;
    virtual void showAchievements() = 0;
};

}  // namespace kw
