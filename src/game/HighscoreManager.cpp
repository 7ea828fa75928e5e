/*
 * Keeps best values in one settings record and move counts under a key for each level. The manager
 * caches nothing: each call reads the record afresh, and a new best is written back with the whole
 * record.
 */
#include "game/HighscoreManager.h"

#include <algorithm>

#include "game/Constants.h"
#include "kwlibrary/core/KWSettingsFile.h"
#include "kwlibrary/core/KWTableToFile.h"
#include "kwlibrary/progression/Leaderboards.h"
#include "platform/base/Format.h"

namespace kw::game {

namespace {

Value savedHighscores() {
    const Value saved = KWSettings::shared().read(kHighscoresSettingsKey);
    // Anything saved that is not a record is treated as an empty table.
    return KWTableToFile::isRecord(saved) ? saved : Value::record();
}

bool isMoveCount(const Value& score) {
    return score.integer().value_or(0) >= 1;
}

}  // namespace

void HighscoreManager::init() {
    KWSettings::shared().write(kHighscoresSettingsKey, savedHighscores());
}

void HighscoreManager::setHighscoreForCategory(std::string_view category, double value) {
    // Comes before the comparison, so a total below the stored best is offered too.
    if (category == kCategoryTotalStars) offerToLeaderboard(kLeaderboardTotalStars, value);
    // An equal value passes, so a first value of 0 is stored although the best already reads as 0.
    if (value < getHighscoreForCategory(category)) return;

    const Value highscores = savedHighscores();
    highscores.set(category, value);
    KWSettings::shared().write(kHighscoresSettingsKey, highscores);
}

double HighscoreManager::getHighscoreForCategory(std::string_view category) const {
    return std::max(0.0, savedHighscores()[category].number().value_or(0));
}

std::string LevelHighScoreKey(int pack, int level) {
    return format("%d - %d", pack, level);
}

KWHighScoresManager levelHighScoreManager(int pack, int level) {
    // Ascending with room for one: after 14 and then 12 moves, 12 remains.
    const ScoreCategoryConfig fewestMoves{
        .size = 1, .sort = ScoreSort::kSortAscending, .isSound = isMoveCount};
    return KWHighScoresManager({.settingsKey = LevelHighScoreKey(pack, level),
                                .categories = {{std::string(kLessMovesCategory), fewestMoves}}});
}

}  // namespace kw::game
