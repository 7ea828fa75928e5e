/*
 * Joins a pack's file, which lists its levels, with the player's saved progress in them. A pack is
 * made only through open, which checks the file before the constructor reads it. Stars are kept
 * for each level and also as a sum for the pack; a new best on a level rewrites both, and a sum
 * that cannot be right is worked out again from the levels.
 */
#include "game/GamePack.h"

#include <algorithm>
#include <charconv>

#include "kwlibrary/core/KWSettingsFile.h"
#include "kwlibrary/core/KWTableToFile.h"
#include "platform/base/Format.h"

namespace kw::game {

namespace {

// Used for the pack file and for the saved progress alike. kStars likewise names both a level's
// stars and the pack's sum.
constexpr std::string_view kLevels = "levels";
constexpr std::string_view kStars = "stars";
constexpr std::string_view kPerfect = "perfect";

// Covers each value that the constructor reads without a test: suits, levelsPath and the filename
// of each level. A field that becomes required there has to be checked here too. A pack without
// levels is refused.
bool isPackFile(const Value& file) {
    const std::vector<Value> levels = file[kLevels].items();
    return file["suits"].integer() && file["levelsPath"].text() && !levels.empty() &&
           std::all_of(levels.begin(), levels.end(),
                       [](const Value& level) { return level["filename"].text().has_value(); });
}

LevelsManagerDef levelsOf(const PackRecord& record, const Value& file) {
    LevelsManagerDef def{.key = record.key};
    for (const Value& level : file[kLevels].items()) {
        // Only a true in the file locks a level; a missing or different value leaves it open.
        def.levels.push_back({.name = level["name"].text(), .locked = level["locked"] == true});
    }
    return def;
}

/// Absent unless the saved entry holds a count of stars from 0 to `most`.
std::optional<int> starsIn(const Value& saved, int most) {
    const auto stars = saved[kStars].integer();
    return stars && *stars >= 0 && *stars <= most ? stars : std::nullopt;
}

int sumOfLevelStars(const Value& savedPack, int levelCount) {
    int sum = 0;
    // Saved levels are keyed from 1. One with no valid entry adds nothing.
    for (int level = 1; level <= levelCount; ++level) {
        sum += starsIn(savedPack[kLevels][level], kMaxLevelStars).value_or(0);
    }
    return sum;
}

/// A damaged sum costs the player nothing: the levels still know what was won.
int packStars(const Value& savedPack, int levelCount) {
    // A pack of 20 levels can hold 60 stars, so a saved 61 is refused and the levels are added up
    // instead. A sum within the range is taken as it stands.
    const auto stars = starsIn(savedPack, kMaxLevelStars * levelCount);
    return stars ? *stars : sumOfLevelStars(savedPack, levelCount);
}

}  // namespace

std::optional<GamePack> GamePack::open(const PackRecord& record) {
    const Value file = KWTableToFile::read(record.packFilename, Directory::Resource);
    if (!isPackFile(file)) return std::nullopt;
    return GamePack(record, file);
}

GamePack::GamePack(const PackRecord& record, const Value& file)
    : KWGameLevelsManager(levelsOf(record, file)),
      index(record.index),
      locked(record.locked),
      name(record.name),
      productName(record.productName),
      starsToUnlock(record.starsToUnlock),
      suits(*file["suits"].integer()),
      levelsPath(*file["levelsPath"].text()) {
    // Keeps the order of levelsOf, so that entry 0 belongs to level 1, as entryOf expects.
    for (const Value& level : file[kLevels].items()) {
        entries_.push_back({.filename = *level["filename"].text(),
                            .category = level["category"].text().value_or("")});
    }
}

int GamePack::savedStars(std::string_view key) {
    const Value saved = KWSettings::shared().read(key);
    // The number of levels comes from the saved table, since the pack file is not opened here.
    return packStars(saved, saved[kLevels].length());
}

int GamePack::starsOf(const LevelRecord& level) {
    return starsIn(level.savedInfos, kMaxLevelStars).value_or(0);
}

const LevelEntry& GamePack::entryOf(const LevelRecord& level) const {
    // Level indices start at 1. An index outside the pack makes at() throw, including 0, which
    // wraps round to a huge number.
    return entries_.at(static_cast<std::size_t>(level.index - 1));
}

LevelResult GamePack::getLevelInfo(const LevelRecord& level) const {
    const std::string path = concat(levelsPath, "/", entryOf(level).filename);
    return parseLevel(KWTableToFile::read(path, Directory::Resource));
}

PackStars GamePack::getStars() const {
    return {packStars(savedInfos(), levelCount()), kMaxLevelStars * levelCount()};
}

PackStars GamePack::calculateStars() {
    // Overwrites the stored sum first, so that getStars then reads the fresh one.
    savedInfos().set(kStars, sumOfLevelStars(savedInfos(), levelCount()));
    return getStars();
}

void GamePack::setLevelStars(int stars) {
    const auto level = getLevel();
    // Only a better result is written: after 2 stars a 3 is stored, and a later 1 changes nothing.
    // The value should not exceed kMaxLevelStars, as starsIn reads anything above it as absent.
    if (!level || stars <= starsOf(*level)) return;
    level->savedInfos.set(kStars, stars);
    // Must follow the write above, or the sum would miss the new stars.
    calculateStars();
}

void GamePack::setLevelPerfect(bool perfect) {
    if (const auto level = getLevel()) {
        // Once true it stays true, since the saved value is combined with the new one.
        level->savedInfos.set(kPerfect, perfect || level->savedInfos[kPerfect] == true);
    }
}

int packNumberOf(std::string_view name) {
    // Without a digit the search gives npos, which min cuts to the length, so the view becomes
    // empty and the result stays 0.
    name.remove_prefix(std::min(name.find_first_of("0123456789"), name.size()));
    int number = 0;
    // Stops at the first character that is not a digit, so "Pack 12b" gives 12. A number too large
    // for an int leaves the 0 in place.
    std::from_chars(name.data(), name.data() + name.size(), number);
    return number;
}

}  // namespace kw::game
