#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kwlibrary/progression/ExperienceProgression.h"
#include "platform/system/EventChannel.h"

namespace kw {

class KWPlayerLevelManager;

/// Sent through `globalEvents`.
struct PlayerLevelEvent {
    static constexpr std::string_view name = "playerLevel";
    enum class Phase { LevelIncrease, ExperienceIncrease };

    Phase phase = Phase::LevelIncrease;
    KWPlayerLevelManager* target = nullptr;
    int currentLevel = 0;
    double currentExperience = 0;
    /// The next level's threshold.
    double experienceToLevelUp = 0;
    double currentExperienceDelta = 0;
    double experienceDeltaToLevelUp = 0;
    /// For an increase of experience: the gain, or what the level-ups left of it.
    std::optional<double> increasedExperience;
};

struct PlayerLevelParams {
    /// Where the settings keep the player's record.
    std::string key = "KWPlayerLevelManager";
    int initialLevel = 1;
    int minLevel = 0;
    std::optional<int> maxLevel;
    /// The thresholds of the initial level and of the one after it.
    double initialExperience = 0;
    double initialExperienceToLevelUp = 1500;
    ExperienceProgression experienceProgression;
};

/// A player's experience and level, saved in the settings. A level's threshold is the total
/// experience that reaches it. A threshold, once computed, is saved and never changes.
///
/// All state is in the saved record, so managers with one key are views of the same player. Each
/// operation throws if that record has been taken out of the settings.
class KWPlayerLevelManager : public virtual Object {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWPlayerLevelManager";

    using Def = PlayerLevelParams;
    /// Takes up the saved player, or saves a new one. The parameters replace those saved.
    explicit KWPlayerLevelManager(const Def& params = {});

    int getLevel() const;
    double getCurrentExperience() const;
    /// The experience collected since the present level's threshold.
    double getExperienceDelta() const;
    /// The span from that threshold to the next.
    double getExperienceDeltaToLevelUp() const;
    bool isMaxed() const;

    /// Leaves the experience alone, and sends no event. Ignores a level out of bounds.
    void setLevel(int level);
    /// Puts the player at the next level's threshold, if that level is within bounds.
    void increaseLevel();
    /// Ignores a negative gain.
    void increaseExperience(double gain);
    /// Raises the level once for each threshold reached, and then reports the experience. At the
    /// highest level, or before a span of 0 or less, the experience just goes on growing.
    void setCurrentExperience(double experience, std::optional<double> gain = {});

    /// A level's threshold: the saved one, or else `calculateExperienceForLevel`, which is saved.
    double getExperienceForLevel(int level, std::optional<int> fromLevel = {});
    /// Without `fromLevel`, applies the rule level by level as a rising player meets it. With it,
    /// every span above that level is derived from the one span that led to it.
    double calculateExperienceForLevel(int level, std::optional<int> fromLevel = {});
    /// The next level's threshold.
    double getExperienceToLevelUp();

    /// Starts the player afresh, and gives the record that was replaced.
    Value reset();

private:
    /// The live record in the settings. `operation` names the caller in the error.
    Value record(std::string_view operation) const;
    bool canLevelUp();
    void announce(PlayerLevelEvent::Phase phase, std::optional<double> gain = {});

    const std::string key_;
};

}  // namespace kw
