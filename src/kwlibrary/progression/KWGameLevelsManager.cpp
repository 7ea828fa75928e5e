/*
 * Keeps a player's progress through a numbered list of levels in one settings table. Construction
 * merges the saved table with the declared levels and writes it back; after that, queries read the
 * table, and changes edit it and save. Steps to a neighbouring level pass through `goToLevel`,
 * which checks range and lock before it changes anything. Indexes count from 1, except inside
 * `levels_`, which counts from 0.
 */
#include "kwlibrary/progression/KWGameLevelsManager.h"

#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/core/KWSettingsFile.h"
#include "kwlibrary/core/KWTableToFile.h"

namespace kw {

namespace {

constexpr std::string_view kCurrentLevel = "currentLevel";
constexpr std::string_view kLevels = "levels";
constexpr std::string_view kLocked = "locked";

Value recordOr(const Value& candidate, const Value& fallback) {
    return KWTableToFile::isRecord(candidate) ? candidate : fallback;
}

// The saved entry comes first, then the declared `savedInfos`, then an empty record. A saved lock
// that reads as a flag outlives a changed declaration.
Value completeEntry(const Value& stored, const LevelDef& level) {
    Value entry = recordOr(stored, recordOr(level.savedInfos, Value::record()));
    entry.set(kLocked, entry[kLocked].flag().value_or(level.locked));
    return entry;
}

}  // namespace

KWGameLevelsManager::KWGameLevelsManager(LevelsManagerDef def)
    : key_(std::move(def.key)), levels_(std::move(def.levels)) {
    initWithParams(def.initialLevel);
}

void KWGameLevelsManager::initWithParams(int initialLevel) {
    savedInfos_ = recordOr(KWSettings::shared().read(key_), Value::record());
    // With nothing saved, `currentLevel` gives 0, which is outside the list, so the initial level
    // is set. The same happens when the list has shrunk: a saved level 7 of a list that now has 5
    // is replaced.
    if (!hasLevel(currentLevel())) savedInfos_.set(kCurrentLevel, initialLevel);

    // Taken before the list is replaced below, since the old entries are still needed to fill the
    // new one.
    const Value stored = savedInfos_[kLevels];
    const Value entries = Value::list();
    for (const LevelDef& level : levels_) {
        const int index = entries.length() + 1;
        entries.append(completeEntry(stored[index], level));
        if (level.name) names_[*level.name] = index;
    }
    // The list may grow again, so progress beyond its end is kept.
    for (int index = levelCount() + 1; !stored[index].isNothing(); ++index) {
        // With 3 declared levels and 5 saved entries, entries 4 and 5 are carried over as they
        // are. The first gap ends the copying.
        entries.append(stored[index]);
    }
    savedInfos_.set(kLevels, entries);
    save();
}

// The index is stored as given, so `goToLevel` checks it beforehand.
bool KWGameLevelsManager::setLevel(int index) {
    savedInfos_.set(kCurrentLevel, index);
    save();
    return true;
}

bool KWGameLevelsManager::setLevel(std::string_view name) {
    const auto index = levelIndexByName(name);
    checkIn(index.has_value(), "KWGameLevelsManager", "setLevel",
            "number expected got nil instead.");
    return setLevel(*index);
}

std::optional<LevelRecord> KWGameLevelsManager::getLevel() const {
    return getLevelForIndex(currentLevel());
}

std::optional<LevelRecord> KWGameLevelsManager::getLevelForIndex(int index) const {
    // Keeps the access to `levels_` below within its range. Entries saved beyond the declared list
    // give no record either.
    if (!hasLevel(index)) return std::nullopt;
    const Value entry = savedInfos_[kLevels][index];
    LevelRecord record{.index = index,
                       .name = levels_[static_cast<std::size_t>(index - 1)].name,
                       .locked = entry[kLocked].isSet(),
                       .savedInfos = entry};
    // The ends of the list have one neighbour: level 1 of 3 has only a next index, 2.
    if (hasLevel(index - 1)) record.previousIndex = index - 1;
    if (hasLevel(index + 1)) record.nextIndex = index + 1;
    return record;
}

std::optional<LevelRecord> KWGameLevelsManager::getLevelForName(std::string_view name) const {
    const auto index = levelIndexByName(name);
    return index ? getLevelForIndex(*index) : std::nullopt;
}

std::optional<int> KWGameLevelsManager::levelIndexByName(std::string_view name) const {
    const auto found = names_.find(name);
    if (found == names_.end()) return std::nullopt;
    return found->second;
}

bool KWGameLevelsManager::goToNextLevel(bool unlock) {
    return goToLevel(currentLevel() + 1, unlock);
}

bool KWGameLevelsManager::goToPreviousLevel(bool unlock) {
    return goToLevel(currentLevel() - 1, unlock);
}

void KWGameLevelsManager::setLevelLockedByIndex(int index, bool locked) {
    // Tests the saved entry and not the declared list, so an entry kept from a longer list can
    // still be locked or unlocked.
    if (const Value entry = savedInfos_[kLevels][index]; entry.isTable()) {
        entry.set(kLocked, locked);
    }
    save();
}

void KWGameLevelsManager::setLevelLockedByName(std::string_view name, bool locked) {
    if (const auto index = levelIndexByName(name)) setLevelLockedByIndex(*index, locked);
}

void KWGameLevelsManager::save() const {
    KWSettings::shared().write(key_, savedInfos_);
}

// 0 stands for no usable saved level, as levels start at 1.
int KWGameLevelsManager::currentLevel() const {
    return savedInfos_[kCurrentLevel].integer().value_or(0);
}

bool KWGameLevelsManager::goToLevel(int index, bool unlock) {
    const auto target = getLevelForIndex(index);
    if (!target || (target->locked && !unlock)) return false;
    // The lock is opened and saved first, and `setLevel` then saves the move.
    if (target->locked) setLevelLockedByIndex(index, false);
    return setLevel(index);
}

}  // namespace kw
