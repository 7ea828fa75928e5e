#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/achievements/Achievement.h"

namespace kw {

struct KWAchievementsManagerConfig {
    static constexpr std::string_view kConfigName = "KWAchievementsManagerConfig";

    std::vector<Achievement> achievements;
    /// How many incomplete achievements of the tier are current at once; at least one, even with 0.
    /// Absent: none ever is.
    std::optional<int> achievementsBufferSize;
    /// The settings key of the current tier.
    std::string currentLevelKey = "KWAchievementsManagerCurrentLevel";
    /// The progress file among the documents.
    std::string json = "KWAchievementsManagerFile.json";
};

/// Runs a game's achievements, tier by tier. A few of the tier's incomplete ones are current, and
/// only they receive the game's events. Progress is saved when the app is left.
///
///     const auto manager = KWAchievementsManager::create(config);
///     manager->postEvent("discMoved", 1);
class KWAchievementsManager : public AchievementsSource {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWAchievementsManager";

    /// The current achievements by the name of each event that they watch.
    using EventsLookup = std::map<std::string, Achievements, std::less<>>;
    using ProgressById = std::map<Value, Ref<AchievementProgress>>;

    /// Makes a manager that lasts to the end of the run, and runs its `init`.
    static Ref<KWAchievementsManager> create(KWAchievementsManagerConfig config);
    static void defineModule();

    /// Use `create`.
    explicit KWAchievementsManager(KWAchievementsManagerConfig config);

    /// Reads the progress file, cleans, and saves.
    void init();
    /// Completions are announced before this returns.
    void postEvent(const std::string& event, const Value& value);
    /// Announces it even if it was complete before.
    void forceCompleteAchievement(const Ref<Achievement>& achievement);
    /// Resets the progress of every condition that does not persist. What is complete stays so.
    void clean();
    /// Erases all progress and returns to tier 0.
    void reset();

    int getCurrentLevel();
    void setCurrentLevel(std::optional<int> level);
    /// Moves to the next tier if every achievement of this one is complete. Its achievements become
    /// current at the next `updateCurrentAchievements`.
    void updateLevel();
    /// The highest tier that has an achievement.
    int totalLevels() const;

    const KWAchievementsManagerConfig& config() const { return config_; }
    const Achievements& loadedAchievements() const { return loadedAchievements_; }
    Achievements getAchievementsForLevel(int level) const;
    /// What the next save will write. It keeps the records of achievements that this version no
    /// longer defines.
    const ProgressById& savedAchievementsInfo() const { return savedAchievementsInfo_; }

    /// One that is completed stays in the list until the list is built anew.
    Achievements getCurrentAchievements(bool reload = false);
    Achievements getCurrentCompletedAchievements();
    void updateCurrentAchievements() { getCurrentAchievements(true); }
    const EventsLookup& eventsLookupTable() const { return eventsLookupTable_; }

    /// The mean of its plain part and its stages; 100 when it has neither. It can pass 100.
    double getAchievementCompletePercent(const Achievement& achievement) const;
    /// The same over the conditions that persist.
    double getPersistAchievementCompletePercent(const Achievement& achievement) const;

    /// What completion events tell the game service.
    bool showBanner() const { return showBanner_; }
    void setShowBanner(bool flag) override { showBanner_ = flag; }
    /// The global ones, through which every manager announces.
    Signal<const AchievementsEvent&>& achievementsEvents() override;

private:
    /// Takes the progress of each achievement from the contents of a progress file.
    void adoptProgress(const Value& saved);
    void save() const;
    void makeCurrent(const Ref<Achievement>& achievement);
    void complete(const Achievements& achievements);
    /// The record of the achievement with that id, made if need be.
    const Ref<AchievementProgress>& progressOf(const Value& id);

    const KWAchievementsManagerConfig config_;
    Achievements loadedAchievements_;
    ProgressById savedAchievementsInfo_;
    std::optional<Achievements> currentAchievements_;
    EventsLookup eventsLookupTable_;
    bool showBanner_ = true;
};

}  // namespace kw
