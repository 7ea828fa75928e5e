/*
 * Keeps a list of recent scores and a list of the best for each category, all in one settings
 * table. Nothing is cached: a call reads the table again, and a category without a saved record
 * starts from its configured initial scores. Adding a score offers it to the leaderboard, updates
 * both lists in memory and then writes them back together.
 */
#include "kwlibrary/progression/KWHighScoresManager.h"

#include <algorithm>

#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/core/KWSettingsFile.h"
#include "kwlibrary/core/KWTableToFile.h"
#include "kwlibrary/progression/Leaderboards.h"

namespace kw {

namespace {

constexpr std::string_view kScores = "scores";
constexpr std::string_view kHighScores = "highScores";

// Gives the configured function, or builds a comparison from the chosen direction. An empty
// function is refused here, before the sort could call it.
ScoreComparison comparisonOf(const ScoreCategoryConfig& config) {
    if (const auto* custom = std::get_if<ScoreComparison>(&config.sort)) {
        checkIn(*custom != nullptr, "KWHighScoreManager", "sortScore",
                "function expected got nil instead");
        return *custom;
    }
    const bool isAscending = std::get<ScoreSort>(config.sort) == ScoreSort::kSortAscending;
    // The descending order swaps the operands instead of negating the result. Equal scores thus
    // compare false both ways, as a standard sort requires.
    return [isAscending](const Value& a, const Value& b) { return isAscending ? a < b : b < a; };
}

void sortScores(std::vector<Value>& scores, const ScoreCategoryConfig& config) {
    std::stable_sort(scores.begin(), scores.end(), comparisonOf(config));
}

// Only shortens; a list below `size` is not padded. A negative size is raised to 0 before the
// cast, which would otherwise turn it into a huge unsigned number.
void trim(std::vector<Value>& scores, int size) {
    scores.resize(std::min(scores.size(), static_cast<std::size_t>(std::max(size, 0))));
}

std::vector<Value> soundScores(const Value& list, const ScoreCategoryConfig& config) {
    std::vector<Value> scores = list.items();
    // Without a test, every saved score is kept.
    if (config.isSound) std::erase_if(scores, std::not_fn(config.isSound));
    return scores;
}

}  // namespace

ScoreCategoryConfig KWHighScoresManager::getConfigForCategory(std::string_view category) const {
    const auto found = config_.categories.find(category);
    return found == config_.categories.end() ? ScoreCategoryConfig{} : found->second;
}

ScoreCategoryInfo KWHighScoresManager::getInfoForCategory(std::string_view category) const {
    // A saved record is used even if its lists are empty, so the initial scores do not come back
    // once a category has been saved.
    if (auto saved = readInfo(category)) return std::move(*saved);
    ScoreCategoryInfo info = initialInfo(category);
    writeInfo(category, info);
    return info;
}

std::vector<Value> KWHighScoresManager::getScoresForCategory(std::string_view category) const {
    return getInfoForCategory(category).scores;
}

std::vector<Value> KWHighScoresManager::getHighScoresForCategory(std::string_view category) const {
    return getInfoForCategory(category).highScores;
}

void KWHighScoresManager::addScoreToCategory(std::string_view category, const Value& score) const {
    const ScoreCategoryConfig config = getConfigForCategory(category);
    if (const auto& board = config.leaderboard) {
        // The score is offered whether or not it will make the list of the best. With a `key`,
        // that field of the record is posted instead of the score itself.
        offerToLeaderboard(board->id, (board->key ? score[*board->key] : score).number());
    }

    ScoreCategoryInfo info = readInfo(category).value_or(initialInfo(category));
    info.scores.insert(info.scores.begin(), score);
    trim(info.scores, config.size);
    // Sorting must come before trimming, or the new score at the end could be cut off unseen. With
    // size 3 and 90, 70, 50, adding 70 sorts to 90, 70, 70, 50 and leaves 90, 70, 70. The sort is
    // stable, so the new 70 stands behind the old one.
    info.highScores.push_back(score);
    sortScores(info.highScores, config);
    trim(info.highScores, config.size);
    writeInfo(category, info);
}

std::optional<ScoreCategoryInfo> KWHighScoresManager::readInfo(std::string_view category) const {
    const Value saved = KWSettings::shared().read(config_.settingsKey)[category];
    if (!KWTableToFile::isRecord(saved)) return std::nullopt;
    const ScoreCategoryConfig config = getConfigForCategory(category);
    // Refused scores are dropped from the result only; they leave the settings when the category
    // is next written.
    return ScoreCategoryInfo{.scores = soundScores(saved[kScores], config),
                             .highScores = soundScores(saved[kHighScores], config)};
}

ScoreCategoryInfo KWHighScoresManager::initialInfo(std::string_view category) const {
    const ScoreCategoryConfig config = getConfigForCategory(category);
    // The recent list keeps the configured order; only the high scores are sorted.
    ScoreCategoryInfo info{.scores = config.initialScores, .highScores = config.initialScores};
    sortScores(info.highScores, config);
    return info;
}

void KWHighScoresManager::writeInfo(std::string_view category,
                                    const ScoreCategoryInfo& info) const {
    // The whole table is read again and one category replaced in it, so the others survive the
    // write.
    Value categories = KWSettings::shared().read(config_.settingsKey);
    if (!KWTableToFile::isRecord(categories)) categories = Value::record();
    categories.set(category, Value::record({{kScores, Value::list(info.scores)},
                                            {kHighScores, Value::list(info.highScores)}}));
    KWSettings::shared().write(config_.settingsKey, categories);
}

}  // namespace kw
