/*
 * Plays through what engages a returning player: the feedback prompt after wins, the reminder left
 * on leaving, the plus-one button and the posted star total. The fixture puts scripted and
 * recording plugins on the host; a test then launches the game, drives its screens by button name
 * and reads what the plugins noted. Plugins and changed configurations go in before the launch.
 * The count of completions outlives a relaunch, so the numbers expected late in a test depend on
 * the steps before them.
 */
#include "game/Constants.h"
#include "game/KWConfig/EngagementConfigs.h"
#include "game/Screens/ContentGameOver/ContentGameOver.h"
#include "kwlibrary/KWContents/KWContentFeedback/KWContentFeedback.h"
#include "kwlibrary/KWInteraction/KWRating.h"
#include "support/game/PlayTest.h"
#include "support/platform/Dialogs.h"
#include "support/platform/Resources.h"
#include "support/platform/Screenshot.h"
#include "support/platform/ScriptedServices.h"

namespace kw::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// In seconds: 6 * 24 * 3600 = 518400.
constexpr double kSixDays = 518400;

class EngagementTest : public PlayTest {
protected:
    /// Solves a level again and again, and gives the completions, from 1, that brought the prompt.
    /// The last is left on the screen; the others are put off.
    std::vector<int> promptsIn(int completions) {
        std::vector<int> prompts;
        openLevel(1, 2);
        for (int completion = 1; completion <= completions; ++completion) {
            solveLevel();
            if (isTop<KWContentFeedback>()) prompts.push_back(completion);
            // Stopping before "Later" and "btRetry" keeps a prompt from the last completion open,
            // ready for vote().
            if (completion == completions) break;
            if (isTop<KWContentFeedback>()) press("Later");
            press("btRetry");
        }
        return prompts;
    }

    void vote(int stars) {
        // Stars count from 1 but the images from 0, and at() throws for a star that does not
        // exist.
        tap(*content<KWContentFeedback>()->starImages().at(stars - 1));
        press("Vote");
    }

    void updateTo(int versionCode) {
        replaceResource(host, "KWBuildSettings.json", format(R"({"versionCode":%d})", versionCode));
        relaunch();
    }

    // Added while the fixture is being built, so they are in place before a test launches the
    // game.
    Ref<ScriptedRatePopup> ratePopup = addPlugin<ScriptedRatePopup>(host);
    Ref<ScriptedMailComposer> composer = addPlugin<ScriptedMailComposer>(host);
    Ref<RecordingNotifications> notifications = addPlugin<RecordingNotifications>(host);
};

TEST_F(EngagementTest, ThePromptComesAtEveryEighthCompletionUntilARefusalAndAgainAfterAnUpdate) {
    launchAsReturningPlayer();
    EXPECT_THAT(promptsIn(5), IsEmpty());
    relaunch();
    // The 5 completions before the relaunch still count: 5 + 3 = 8 and 5 + 11 = 16.
    ASSERT_THAT(promptsIn(11), ElementsAre(3, 11));

    vote(3);
    EXPECT_EQ(shownAlert(), (ShownAlert{"Help us Improve!",
                                        "Would you help us improve by sending some feedback?",
                                        {"No, thanks.", "Not now.", "Sure!"}}));
    pressAlertButton(host, "No, thanks.");
    updateTo(1);
    // These are completions 17 to 25. They pass 24 without a prompt, because the refusal still
    // holds at version code 1.
    EXPECT_THAT(promptsIn(9), IsEmpty());

    updateTo(10);
    // Completions went on counting during the refusal, so 25 + 7 = 32 is the next multiple of
    // eight.
    ASSERT_THAT(promptsIn(7), ElementsAre(7));
    vote(4);
    EXPECT_EQ(shownAlert().title, "Rate Tovalo");
    EXPECT_THAT(shownAlert().buttons, ElementsAre("No, thanks.", "Not now.", "Lets do it!"));
    host.pressKey("enter");
    EXPECT_EQ(ratePopup->shown.size(), 1U);
    EXPECT_TRUE(KWRating::shared().didRate());
    // Completions 33 to 40 take in another multiple of eight, but a player who has rated is not
    // asked again.
    EXPECT_THAT(promptsIn(8), IsEmpty());
}

TEST_F(EngagementTest, ThePromptIsDrawnOverTheResultAndTakesTheBackKeyAndTheTouchesFromIt) {
    launchAsReturningPlayer();
    ASSERT_THAT(promptsIn(8), ElementsAre(8));
    // The result lies beneath the prompt, so the button is looked up in that content and not in
    // the top one.
    const Vec2 next =
        shownButtons(*content<game::ContentGameOver>(), "btNext").at(0)->contentBounds().center();
    const Screenshot picture = takeScreenshot();
    EXPECT_LT(picture.colorAt(next).g, 0.3) << "the result is dimmed";
    EXPECT_GT(picture.colorAt({centerX(), centerY() + 17}).g, 0.8) << "the box is light";

    host.tap(next);
    settle();
    EXPECT_TRUE(isTop<KWContentFeedback>());
    pressBackKey();
    EXPECT_TRUE(isTop<game::ContentGameOver>());
    EXPECT_TRUE(top().isActive());
    press("btNext");
    EXPECT_TRUE(isTop<game::ContentGame>());
}

TEST_F(EngagementTest, LeavingTwiceLeavesOneReminderAndWithTheSwitchOffNone) {
    launchAsReturningPlayer();
    EXPECT_THAT(notifications->pending, IsEmpty());
    host.send(SystemEventType::ApplicationSuspend);
    host.shiftWallClock(500);
    host.send(SystemEventType::ApplicationResume);
    relaunch();
    // The time runs from the second leaving. A reminder kept from the first would show up here as
    // an additional entry.
    EXPECT_THAT(notifications->dueTimes(), ElementsAre(host.wallSeconds() + kSixDays));
    EXPECT_EQ(notifications->pending.begin()->second.content.alert,
              "Up for a challenge? Play Tovalo!");
    EXPECT_EQ(notifications->badgeNumber, 0);

    settle();
    press("btSettings");
    press("btNotifications");
    EXPECT_THAT(notifications->pending, IsEmpty());
    relaunch();
    relaunch();
    EXPECT_THAT(notifications->pending, IsEmpty());
}

TEST_F(EngagementTest, ThePlusOneButtonShowsOnlyWhileTheHomeScreenIsInFront) {
    const auto plusOne = addPlugin<RecordingPlusOneButton>(host);
    launchAsReturningPlayer();
    // This works out to (461, 280); an empty position stands for a button that has been removed.
    EXPECT_EQ(plusOne->position, (Vec2{568 - 75 - 32, 320 - 20 - 20}));
    press("btSettings");
    EXPECT_EQ(plusOne->position, std::nullopt);
    pressBackKey();
    EXPECT_NE(plusOne->position, std::nullopt);
    press("btPlay");
    EXPECT_EQ(plusOne->position, std::nullopt);
}

TEST_F(EngagementTest, AWinPostsTheTotalOfStarsOnIOS) {
    const auto service = addPlugin<ScriptedGameService>(host);
    KWGameNetworkConfig network = game::gameNetworkConfig();
    network.leaderboards.at(std::string(game::kLeaderboardTotalStars)).gamecenterID = "total";
    setConfig(network);
    host.profile = iPhone();
    launchAsReturningPlayer();
    // Used here just to win one level, whose three stars are the whole total.
    promptsIn(1);
    EXPECT_THAT(service->scores, Contains(Pair("total", 3)));
}

}  // namespace
}  // namespace kw::test
