#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Rules/Level.h"
#include "kwlibrary/progression/KWGameLevelsManager.h"

namespace kw::game {

inline constexpr int kMaxLevelStars = 3;

/// What the game knows of a pack without opening its file.
struct PackRecord {
    int index = 0;
    /// Where its progress is kept in the settings.
    std::string key;
    std::string name;
    std::string packFilename;
    /// What opens it: a product, a total of stars, or neither for a pack that is never locked.
    std::optional<std::string> productName;
    std::optional<int> starsToUnlock;
    bool locked = false;
};

/// One level of a pack file.
struct LevelEntry {
    std::string filename;
    /// `kCategoryEasy`, `kCategoryMedium` or `kCategoryHard`.
    std::string category;
};

struct PackStars {
    int stars = 0;
    int totalStars = 0;  ///< The most that the pack can give.

    friend bool operator==(const PackStars&, const PackStars&) = default;
};

/// The levels of one pack with the player's progress in them. It is a view of the settings: make
/// one when it is needed and drop it afterwards.
class GamePack : public KWGameLevelsManager {
public:
    /// Absent when the pack file cannot be read, which leaves the saved progress as it is.
    static std::optional<GamePack> open(const PackRecord& record);

    /// The stars saved for a pack, for which its file need not be read.
    static int savedStars(std::string_view key);
    /// The most stars ever won on a level; 0 until it has been solved.
    static int starsOf(const LevelRecord& level);

    int index = 0;
    bool locked = false;
    std::string name;
    std::optional<std::string> productName;
    std::optional<int> starsToUnlock;
    int suits = 0;
    std::string levelsPath;
    int cellStyle = 1;

    const LevelEntry& entryOf(const LevelRecord& level) const;
    /// Reads and checks the level's file.
    LevelResult getLevelInfo(const LevelRecord& level) const;

    PackStars getStars() const;
    /// Sums the levels' stars afresh.
    PackStars calculateStars();

    /// These two act on the current level and can only improve it. They reach the file with the
    /// next save, which `GamePacksManager::calculateStars` makes.
    void setLevelStars(int stars);
    void setLevelPerfect(bool perfect);

private:
    GamePack(const PackRecord& record, const Value& file);

    std::vector<LevelEntry> entries_;
};

/// The first run of digits in a pack's name: 3 for "Pack 3", and 0 when there is none.
int packNumberOf(std::string_view name);

}  // namespace kw::game
