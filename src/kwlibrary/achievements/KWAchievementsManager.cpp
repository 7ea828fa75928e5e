/*
 * Keeps the progress of achievements and announces those that are completed. Each loaded
 * achievement shares its progress record with savedAchievementsInfo_, so what an event changes
 * through the achievement is what save writes. postEvent finds the watchers of an event in
 * eventsLookupTable_, feeds them, and passes the finished ones to complete, which sends one global
 * event. That table and the current list are built together by getCurrentAchievements, and they do
 * not follow a completion or a change of tier until they are rebuilt.
 */
#include "kwlibrary/achievements/KWAchievementsManager.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/core/KWSettingsFile.h"
#include "kwlibrary/core/KWTableToFile.h"
#include "kwlibrary/services/KWAnalytics.h"
#include "platform/system/Device.h"
#include "platform/system/EventChannel.h"

namespace kw {

namespace {

/// Keeps the run's managers, so that one whose maker has let go of it still saves.
class Managers : public Service<Managers> {
public:
    // Shares the manager's path because this service is what defineModule registers in the
    // manager's place.
    static constexpr std::string_view kModulePath = KWAchievementsManager::kModulePath;

    std::vector<Ref<KWAchievementsManager>> all;
};

void sendHit(std::string_view action, const Achievement& achievement) {
    KWAnalytics::shared().sendEventHit("KW-Achievement", action, achievement.achievementID);
}

template <class Predicate>
Achievements those(const Achievements& achievements, Predicate isWanted) {
    Achievements wanted;
    std::copy_if(achievements.begin(), achievements.end(), std::back_inserter(wanted), isWanted);
    return wanted;
}

bool isCompleted(const Ref<Achievement>& achievement) {
    return achievement->completed();
}

// A set, so that an event watched by several parts is named once. If the first and third stages
// both watch "moved", a second entry in the lookup table would make postEvent count each value
// twice. Later stages are included from the start because the table is not rebuilt as stages
// advance.
std::set<std::string> watchedEvents(const Achievement& achievement) {
    Stages parts = achievement.sequentialConditions.value_or(Stages{});
    if (achievement.conditions) parts.push_back(*achievement.conditions);
    std::set<std::string> events;
    for (const Conditions& part : parts) {
        for (const auto& entry : part) {
            events.insert(entry.first);
        }
    }
    return events;
}

/// Tells whether all its conditions hold afterwards.
bool feed(const Achievement& achievement, const std::string& event, const Value& value) {
    AchievementProgress& progress = *achievement.savedInfo;
    const auto& plain = achievement.conditions;
    const auto& stages = achievement.sequentialConditions;
    if (plain) updateConditions(*plain, progress.conditions, event, value);
    if (stages) updateStages(*stages, progress.sequentialConditions, event, value);
    // Both parts have been updated by now, so a plain part that does not hold never keeps the
    // stages from receiving the value. An absent part counts as holding.
    return (!plain || allHold(*plain, progress.conditions)) &&
           (!stages || allHold(*stages, progress.sequentialConditions));
}

void keepPersistent(Conditions& conditions) {
    std::erase_if(conditions, [](const auto& entry) { return !entry.second.persists; });
}

}  // namespace

Ref<KWAchievementsManager> KWAchievementsManager::create(KWAchievementsManagerConfig config) {
    auto manager = make<KWAchievementsManager>(std::move(config));
    Managers::shared().all.push_back(manager);
    // The callback holds a plain pointer, which stays valid because Managers keeps a reference to
    // the manager.
    device().systemEvent.listen(*manager, [self = manager.get()](const SystemEvent& event) {
        if (event.isLeaving()) self->save();
    });
    manager->init();
    return manager;
}

void KWAchievementsManager::defineModule() {
    modules().define<Managers>();
}

KWAchievementsManager::KWAchievementsManager(KWAchievementsManagerConfig config)
    : config_(std::move(config)) {
    for (const Achievement& definition : config_.achievements) {
        const auto& copy = loadedAchievements_.emplace_back(make<Achievement>(definition));
        // The size already includes the new copy, so ids count from 1: a third definition without
        // an id gets 3. Saved progress is found by id, so inserting or reordering such definitions
        // attaches old progress to other achievements. An explicit id must not equal one of these
        // positions, or the two would share a record.
        if (copy->id.isNothing()) copy->id = loadedAchievements_.size();
    }
}

void KWAchievementsManager::init() {
    // The root is a list or a record, depending on the ids.
    adoptProgress(KWTableToFile::loadPlayerData(config_.json, &Value::isTable));
    // Must follow adoptProgress, which gives each achievement the savedInfo that clean
    // dereferences.
    clean();
    save();
    // Called for its side effect: it stores tier 0 when the settings have no tier yet.
    getCurrentLevel();
    // Running init again turns the flag back on, even if a display had turned it off.
    showBanner_ = true;
}

void KWAchievementsManager::adoptProgress(const Value& saved) {
    savedAchievementsInfo_.clear();
    // Adopts every record in the file, with or without a matching definition, so that the next
    // save does not drop any.
    for (const auto& [id, record] : saved.entries()) {
        *progressOf(id) = AchievementProgress::fromValue(record);
    }
    for (const Ref<Achievement>& achievement : loadedAchievements_) {
        // Numeric ids that do not make a list come back from JSON as texts.
        if (achievement->id.number()) {
            // Ids 10 and 20, for example, come back as "10" and "20". The record is moved to the
            // numeric key, so that it is found below and not saved under both keys.
            if (auto entry = savedAchievementsInfo_.extract(achievement->id.toString())) {
                savedAchievementsInfo_[achievement->id] = entry.mapped();
            }
        }
        // Comes after the move, since progressOf would otherwise make a blank record under the
        // numeric id.
        achievement->savedInfo = progressOf(achievement->id);
    }
}

// The reference points into the map. Adding other records leaves it valid, but clearing the map
// does not.
const Ref<AchievementProgress>& KWAchievementsManager::progressOf(const Value& id) {
    Ref<AchievementProgress>& progress = savedAchievementsInfo_[id];
    if (!progress) progress = make<AchievementProgress>();
    return progress;
}

void KWAchievementsManager::save() const {
    const Value records = Value::record();
    for (const auto& [id, progress] : savedAchievementsInfo_) {
        records.set(id, progress->toValue());
    }
    KWTableToFile::write(records, config_.json);
}

void KWAchievementsManager::clean() {
    for (const Ref<Achievement>& achievement : loadedAchievements_) {
        AchievementProgress& progress = *achievement->savedInfo;
        if (achievement->conditions) cleanConditions(*achievement->conditions, progress.conditions);
        if (achievement->sequentialConditions) {
            cleanStages(*achievement->sequentialConditions, progress.sequentialConditions);
        }
    }
}

void KWAchievementsManager::reset() {
    currentAchievements_.reset();
    eventsLookupTable_.clear();
    savedAchievementsInfo_.clear();
    // Writes the file while the map is empty. The adoptProgress call then replaces the old
    // records, which the achievements still hold, with blank ones.
    save();
    adoptProgress(Value::record());
    setCurrentLevel(0);
}

void KWAchievementsManager::postEvent(const std::string& event, const Value& value) {
    if (!currentAchievements_) updateCurrentAchievements();
    const auto watchers = eventsLookupTable_.find(event);
    if (watchers == eventsLookupTable_.end()) return;

    // Completions are collected first and announced after the loop, because a listener may rebuild
    // the lookup table and so destroy the list being walked.
    Achievements earned;
    for (const Ref<Achievement>& achievement : watchers->second) {
        // A completed achievement stays in the table until the next rebuild, so this test keeps it
        // from being fed and announced again.
        if (!achievement->completed() && feed(*achievement, event, value)) {
            earned.push_back(achievement);
        }
    }
    if (!earned.empty()) complete(earned);
}

void KWAchievementsManager::forceCompleteAchievement(const Ref<Achievement>& achievement) {
    checkIn(achievement && !achievement->id.isNothing(), "KWAchievementsManager",
            "forceCompleteAchievement", "the achievement has no id");
    // The argument need not be one of the loaded copies. Linking it to the record for its id
    // completes the loaded achievement with that id too.
    achievement->savedInfo = progressOf(achievement->id);
    complete({achievement});
}

void KWAchievementsManager::complete(const Achievements& achievements) {
    for (const Ref<Achievement>& achievement : achievements) {
        achievement->savedInfo->completed = true;
        sendHit("Complete Achievement", *achievement);
    }
    // Sent only after every achievement is marked, so a listener sees the whole group as complete.
    dispatchGlobal(AchievementsEvent{.phase = std::string(AchievementsEvent::kCompleted),
                                     .achievements = achievements,
                                     .showBanner = showBanner_});
}

int KWAchievementsManager::getCurrentLevel() {
    const auto stored = KWSettings::shared().read(config_.currentLevelKey).integer();
    // A stored value that is not an integer is treated like a missing one and overwritten with 0.
    if (!stored) setCurrentLevel(0);
    return stored.value_or(0);
}

void KWAchievementsManager::setCurrentLevel(std::optional<int> level) {
    if (level) KWSettings::shared().write(config_.currentLevelKey, level);
}

void KWAchievementsManager::updateLevel() {
    const int level = getCurrentLevel();
    const Achievements tier = getAchievementsForLevel(level);
    // all_of is true for an empty range, so without the first test each call past the last tier
    // would raise the level again. If tier 2 is the last, completing it moves the level to 3,
    // where it stays.
    if (tier.empty() || !std::all_of(tier.begin(), tier.end(), isCompleted)) return;
    setCurrentLevel(level + 1);
    dispatchGlobal(AchievementsEvent{.phase = std::string(AchievementsEvent::kLevelUp)});
}

int KWAchievementsManager::totalLevels() const {
    int highest = 0;
    for (const Ref<Achievement>& achievement : loadedAchievements_) {
        highest = std::max(highest, achievement->level);
    }
    return highest;
}

Achievements KWAchievementsManager::getAchievementsForLevel(int level) const {
    return those(loadedAchievements_,
                 [level](const Ref<Achievement>& each) { return each->level == level; });
}

Achievements KWAchievementsManager::getCurrentAchievements(bool reload) {
    if (currentAchievements_ && !reload) return *currentAchievements_;
    // Set even when no buffer size is given, so that postEvent finds an empty list instead of
    // rebuilding on each event.
    currentAchievements_.emplace();
    eventsLookupTable_.clear();
    if (!config_.achievementsBufferSize) return {};

    for (const Ref<Achievement>& candidate : getAchievementsForLevel(getCurrentLevel())) {
        if (candidate->completed()) continue;
        makeCurrent(candidate);
        // Tested after adding, which is why a size of 0 still yields one. With a size of 2 and the
        // tier's first achievement complete, the second and third become current. ssize keeps the
        // comparison signed, so a negative size also stops after one.
        if (std::ssize(*currentAchievements_) >= *config_.achievementsBufferSize) break;
    }
    return *currentAchievements_;
}

void KWAchievementsManager::makeCurrent(const Ref<Achievement>& achievement) {
    currentAchievements_->push_back(achievement);
    for (const std::string& event : watchedEvents(*achievement)) {
        eventsLookupTable_[event].push_back(achievement);
    }
    // The open mark is in the progress record, so a rebuild of the list does not send the hit
    // again.
    if (!std::exchange(achievement->savedInfo->open, true)) {
        sendHit("Open Achievement", *achievement);
    }
}

// Building the list skips completed achievements, so this returns those completed since it was
// last built.
Achievements KWAchievementsManager::getCurrentCompletedAchievements() {
    return those(getCurrentAchievements(), isCompleted);
}

double KWAchievementsManager::getAchievementCompletePercent(const Achievement& achievement) const {
    // Looks the record up by id instead of using savedInfo, so any copy with the right id will do.
    // Without a record, the progress counts as blank.
    const auto saved = savedAchievementsInfo_.find(achievement.id);
    const AchievementProgress progress =
        saved == savedAchievementsInfo_.end() ? AchievementProgress{} : *saved->second;
    double sum = 0;
    int parts = 0;
    if (const auto& plain = achievement.conditions) {
        sum += getConditionsCompletePercent(*plain, progress.conditions);
        ++parts;
    }
    if (const auto& stages = achievement.sequentialConditions) {
        sum += getSequentialConditionsCompletePercent(*stages, progress.sequentialConditions);
        ++parts;
    }
    // A plain part at 50 and stages at 100 give 75.
    return parts == 0 ? 100 : sum / parts;
}

double KWAchievementsManager::getPersistAchievementCompletePercent(
    const Achievement& achievement) const {
    // Filters a copy, which keeps its id and so finds the same record. A part left with no
    // conditions is still present and counts as 0: stages at 80 beside an emptied plain part give
    // 40.
    Achievement persistent = achievement;
    if (persistent.conditions) keepPersistent(*persistent.conditions);
    if (persistent.sequentialConditions) {
        for (Conditions& stage : *persistent.sequentialConditions) {
            keepPersistent(stage);
        }
    }
    return getAchievementCompletePercent(persistent);
}

Signal<const AchievementsEvent&>& KWAchievementsManager::achievementsEvents() {
    return globalEvents<AchievementsEvent>();
}

}  // namespace kw
