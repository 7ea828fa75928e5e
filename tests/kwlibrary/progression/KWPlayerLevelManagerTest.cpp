#include "kwlibrary/core/KWSettingsFile.h"
#include "kwlibrary/progression/KWPlayerLevelManager.h"
#include "support/kwlibrary/EventLog.h"
#include "support/kwlibrary/StyleTest.h"

namespace kw::test {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class PlayerLevelTest : public LibraryTest {
protected:
    std::vector<std::string> takeEvents() {
        return log.take([](const PlayerLevelEvent& event) {
            return event.phase == PlayerLevelEvent::Phase::LevelIncrease
                       ? concat("level ", event.currentLevel)
                       : concat("+", event.increasedExperience.value());
        });
    }

    EventLog<PlayerLevelEvent> log;
};

TEST_F(PlayerLevelTest, ALargeGainRaisesSeveralLevelsAndIsSaved) {
    KWPlayerLevelManager().increaseExperience(-1);
    KWPlayerLevelManager().increaseExperience(5000);
    EXPECT_NEAR(log.events.back().experienceToLevelUp, 6093.6, 1e-6);
    EXPECT_THAT(takeEvents(), ElementsAre("level 2", "level 3", "+1520"));

    relaunch();
    KWPlayerLevelManager player({.initialLevel = 2, .maxLevel = 3});
    EXPECT_EQ(player.getLevel(), 3);
    EXPECT_TRUE(player.isMaxed());
    EXPECT_NEAR(player.getCurrentExperience(), 5000, 1e-6);
    EXPECT_NEAR(player.getExperienceDelta(), 1520, 1e-6);
    EXPECT_NEAR(player.getExperienceDeltaToLevelUp(), 2613.6, 1e-6);

    EXPECT_EQ(player.reset()["currentLevel"], Value(3));
    EXPECT_EQ(player.getLevel(), 2);
    EXPECT_EQ(player.getExperienceToLevelUp(), 1500);
}

TEST_F(PlayerLevelTest, AThresholdAskedForAheadIsTheOneThatARisingPlayerMeets) {
    const std::pair<ExperienceProgression, double> cases[] = {
        {{kGeometricProgression, {.base = 2, .ceiling = 500}}, 100 + 200 + 400 + 500},
        {{kLinearProgression, {.base = 10}}, 100 + 110 + 120 + 130},
        {{kConstantProgression, {.base = 7}}, 100 + 7 + 7 + 7},
        {{kTabledProgression, {.progressionTable = {{4, 30}}}}, 100 + 100 + 30 + 30}};
    for (const auto& [rule, fifthThreshold] : cases) {
        KWPlayerLevelManager player(
            {.key = rule.type, .initialExperienceToLevelUp = 100, .experienceProgression = rule});
        EXPECT_EQ(player.getExperienceForLevel(5), fifthThreshold) << rule.type;
        player.reset();
        player.increaseExperience(fifthThreshold);
        EXPECT_EQ(player.getLevel(), 5) << rule.type;
        EXPECT_EQ(player.getExperienceDelta(), 0) << rule.type;
    }
}

TEST_F(PlayerLevelTest, FromAGivenLevelEverySpanComesFromTheSameOne) {
    EXPECT_THAT(KWPlayerLevelManager().calculateExperienceForLevel(4, 2),
                DoubleNear(1500 + 2 * 1980, 1e-6));
}

TEST_F(PlayerLevelTest, ExperienceGoesOnGrowingWhereNoLevelFollows) {
    KWPlayerLevelManager capped({.key = "capped", .maxLevel = 2});
    KWPlayerLevelManager flat(
        {.key = "flat", .experienceProgression = {kConstantProgression, {.base = 0}}});
    for (KWPlayerLevelManager* player : {&capped, &flat}) {
        player->increaseExperience(9000);
        EXPECT_THAT(takeEvents(), ElementsAre("level 2", "+7500"));
        EXPECT_EQ(player->getCurrentExperience(), 9000);
    }

    capped.increaseLevel();
    capped.setLevel(-1);
    EXPECT_EQ(capped.getLevel(), 2);
    capped.setLevel(0);
    EXPECT_EQ(capped.getLevel(), 0);
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(PlayerLevelTest, ADamagedFieldFallsBackAloneAndALostRecordIsAnError) {
    KWSettings::shared().write("KWPlayerLevelManager", Value::record({{"currentLevel", 3},
                                                                      {"currentExperience", "much"},
                                                                      {"experienceForLevel", 4}}));
    KWPlayerLevelManager player;
    EXPECT_EQ(player.getCurrentExperience(), 0);
    EXPECT_NEAR(player.getExperienceToLevelUp(), 6093.6, 1e-6);

    KWSettings::shared().write("KWPlayerLevelManager", {});
    EXPECT_THAT(failureOf([&] { player.getLevel(); }),
                HasSubstr("getLevel - Player level manager has no info on player"));
}

}  // namespace
}  // namespace kw::test
