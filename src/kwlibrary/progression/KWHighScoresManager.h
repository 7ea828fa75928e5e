#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/Value.h"

namespace kw {

enum class ScoreSort { kSortDescending, kSortAscending };
/// Tells whether the first score goes before the second.
using ScoreComparison = std::function<bool(const Value&, const Value&)>;

struct ScoreLeaderboard {
    std::string id;
    /// For scores that are records: the field to post.
    std::optional<std::string> key;
};

struct ScoreCategoryConfig {
    /// The length of both lists.
    int size = 10;
    std::variant<ScoreSort, ScoreComparison> sort = ScoreSort::kSortDescending;
    std::vector<Value> initialScores;
    /// Is offered every score that is added.
    std::optional<ScoreLeaderboard> leaderboard;
    /// A saved score that this refuses is forgotten.
    std::function<bool(const Value&)> isSound;
};

struct HighScoresConfig {
    std::string settingsKey = "kHighScoresSettingsKey";
    /// A category that is not named here has the defaults.
    std::map<std::string, ScoreCategoryConfig, std::less<>> categories;
};

struct ScoreCategoryInfo {
    std::vector<Value> scores;      ///< The most recent, newest first.
    std::vector<Value> highScores;  ///< The best, best first.
};

/// Keeps the recent and the best scores of each category in the settings. A score is a number or
/// a record. The manager holds only its configuration, so copies are views of the same lists.
class KWHighScoresManager {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWHighScoresManager";

    KWHighScoresManager() = default;
    explicit KWHighScoresManager(HighScoresConfig config) : config_(std::move(config)) {}

    ScoreCategoryConfig getConfigForCategory(std::string_view category) const;

    /// These three create and save a category that has no lists yet.
    ScoreCategoryInfo getInfoForCategory(std::string_view category) const;
    std::vector<Value> getScoresForCategory(std::string_view category) const;
    std::vector<Value> getHighScoresForCategory(std::string_view category) const;

    void addScoreToCategory(std::string_view category, const Value& score) const;

private:
    /// Absent when nothing is saved for the category.
    std::optional<ScoreCategoryInfo> readInfo(std::string_view category) const;
    ScoreCategoryInfo initialInfo(std::string_view category) const;
    void writeInfo(std::string_view category, const ScoreCategoryInfo& info) const;

    HighScoresConfig config_;
};

}  // namespace kw
