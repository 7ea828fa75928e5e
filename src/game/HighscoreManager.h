#pragma once

#include <string>
#include <string_view>

#include "kwlibrary/core/KWRequire.h"
#include "kwlibrary/progression/KWHighScoresManager.h"

namespace kw::game {

/// Not the library's default key, which has a capital S.
inline constexpr std::string_view kHighscoresSettingsKey = "kHighscoresSettingsKey";

/// The best value of each category. The game keeps one: the total of stars.
class HighscoreManager : public Service<HighscoreManager> {
public:
    static constexpr std::string_view kModulePath = "HighscoreManager";

    /// Stores an empty table if there is none. The other operations do not need it.
    void init();

    /// Offers the value to the category's leaderboard, and stores it unless it is below the best.
    void setHighscoreForCategory(std::string_view category, double value);
    /// 0 when there is none.
    double getHighscoreForCategory(std::string_view category) const;
};

/// The settings key of one level's move counts: "3 - 12".
std::string LevelHighScoreKey(int pack, int level);

/// Keeps, under `kLessMovesCategory`, the fewest moves in which one level was ever solved.
KWHighScoresManager levelHighScoreManager(int pack, int level);

}  // namespace kw::game
