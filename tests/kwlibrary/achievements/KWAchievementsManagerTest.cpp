/*
 * Follows achievements from posted events to completion, storage and reporting. An event updates
 * the progress of the current achievements, which are a limited number from the current tier;
 * completions go out to listeners, and explicit calls then refill the list or raise the tier. The
 * fixture records those announcements as short texts and can restart the app with the same
 * definitions, which separates what is stored from what lives for one run.
 */
#include "kwlibrary/achievements/KWAchievementsManager.h"
#include "kwlibrary/achievements/KWAchievementsReporter.h"
#include "kwlibrary/services/KWGameNetwork.h"
#include "kwlibrary/social/KWFB.h"
#include "platform/base/Json.h"
#include "support/kwlibrary/SocialTest.h"
#include "support/platform/ScriptedServices.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kFile = "KWAchievementsManagerFile.json";

// Posted values add up toward the goal. Unless persists is set, the sum is lost at a relaunch.
AchievementCondition total(double goal, bool persists = false) {
    return {.value = goal, .cumulative = true, .persists = persists};
}

/// Completed by one post of the event "play".
Achievement easy(const char* name, int level = 0) {
    return {.achievementID = name, .level = level, .conditions = Conditions{{"play", {1}}}};
}

std::string namesOf(const Achievements& achievements) {
    std::string names;
    for (const auto& achievement : achievements) {
        names += achievement->achievementID.value_or("?");
    }
    return names;
}

class AchievementsTest : public SocialTest {
protected:
    // Without a buffer size no achievement becomes current, so the default of 10 is what lets most
    // tests work.
    void start(std::vector<Achievement> achievements, std::optional<int> bufferSize = 10) {
        definitions_ = {std::move(achievements), bufferSize};
        create();
    }

    /// Leaves the app properly, and makes the same manager in the next run.
    void restart() {
        host.send(SystemEventType::ApplicationSuspend);
        relaunch();
        create();
    }

    const Achievement& at(int index) const { return *manager->loadedAchievements().at(index); }
    double percent(int index = 0) const {
        return manager->getAchievementCompletePercent(at(index));
    }

    // Weak because the manager is not the fixture's to keep; create has to fill it again after a
    // relaunch.
    Weak<KWAchievementsManager> manager;
    /// Each event as its phase and the names in it.
    std::vector<std::string> events;

private:
    // Each new manager gets its own listener, while events keeps growing across restarts.
    void create() {
        manager = KWAchievementsManager::create(definitions_);
        manager->achievementsEvents().listen([this](const AchievementsEvent& event) {
            events.push_back(event.phase + " " + namesOf(event.achievements));
        });
    }

    KWAchievementsManagerConfig definitions_;
};

TEST_F(AchievementsTest, ACumulativeGoalCompletesAtTheTenthPostAndOnlyOnce) {
    start({{.achievementID = "A", .conditions = Conditions{{"move", total(10)}}}});
    for (int post = 1; post < 10; ++post) {
        manager->postEvent("move", 1);
        manager->postEvent("unwatched", 1);
        EXPECT_DOUBLE_EQ(percent(), 10.0 * post);
    }
    // The bad value is reported and leaves progress at 90 percent, so the next post is still the
    // one that completes the goal.
    manager->postEvent("move", "no number");
    EXPECT_EQ(host.timesPrinted("the value of 'move' is not a number"), 1);
    EXPECT_THAT(events, IsEmpty());

    manager->postEvent("move", 1);
    EXPECT_THAT(events, ElementsAre("completed A"));
    // An eleventh post must add neither an event nor an analytics call.
    manager->postEvent("move", 1);
    EXPECT_THAT(analytics->callsLike("event|KW-Achievement"),
                ElementsAre("event|KW-Achievement|Open Achievement|A",
                            "event|KW-Achievement|Complete Achievement|A"));
}

TEST(AchievementConditionsTest, ComparesThePostedValueWithTheGoal) {
    // Whether 4, 5 and 6 meet a goal of 5.
    const std::pair<EvalFunc, const char*> cases[] = {
        {EvalFunc::evalEqual, "nyn"},   {EvalFunc::evalNotEqual, "yny"},
        {EvalFunc::evalGreater, "nny"}, {EvalFunc::evalGreaterOrEqual, "nyy"},
        {EvalFunc::evalLower, "ynn"},   {EvalFunc::evalLowerOrEqual, "yyn"}};
    for (const auto& [comparison, expected] : cases) {
        const Conditions conditions = {{"e", {5, comparison}}};
        ConditionsProgress progress;
        std::string outcomes;
        for (const int value : {4, 5, 6}) {
            // The same progress is carried through all three values, so the results also show that
            // a later value can undo a goal already met: for evalEqual, 6 takes back what 5
            // achieved.
            updateConditions(conditions, progress, "e", value);
            outcomes += allHold(conditions, progress) ? 'y' : 'n';
        }
        EXPECT_EQ(outcomes, expected);
    }
}

TEST_F(AchievementsTest, OnlyPersistentProgressAndCompletionsSurviveARelaunch) {
    // The three kinds of id make a list, a record, and a record whose numbers have become texts.
    const std::pair<Value, Value> idPairs[] = {{{}, {}}, {"first", "second"}, {1000, 7}};
    for (const auto& [firstId, secondId] : idPairs) {
        // Each kind of id needs a fresh file and a relaunch, or the previous round's record would
        // be read.
        host.removeDocument(kFile);
        relaunch();
        analytics->calls.clear();
        Achievement done = easy("B");
        done.id = secondId;
        start({{.id = firstId,
                .conditions = Conditions{{"kept", total(10, true)}, {"lost", total(10)}},
                .sequentialConditions = Stages{{{"kept", total(5, true)}}, {{"lost", total(5)}}}},
               done});
        manager->postEvent("kept", 5);
        manager->postEvent("lost", 2);
        manager->postEvent("play", 1);
        // The conditions stand at 50 and 20 percent, on average 35. The first stage is full and
        // the second at 2 of 5, on average 70. The total is the mean of both halves.
        EXPECT_DOUBLE_EQ(percent(), (35.0 + 70) / 2);
        // Without the passing sums, kept gives 50 for the conditions, and one finished stage of
        // two gives 50 for the stages.
        EXPECT_DOUBLE_EQ(manager->getPersistAchievementCompletePercent(at(0)), (50.0 + 50) / 2);

        restart();
        // The sum of lost is gone but still weighs in the average, so the conditions fall to 25
        // and the stages to 50.
        EXPECT_DOUBLE_EQ(percent(), (25.0 + 50) / 2);
        EXPECT_TRUE(at(1).completed());
        EXPECT_EQ(manager->getCurrentAchievements().size(), 1u);
        // Resuming the unfinished achievement after the restart does not report it as opened
        // again.
        EXPECT_EQ(analytics->callsLike("event|KW-Achievement|Open").size(), 2u);
        EXPECT_EQ(host.readDocument(kFile)->front(), firstId.isNothing() ? '[' : '{');
    }
}

TEST_F(AchievementsTest, ADamagedRecordLosesOnlyItselfAndAnUnknownOneIsKept) {
    // The first record has wrong types in both fields, so A starts afresh, while B still takes its
    // completion from the second. The third belongs to no achievement here.
    host.writeDocument(kFile, R"([{"conditions":7,"completed":"yes"},{"completed":true},
                                  {"completed":true}])");
    start({easy("A"), easy("B")});
    EXPECT_EQ(namesOf(manager->getCurrentAchievements()), "A");
    // Value indices count from 1, so this is the third record.
    EXPECT_EQ(json::decode(*host.readDocument(kFile)).value()[3]["completed"], true);
}

TEST_F(AchievementsTest, TheBufferSizeLimitsTheCurrentAchievements) {
    // A size of 0 still yields one achievement, and a size beyond the tier yields the whole tier.
    // X is passed over because it belongs to level 1.
    const std::pair<std::optional<int>, const char*> cases[] = {
        {std::nullopt, ""}, {0, "A"}, {2, "AB"}, {9, "ABC"}};
    for (const auto& [size, current] : cases) {
        start({easy("A"), easy("X", 1), easy("B"), easy("C")}, size);
        EXPECT_EQ(namesOf(manager->getCurrentAchievements()), current);
    }
}

TEST_F(AchievementsTest, TiersAdvanceWhenCompleteAndTheListWhenAskedTo) {
    start({easy("A"), easy("B"), easy("C"), easy("D", 1), easy("E", 3)}, 2);
    // The total is the highest level number in use, although level 2 has no achievements.
    EXPECT_EQ(manager->totalLevels(), 3);
    manager->postEvent("play", 1);
    manager->postEvent("play", 1);
    // Nothing moves yet: C belongs to the same tier and is still open, and the completed A and B
    // hold both places until the list is updated.
    manager->updateLevel();
    EXPECT_THAT(events, ElementsAre("completed AB"));
    EXPECT_EQ(namesOf(manager->getCurrentCompletedAchievements()), "AB");

    // Round one brings in C and ends tier 0, round two completes D and ends tier 1. Round three
    // finds tier 2 empty and stays there.
    for (int round = 0; round < 3; ++round) {
        manager->updateCurrentAchievements();
        manager->postEvent("play", 1);
        manager->updateLevel();
    }
    EXPECT_THAT(events,
                ElementsAre("completed AB", "completed C", "levelup ", "completed D", "levelup "));
    restart();
    EXPECT_EQ(manager->getCurrentLevel(), 2) << "a tier without achievements never completes";

    manager->reset();
    EXPECT_EQ(host.readDocument(kFile), "{}");
    EXPECT_EQ(namesOf(manager->getCurrentAchievements()), "AB");
    EXPECT_EQ(analytics->callsLike("event|KW-Achievement|Open Achievement|A").size(), 2u);
}

TEST_F(AchievementsTest, AStageCountsOnlyWhileTheEarlierOnesHold) {
    start({{.achievementID = "A",
            .sequentialConditions =
                Stages{{{"suit", {"red", EvalFunc::evalEqual}}}, {{"move", total(4)}}}}});
    // A move before the suit is right counts for nothing. Red fills one stage of two, which is 50,
    // and 2 of 4 moves add half of the other 50. Blue clears the moves as well, so red gives 50
    // again and not 75.
    const std::tuple<const char*, Value, double> steps[] = {
        {"move", 4, 0},      {"suit", "red", 50}, {"move", 2, 75},
        {"suit", "blue", 0}, {"suit", "red", 50}, {"move", 2, 75}};
    for (const auto& [event, value, expected] : steps) {
        manager->postEvent(event, value);
        EXPECT_DOUBLE_EQ(percent(), expected) << event << " " << value.toString();
    }
    EXPECT_THAT(events, IsEmpty());
    manager->postEvent("move", 2);
    EXPECT_THAT(events, ElementsAre("completed A"));
}

TEST_F(AchievementsTest, OnePostRunsThroughSeveralStagesExceptRightAfterAReset) {
    start({{.achievementID = "A", .sequentialConditions = Stages{{{"e", {1}}}, {{"e", {2}}}}},
           {.achievementID = "B", .sequentialConditions = Stages{{{"e", {1}}}}}});
    manager->postEvent("e", 2);
    manager->reset();
    // The first post after the reset takes A through its first stage alone, so B completes by
    // itself and A needs another post.
    manager->postEvent("e", 2);
    manager->postEvent("e", 2);
    EXPECT_THAT(events, ElementsAre("completed AB", "completed B", "completed A"));
}

TEST_F(AchievementsTest, OneWithoutConditionsCompletesOnlyWhenForcedAndAsOften) {
    start({{.achievementID = "A"}});
    manager->postEvent("play", 1);
    // Having nothing left to do reads as 100 percent, yet that alone does not complete it.
    EXPECT_EQ(percent(), 100);
    EXPECT_FALSE(at(0).completed());
    manager->forceCompleteAchievement(manager->loadedAchievements()[0]);
    // Forcing has no once-only check, so each call announces the completion again.
    manager->forceCompleteAchievement(manager->loadedAchievements()[0]);
    EXPECT_THAT(events, ElementsAre("completed A", "completed A"));
    restart();
    EXPECT_TRUE(at(0).completed());
}

TEST_F(AchievementsTest, TheReporterUnlocksAndPublishesUntilShutDown) {
    const auto service = addPlugin<ScriptedGameService>(host);
    host.profile = iPhone();
    // The reporter translates the achievement's id into the game service's own through this table.
    // The second achievement has no entry and no id, just a page to publish.
    setConfig(KWGameNetworkConfig{.achievements = {{"A", {.gamecenterID = "service.A"}}}});
    relaunch();
    require(KWAchievementsReporter::kModulePath);
    start({{.achievementID = "A"}, {.facebookURL = "https://game.test/B"}});
    const Achievements& all = manager->loadedAchievements();

    manager->setShowBanner(false);
    manager->forceCompleteAchievement(all[0]);
    manager->forceCompleteAchievement(all[1]);
    EXPECT_THAT(service->reports, ElementsAre(AchievementReport{"service.A", 100, false}));
    // Before the login, forcing the second achievement makes no social call.
    EXPECT_THAT(social->calls, IsEmpty());

    KWFB::shared().login();
    settle();
    manager->forceCompleteAchievement(all[1]);
    settle();
    EXPECT_EQ(social->calls.back(), "POST me/achievements");
    EXPECT_EQ(social->lastParams["achievement"], "https://game.test/B");

    KWAchievementsReporter::shared().shutdown();
    manager->forceCompleteAchievement(all[0]);
    // The count stays at the one report made before the shutdown.
    EXPECT_EQ(service->reports.size(), 1u);
}

}  // namespace
}  // namespace kw::test
