#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Value.h"

namespace kw {

/// A level as a game declares it. Whatever else the game knows of it, it keeps by index.
struct LevelDef {
    std::optional<std::string> name;
    /// These two apply only while nothing is saved for the level.
    bool locked = false;
    Value savedInfos;
};

/// A level as it stood when the manager handed it out.
struct LevelRecord {
    int index = 0;
    std::optional<int> previousIndex;
    std::optional<int> nextIndex;
    std::optional<std::string> name;
    bool locked = false;
    /// The live saved entry: what a game adds to it reaches the file at the next save.
    Value savedInfos;
};

struct LevelsManagerDef {
    /// Where the state is kept in the settings.
    std::string key = "KWGameLevelsManager";
    std::vector<LevelDef> levels;
    int initialLevel = 1;
};

/// An ordered list of levels, counted from 1, with a current level and a lock for each.
///
/// All of its state is one table of the settings, so managers with the same key are views of the
/// same progress. A saved value that makes no sense is replaced by its default, and the rest stays.
class KWGameLevelsManager {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWGameLevelsManager";

    /// Loads the saved state, completes it and saves it.
    explicit KWGameLevelsManager(LevelsManagerDef def = {});

    const std::string& key() const { return key_; }
    const std::vector<LevelDef>& levels() const { return levels_; }
    int levelCount() const { return static_cast<int>(levels_.size()); }
    /// The live saved state, to which a game may add fields of its own.
    const Value& savedInfos() const { return savedInfos_; }

    /// Makes a level the current one, locked or not, and saves. An unknown name throws.
    bool setLevel(int index);
    bool setLevel(std::string_view name);

    std::optional<LevelRecord> getLevel() const;
    std::optional<LevelRecord> getLevelForIndex(int index) const;
    std::optional<LevelRecord> getLevelForName(std::string_view name) const;
    /// Of two levels with one name, the later.
    std::optional<int> levelIndexByName(std::string_view name) const;

    /// These tell whether they moved. A locked level bars the way unless `unlock` opens it.
    bool goToNextLevel(bool unlock = false);
    bool goToPreviousLevel(bool unlock = false);

    void setLevelLockedByIndex(int index, bool locked);
    /// An unknown name does nothing.
    void setLevelLockedByName(std::string_view name, bool locked);

protected:
    void save() const;

private:
    void initWithParams(int initialLevel);
    bool hasLevel(int index) const { return index >= 1 && index <= levelCount(); }
    int currentLevel() const;
    bool goToLevel(int index, bool unlock);

    std::string key_;
    std::vector<LevelDef> levels_;
    std::map<std::string, int, std::less<>> names_;
    Value savedInfos_;
};

}  // namespace kw
