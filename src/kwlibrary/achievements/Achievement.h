#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/achievements/AchievementConditions.h"
#include "kwlibrary/ui/Styles.h"
#include "platform/base/Signal.h"

namespace kw {

/// What an achievement's banner shows.
struct AchievementInfo {
    std::optional<std::string> titleLabel;
    std::optional<std::string> descriptionLabel;
    std::optional<ImageSpec> image;
};

/// What is saved of one achievement.
struct AchievementProgress {
    /// It has been current at least once.
    bool open = false;
    bool completed = false;
    ConditionsProgress conditions;
    StagesProgress sequentialConditions;

    /// A field of the wrong type counts as missing.
    static AchievementProgress fromValue(const Value& record);
    Value toValue() const;
};

struct Achievement {
    /// A text or a number that names its saved progress. Nothing: its place in the list, from 1.
    Value id;
    /// Its name in analytics and at the game service.
    std::optional<std::string> achievementID;
    /// The tier.
    int level = 0;
    /// All of these must hold, and may be met in any order.
    std::optional<Conditions> conditions;
    std::optional<Stages> sequentialConditions;
    AchievementInfo info;
    /// Its address on the social network.
    std::optional<std::string> facebookURL;

    /// The manager sets this on its own copy of the definition.
    Ref<AchievementProgress> savedInfo;
    bool completed() const { return savedInfo && savedInfo->completed; }
    bool open() const { return savedInfo && savedInfo->open; }
};

using Achievements = std::vector<Ref<Achievement>>;

/// Sent through `globalEvents` when a manager has completions or a new tier to announce.
struct AchievementsEvent {
    static constexpr std::string_view kCompleted = "completed";
    static constexpr std::string_view kLevelUp = "levelup";

    std::string phase;
    /// Those that one post completed.
    Achievements achievements;
    /// Whether the game service should show a banner of its own for them.
    std::optional<bool> showBanner;
};

/// What a banner display can listen to.
class AchievementsSource : public virtual Object {
public:
    virtual Signal<const AchievementsEvent&>& achievementsEvents() = 0;
    virtual void setShowBanner(bool /*flag*/) {}
};

}  // namespace kw
