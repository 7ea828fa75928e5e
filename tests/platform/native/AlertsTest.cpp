/*
 * Drives alerts with the host's touches and keys, and checks whether the alert, the game beneath
 * it or nobody gets each input. The fixture's listeners count what reaches the game, and ask notes
 * the index that each alert answers with. Tests compare the two records after each act, so an
 * input that went astray shows as a count or an answer too many.
 */
#include "platform/input/Input.h"
#include "platform/native/NativeLayers.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"
#include "platform/time/EventLoop.h"
#include "support/platform/Dialogs.h"
#include "support/platform/EngineTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Inside the game's rectangle, whose left edge is at 240 - 284 = -44 and top at 160 - 160 = 0, but
// on no button of an alert.
constexpr Vec2 kCorner = {-40, 4};

class AlertsTest : public EngineTest {
protected:
    AlertsTest() {
        // Generic, as touches, taps and keys bring events of different types. The raised count is
        // above 0, so the listener returns true.
        const auto count = [this](const auto&) { return ++gameInputs > 0; };
        game = stage().root().add<Rect>({.x = 240, .y = 160, .width = 568, .height = 320});
        game->touch.listen(count);
        game->tap.listen(count);
        input().key.listen(count);
    }

    void ask(std::string title, std::vector<std::string> buttons = {"Yes", "No"}) {
        alerts().show({std::move(title), "Really?", std::move(buttons), [this](const auto& event) {
                           // Buttons count from 1, which leaves index 0 for a cancelled alert.
                           EXPECT_EQ(event.action == AlertAction::Cancelled, event.index == 0);
                           answers.push_back(event.index);
                       }});
    }

    Ref<Rect> game;
    int gameInputs = 0;
    std::vector<int> answers;
};

TEST_F(AlertsTest, TakesAllInputUntilAnsweredAndLeavesNothingBehind) {
    // Called before the count, so that nodes of the layers themselves are not taken for an alert's
    // leftovers.
    nativeLayers();
    const int nodes = stage().liveNodeCount();
    stage().setFocus(*game);
    ask("Exit");
    EXPECT_EQ(shownAlert(), (ShownAlert{"Exit", "Really?", {"Yes", "No"}}));
    host.tap(kCorner);
    host.pressKey("a");
    host.advance(1000);
    EXPECT_EQ(eventLoop().nextDueTime(), std::nullopt) << "A waiting alert needs no frames";

    const Vec2 button = alerts().buttonBounds(2).center();
    host.tap(button);
    EXPECT_THAT(answers, ElementsAre(2));
    EXPECT_EQ(gameInputs, 0);

    host.touchDown(button);
    EXPECT_EQ(gameInputs, 1) << "A fading alert is in nobody's way";
    host.advance(1000);
    EXPECT_EQ(stage().liveNodeCount(), nodes);
}

TEST_F(AlertsTest, OnlyATouchThatBeginsAndEndsOnAButtonPressesIt) {
    ask("Exit");
    const Vec2 yes = alerts().buttonBounds(1).center();
    const Vec2 no = alerts().buttonBounds(2).center();
    host.drag(yes, no);
    host.drag(kCorner, yes);
    host.touchDown(yes);
    host.touchCancel(yes);
    EXPECT_THAT(answers, IsEmpty());

    // Two fingers hold different buttons. The first release answers 1, and the second finds the
    // alert already answered.
    const TouchId first = host.touchDown(yes);
    const TouchId second = host.touchDown(no);
    host.touchUp(yes, first);
    host.touchUp(no, second);
    EXPECT_THAT(answers, ElementsAre(1));
}

TEST_F(AlertsTest, KeysChooseAndCancel) {
    // The first button starts out chosen and the choice wraps: left goes from 1 to 3, and tab,
    // down, down goes through 2 and 3 back to 1. Back cancels wherever the choice stands.
    const std::pair<std::vector<std::string>, int> cases[] = {{{"enter"}, 1},
                                                              {{"right", "space"}, 2},
                                                              {{"left", "enter"}, 3},
                                                              {{"tab", "down", "down", "enter"}, 1},
                                                              {{"right", "back"}, 0}};
    for (const auto& [keys, answer] : cases) {
        answers.clear();
        ask("Rate", {"A", "B", "C"});
        for (const auto& key : keys) {
            host.pressKey(key);
        }
        EXPECT_THAT(answers, ElementsAre(answer));
    }
    EXPECT_EQ(gameInputs, 0);
}

TEST_F(AlertsTest, TheKeyThatOpenedAnAlertDoesNotAnswerIt) {
    ask("Exit");
    // None of these is a fresh press: the releases belong to keys that went down before the alert
    // could see them.
    input().deliverKey({"enter", KeyPhase::Down, true});
    input().deliverKey({"enter", KeyPhase::Up});
    input().deliverKey({"back", KeyPhase::Up});
    EXPECT_TRUE(isAlertShown());
}

TEST_F(AlertsTest, QueuesInOrderEvenWhenACallbackAsksAgainAndFails) {
    // No buttons are given, yet OK can be pressed. The callback queues Third behind Second, and
    // its failure must not keep Second from showing.
    alerts().show({.title = "First", .onComplete = [&](const AlertEvent&) {
                       ask("Third");
                       fail("Broken");
                   }});
    ask("Second");
    pressAlertButton(host, "OK");
    EXPECT_THAT(takeErrors(), ElementsAre("Broken"));
    EXPECT_EQ(shownAlert().title, "Second");
    cancelAlert(host);
    EXPECT_EQ(shownAlert().title, "Third");
    pressAlertButton(host, "Yes");
    EXPECT_THAT(answers, ElementsAre(0, 1));
    EXPECT_FALSE(isAlertShown());
}

TEST_F(AlertsTest, EveryButtonOfAnOversizedAlertStaysOnTheScreen) {
    const std::string label(70, 'W');
    alerts().show({"Offer", std::string(3000, 'm'), {label, label, "No"}});
    host.advance(1000);
    for (int index = 1; index <= 3; ++index) {
        const Bounds button = alerts().buttonBounds(index);
        // The union equals the visible area only if the button lies wholly inside it.
        EXPECT_EQ(button.unitedWith(viewport().visibleArea()), viewport().visibleArea());
        if (index > 1) {
            EXPECT_FALSE(button.intersects(alerts().buttonBounds(index - 1)));
        }
    }
}

TEST_F(AlertsTest, TheIndicatorBlocksTheGameButNotAlerts) {
    ask("Store");
    activityIndicator().setVisible(true);
    // Shown twice but hidden once below: the calls do not nest.
    activityIndicator().setVisible(true);
    pressAlertButton(host, "No");
    ask("Store");
    cancelAlert(host);
    EXPECT_THAT(answers, ElementsAre(2, 0));

    host.advance(1000);
    host.tap(kCorner);
    host.pressKey("back");
    EXPECT_EQ(gameInputs, 0);

    activityIndicator().setVisible(false);
    EXPECT_FALSE(activityIndicator().isVisible());
    host.pressKey("back");
    // One press counts twice, for its down and its up.
    EXPECT_EQ(gameInputs, 2);
    host.advance(1000);
    EXPECT_EQ(eventLoop().nextDueTime(), std::nullopt);
}

}  // namespace
}  // namespace kw::test
