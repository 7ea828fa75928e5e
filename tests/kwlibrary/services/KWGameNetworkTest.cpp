#include "kwlibrary/services/KWGameNetwork.h"
#include "support/kwlibrary/StyleTest.h"
#include "support/platform/ScriptedServices.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::SizeIs;

class KWGameNetworkTest : public LibraryTest {
protected:
    KWGameNetworkTest() {
        setConfig(
            KWGameNetworkConfig{.leaderboards = {{"stars", {"gc.stars"}}, {"local", {}}},
                                .achievements = {{"first", {"gc.first"}}, {"more", {"gc.more"}}}});
        launchOn(iPhone());
    }

    void launchOn(const DeviceProfile& profile) {
        host.send(SystemEventType::ApplicationExit);
        host.profile = profile;
        relaunch();
        network();
    }
    static KWGameNetwork& network() { return KWGameNetwork::shared(); }

    Ref<ScriptedGameService> service = addPlugin<ScriptedGameService>(host);
};

TEST_F(KWGameNetworkTest, AnUnlockIsSentAtEverySignInUntilTheServiceAcceptsIt) {
    const AchievementReport report = {"gc.first", 100, true};
    network().unlockAchievement("first", {}, true);
    EXPECT_THAT(service->reports, ElementsAre(report));

    setConfig(KWGameNetworkConfig{.achievements = {{"first", {"gc.renamed"}}}});
    launchOn(iPhone());
    EXPECT_TRUE(network().isAchievUnlocked("first"));
    service->signIn(false);
    EXPECT_THAT(service->reports, SizeIs(1));
    service->signIn();
    EXPECT_THAT(service->reports, ElementsAre(report, report));
    service->answerReports(/*isError=*/true);

    launchOn(iPhone());
    service->signIn();
    service->answerReports();
    launchOn(iPhone());
    service->signIn();
    network().unlockAchievement("first");
    EXPECT_THAT(service->reports, SizeIs(3));
}

TEST_F(KWGameNetworkTest, TheCallbackFollowsAnAnswerAndNothingElse) {
    int calls = 0;
    network().unlockAchievement("unknown", [&] { ++calls; });
    network().unlockAchievement("more", [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    service->answerReports();
    network().unlockAchievement("more", [&] { ++calls; });
    service->answerReports();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(network().isAchievUnlocked("unknown"));
    EXPECT_FALSE(network().isAchievUnlocked("first"));
}

TEST_F(KWGameNetworkTest, ScoresAndScreensGoByTheLeaderboardsIdentifier) {
    for (const char* board : {"stars", "local"}) {
        network().postHighScore(board, 12);
        network().showLeaderboard(board);
    }
    EXPECT_THAT(service->providers, ElementsAre("gamecenter"));
    EXPECT_THAT(service->scores, ElementsAre(Pair("gc.stars", 12)));
    EXPECT_THAT(service->leaderboardsShown,
                ElementsAre(LeaderboardView{"gc.stars", TimeScope::Week}, std::nullopt));

    network().postHighScore("", std::nullopt);
    EXPECT_EQ(host.timesPrinted("trying to post nil score"), 1);
    EXPECT_EQ(failureOf([] { network().postHighScore("", 1); }),
              "ERROR : KWGameNetwork : postHighScore - boardID cannot be nil");
}

TEST_F(KWGameNetworkTest, AndroidKeepsTheBooksAndSendsNothing) {
    service->providers.clear();
    launchOn(androidPhone());
    network().unlockAchievement("first");
    network().postHighScore("stars", 3);
    network().showLeaderboard("stars");
    EXPECT_TRUE(network().isAchievUnlocked("first"));
    EXPECT_THAT(service->providers, IsEmpty());
    EXPECT_THAT(service->reports, IsEmpty());
    EXPECT_THAT(service->scores, IsEmpty());
    EXPECT_THAT(service->leaderboardsShown, ElementsAre(std::nullopt));
    EXPECT_THAT(failureOf([] { network().postHighScore("moves", 1); }),
                ::testing::EndsWith("No leaderboard was found with boardID moves"));
}

TEST_F(KWGameNetworkTest, WithoutTheServiceNothingHappens) {
    host.plugins().remove(GameService::kPluginName);
    launchOn(iPhone());
    network().unlockAchievement("first");
    network().postHighScore("moves", 1);
    network().showLeaderboard();
    network().showAchievements();
    EXPECT_FALSE(network().isAchievUnlocked("first"));
}

}  // namespace
}  // namespace kw::test
