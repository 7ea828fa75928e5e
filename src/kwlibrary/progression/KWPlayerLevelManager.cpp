/*
 * Keeps a player's level and experience in a settings record and raises the level as experience
 * arrives. Methods fetch the record anew and edit it in place, so the constructor has to complete
 * it before the getters can rely on its fields. New experience runs through
 * `setCurrentExperience`, which calls `increaseLevel` for each threshold it passes and then books
 * the rest. Thresholds are worked out on demand and saved with the player. Listeners are told
 * after each step and may call back into the manager.
 */
#include "kwlibrary/progression/KWPlayerLevelManager.h"

#include <algorithm>
#include <cmath>

#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/core/KWSettingsFile.h"
#include "kwlibrary/core/KWTableToFile.h"

namespace kw {
namespace {

using Phase = PlayerLevelEvent::Phase;

constexpr const char* kLevel = "currentLevel";
constexpr const char* kExperience = "currentExperience";
constexpr const char* kDelta = "currentExperienceDelta";
constexpr const char* kDeltaToLevelUp = "experienceDeltaToLevelUp";
constexpr const char* kThresholds = "experienceForLevel";

// The parameters are saved beside the progress, so that later calls can work from the record
// alone, through `paramsOf`.
void storeParams(const Value& record, const PlayerLevelParams& params) {
    record.set("initialLevel", params.initialLevel);
    record.set("minLevel", params.minLevel);
    record.set("maxLevel", params.maxLevel);
    record.set("initialExperience", params.initialExperience);
    record.set("initialExperienceToLevelUp", params.initialExperienceToLevelUp);
    record.set("experienceProgression", params.experienceProgression.toValue());
}

// Missing numbers fall back to the defaults, but a missing `maxLevel` stays absent, which means no
// upper bound.
PlayerLevelParams paramsOf(const Value& record) {
    const PlayerLevelParams defaults;
    return {
        .initialLevel = record["initialLevel"].integer().value_or(defaults.initialLevel),
        .minLevel = record["minLevel"].integer().value_or(defaults.minLevel),
        .maxLevel = record["maxLevel"].integer(),
        .initialExperience =
            record["initialExperience"].number().value_or(defaults.initialExperience),
        .initialExperienceToLevelUp = record["initialExperienceToLevelUp"].number().value_or(
            defaults.initialExperienceToLevelUp),
        .experienceProgression = ExperienceProgression::fromValue(record["experienceProgression"])};
}

/// Stores the parameters, and a new player's value for each field that is missing or damaged.
Value completed(const Value& record, const PlayerLevelParams& params) {
    const auto complete = [&](const char* field, double initial) {
        if (!record[field].number()) record.set(field, initial);
    };
    if (!record[kLevel].integer()) record.set(kLevel, params.initialLevel);
    complete(kExperience, params.initialExperience);
    complete(kDelta, 0);
    complete(kDeltaToLevelUp, params.initialExperienceToLevelUp - params.initialExperience);
    if (!KWTableToFile::isRecord(record[kThresholds])) {
        // The first two thresholds set the first span, from which the later ones grow. With
        // initial level 1, experience 0 and 100 to level up, this is {"1": 0, "2": 100}. The keys
        // are the levels as text.
        record.set(
            kThresholds,
            Value::record({{concat(params.initialLevel), params.initialExperience},
                           {concat(params.initialLevel + 1), params.initialExperienceToLevelUp}}));
    }
    storeParams(record, params);
    return record;
}

// The minimum is applied last and wins over a lower maximum.
int heldInBounds(int level, const PlayerLevelParams& params) {
    return std::max(params.minLevel, std::min(level, params.maxLevel.value_or(level)));
}

bool isInBounds(int level, const Value& record) {
    return heldInBounds(level, paramsOf(record)) == level;
}

std::optional<double> savedThreshold(const Value& record, int level) {
    return record[kThresholds][concat(level)].number();
}

/// Climbs from the initial level, through every threshold that is already saved.
double thresholdLevelByLevel(const Value& record, int level) {
    const PlayerLevelParams params = paramsOf(record);
    const int first = params.initialLevel;
    double below = savedThreshold(record, first).value_or(params.initialExperience);
    // The initial level and the levels below it share one threshold.
    if (level <= first) return below;

    double threshold =
        savedThreshold(record, first + 1).value_or(params.initialExperienceToLevelUp);
    // With thresholds 0 and 100 for levels 1 and 2 and a geometric base of 1.5, level 3 has span
    // 150 and threshold 250, and level 4 has span 225 and threshold 475.
    for (int next = first + 2; next <= level; ++next) {
        const double span = params.experienceProgression.spanOf(next, threshold - below);
        // A saved threshold takes precedence over the calculated one, and the next span is then
        // measured from it.
        below = std::exchange(threshold, savedThreshold(record, next).value_or(threshold + span));
    }
    return threshold;
}

}  // namespace

// Progress that is already saved is kept, while the parameters given here replace the saved ones.
// A new player is saved at once; the completed record of a known one waits for a later save.
KWPlayerLevelManager::KWPlayerLevelManager(const Def& params) : key_(params.key) {
    const Value saved = KWSettings::shared().read(key_);
    const bool isKnown = KWTableToFile::isRecord(saved);
    KWSettings::shared().write(key_, completed(isKnown ? saved : Value::record(), params),
                               /*dontSave=*/isKnown);
}

int KWPlayerLevelManager::getLevel() const {
    return record("getLevel")[kLevel].integer().value();
}

double KWPlayerLevelManager::getCurrentExperience() const {
    return record("getCurrentExperience")[kExperience].number().value();
}

double KWPlayerLevelManager::getExperienceDelta() const {
    return record("getCurrentExperienceDelta")[kDelta].number().value();
}

// The span set when a level is gained, not what is left of it: experience gained within the level
// does not lower it.
double KWPlayerLevelManager::getExperienceDeltaToLevelUp() const {
    return record("getExperienceDeltaToLevelUp")[kDeltaToLevelUp].number().value();
}

bool KWPlayerLevelManager::isMaxed() const {
    const std::optional<int> maxLevel = paramsOf(record("isMaxed")).maxLevel;
    // Without a maximum level a player is never maxed.
    return maxLevel && getLevel() >= *maxLevel;
}

// Changes the level alone; experience and deltas stay as they are. A level out of bounds is
// ignored.
void KWPlayerLevelManager::setLevel(int level) {
    const Value player = record("setLevel");
    if (!isInBounds(level, player)) return;
    player.set(kLevel, level);
    KWSettings::shared().save();
}

void KWPlayerLevelManager::increaseLevel() {
    const Value player = record("increaseLevel");
    const int next = getLevel() + 1;
    if (!isInBounds(next, player)) return;

    // Read before the level changes, because it is the threshold above the current level. Going
    // from level 1 to 2 with thresholds 100 and 250 leaves experience 100, delta 0 and a span of
    // 150.
    const double threshold = getExperienceToLevelUp();
    const double span = getExperienceForLevel(next + 1, next) - threshold;
    player.set(kExperience, threshold);
    player.set(kDelta, 0);
    player.set(kDeltaToLevelUp, span);
    // Saves the fields set above along with the level, so the announcement finds them all in
    // place.
    setLevel(next);
    announce(Phase::LevelIncrease);
}

void KWPlayerLevelManager::increaseExperience(double gain) {
    const double experience = record("increaseExperience")[kExperience].number().value();
    // A negative or NaN gain does nothing, though a missing record still throws on the line above.
    if (gain >= 0) setCurrentExperience(experience + gain, gain);
}

void KWPlayerLevelManager::setCurrentExperience(double experience, std::optional<double> gain) {
    constexpr std::string_view kOperation = "setCurrentExperience";
    record(kOperation);
    // An endless amount would pass thresholds for ever, and could not be saved.
    if (!std::isfinite(experience)) return;

    // Listeners run during the loop and may let go of the manager.
    const auto keep = keepAlive();
    // Takes one threshold at a time, so that each level is announced. From level 1 with thresholds
    // 100, 250 and 475, an experience of 260 passes 100 with 160 over, then 250 with 10 over, and
    // stops at level 3. When no further level is allowed, the experience still rises past the
    // threshold.
    while (experience >= getExperienceToLevelUp() && canLevelUp()) {
        gain = experience - getExperienceToLevelUp();
        increaseLevel();
        // Read again, since a listener may have given a reward of its own.
        experience = getCurrentExperience() + *gain;
    }

    // Fetched again, since a listener may have called `reset`, which puts a new record in place.
    const Value player = record(kOperation);
    // Must come before the experience is stored, because it adds the difference to the old
    // experience. In the other order the difference would be 0.
    player.set(kDelta, getExperienceDelta() + experience - getCurrentExperience());
    player.set(kExperience, experience);
    KWSettings::shared().save();
    announce(Phase::ExperienceIncrease, gain);
}

// The first request fixes a threshold: it is saved, and later calls return it whatever `fromLevel`
// or the progression says. Even a query can therefore write to the settings.
double KWPlayerLevelManager::getExperienceForLevel(int level, std::optional<int> fromLevel) {
    const Value player = record("getExperienceForLevel");
    if (const auto saved = savedThreshold(player, level)) return *saved;

    const double threshold = calculateExperienceForLevel(level, fromLevel);
    player[kThresholds].set(concat(level), threshold);
    KWSettings::shared().save();
    return threshold;
}

// Without `fromLevel`, climbs from the initial level. With it, starts at that level's threshold
// and takes the span just below as the previous one: for level 3 from level 2, with thresholds 0
// and 100 and a geometric base of 1.5, that is 100 + 150 = 250.
double KWPlayerLevelManager::calculateExperienceForLevel(int level, std::optional<int> fromLevel) {
    const Value player = record("calculateExperienceForLevel");
    if (!fromLevel) return thresholdLevelByLevel(player, level);

    const PlayerLevelParams params = paramsOf(player);
    const int start = heldInBounds(*fromLevel, params);
    // Asked without a `fromLevel`, so an unsaved threshold is climbed to level by level and the
    // two methods do not call each other without end.
    double threshold = getExperienceForLevel(start);
    // At the minimum level both lookups give the same level, and the span is 0.
    const double span = threshold - getExperienceForLevel(heldInBounds(*fromLevel - 1, params));
    for (int next = start + 1; next <= level; ++next) {
        threshold += params.experienceProgression.spanOf(next, span);
    }
    return threshold;
}

double KWPlayerLevelManager::getExperienceToLevelUp() {
    const int level = record("getExperienceForLevel")[kLevel].integer().value();
    return getExperienceForLevel(level + 1, level);
}

// Progress and saved thresholds start afresh, but the parameters carry over. The old state is
// returned untouched, as the new one is built in a record of its own.
Value KWPlayerLevelManager::reset() {
    Value previous = KWSettings::shared().read(key_);
    KWSettings::shared().write(key_, completed(Value::record(), paramsOf(previous)));
    return previous;
}

// Gives the live record, so edits to it reach the settings without a write. `operation` only names
// the caller in the error.
Value KWPlayerLevelManager::record(std::string_view operation) const {
    Value player = KWSettings::shared().read(key_);
    checkIn(player.isTable(), "KWPlayerLevelManager", operation,
            "Player level manager has no info on player");
    return player;
}

// Guards the loop in `setCurrentExperience`. If the next threshold were no higher than this one,
// the same experience could pass level after level without end when there is no maximum.
bool KWPlayerLevelManager::canLevelUp() {
    const Value player = record("setCurrentExperience");
    const int level = getLevel();
    if (!isInBounds(level + 1, player)) return false;
    // The levels below the initial one share its threshold, and there are only so many of them.
    return level < paramsOf(player).initialLevel ||
           getExperienceToLevelUp() > getExperienceForLevel(level);
}

// Reads the state back from the record, so listeners get what is stored at that moment. Looking up
// the next threshold may calculate and save it. `gain` is absent for a level increase.
void KWPlayerLevelManager::announce(Phase phase, std::optional<double> gain) {
    dispatchGlobal<PlayerLevelEvent>({.phase = phase,
                                      .target = this,
                                      .currentLevel = getLevel(),
                                      .currentExperience = getCurrentExperience(),
                                      .experienceToLevelUp = getExperienceToLevelUp(),
                                      .currentExperienceDelta = getExperienceDelta(),
                                      .experienceDeltaToLevelUp = getExperienceDeltaToLevelUp(),
                                      .increasedExperience = gain});
}

}  // namespace kw
