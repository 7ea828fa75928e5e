#include "kwlibrary/core/KWSettingsFile.h"
#include "kwlibrary/progression/KWHighScoresManager.h"
#include "support/kwlibrary/LibraryTest.h"
#include "support/kwlibrary/RecordingLeaderboards.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using KWHighScoresManagerTest = LibraryTest;

KWHighScoresManager managerOf(const ScoreCategoryConfig& laps) {
    return KWHighScoresManager({.categories = {{"laps", laps}}});
}

TEST_F(KWHighScoresManagerTest, KeepsTheRecentAndTheBestAcrossRuns) {
    const auto manager = managerOf({.size = 3, .initialScores = {5, 1, 3}});
    EXPECT_THAT(manager.getScoresForCategory("laps"), ElementsAre(5, 1, 3));
    EXPECT_THAT(manager.getHighScoresForCategory("laps"), ElementsAre(5, 3, 1));
    manager.addScoreToCategory("laps", 4);
    manager.addScoreToCategory("laps", 2);
    for (int score = 1; score <= 12; ++score) {
        manager.addScoreToCategory("unnamed", score);
    }

    relaunch();
    EXPECT_THAT(manager.getScoresForCategory("laps"), ElementsAre(2, 4, 5));
    EXPECT_THAT(manager.getHighScoresForCategory("laps"), ElementsAre(5, 4, 3));
    EXPECT_THAT(manager.getHighScoresForCategory("unnamed"),
                ElementsAre(12, 11, 10, 9, 8, 7, 6, 5, 4, 3));
}

TEST_F(KWHighScoresManagerTest, PostsOneFieldOfARecordAndStoresAllOfIt) {
    modules().define<RecordingLeaderboards>();
    const auto manager =
        managerOf({.sort = [](const Value& a, const Value& b) { return a["time"] < b["time"]; },
                   .leaderboard = ScoreLeaderboard{.id = "fastest", .key = "time"}});
    manager.addScoreToCategory("laps", Value::record({{"time", 61}, {"car", "red"}}));
    manager.addScoreToCategory("laps", Value::record({{"time", 64}, {"car", "blue"}}));

    EXPECT_THAT(RecordingLeaderboards::shared().posts, ElementsAre("fastest|61", "fastest|64"));
    EXPECT_EQ(manager.getHighScoresForCategory("laps").front()["car"], "red");
    EXPECT_THROW(managerOf({.sort = ScoreComparison()}).addScoreToCategory("laps", 1), Error);
}

TEST_F(KWHighScoresManagerTest, StartsAfreshOverSavedListsOfTheWrongShape) {
    const auto manager = managerOf({});
    for (const Value& saved : {Value("text"), Value::list({1}), Value::record({{"laps", 7}}),
                               Value::record({{"laps", Value::record({{"highScores", 7}})}})}) {
        KWSettings::shared().write("kHighScoresSettingsKey", saved);
        EXPECT_THAT(manager.getHighScoresForCategory("laps"), IsEmpty());
        manager.addScoreToCategory("laps", 2);
        EXPECT_THAT(manager.getHighScoresForCategory("laps"), ElementsAre(2));
    }
}

}  // namespace
}  // namespace kw::test
