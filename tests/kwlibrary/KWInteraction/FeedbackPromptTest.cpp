/*
 * Works the star prompt through simulated touches, keys and time, from its opening to the alert or
 * popup that follows the vote. open() puts the prompt on a new stack and vote() runs the full
 * course: wait for the opening, touch a star, confirm, wait for the closing. A vote is posted and
 * reported when it is confirmed, but the star's action runs once the prompt has left the stack.
 * While it is up the prompt also keeps touches from what lies below, and it has to release that
 * lock however it ends.
 */
#include "InteractionTest.h"
#include "kwlibrary/KWContents/KWContentFeedback/KWContentFeedback.h"
#include "kwlibrary/core/KWTouchLocker.h"
#include "platform/base/Json.h"
#include "platform/scene/Stage.h"
#include "support/platform/Screenshot.h"

namespace kw::test {
namespace {

using ::testing::HasSubstr;

class FeedbackPromptTest : public InteractionTest {
protected:
    // The tests wait this long, in milliseconds, before touching the prompt; at 450 it does not
    // respond yet.
    static constexpr double kOpeningTime = 520;
    static constexpr double kClosingTime = 370;

    void open(const std::any& params = {}) {
        // Has to come before the push, or the post that the prompt was displayed would be missed.
        recordPosts();
        stack = stage().root().add<KWContentStack>();
        stack->gameObject_start();
        stack->pushContentAndStart(KWContentFeedback::kModulePath, params);
        prompt = dynamic_cast<KWContentFeedback*>(stack->peekContent().get());
    }
    void tap(const Node& node) { host.tap(node.contentBounds().center()); }
    // Stars are numbered from 1, while the images are indexed from 0.
    void tapStar(int number) { tap(*prompt->starImages().at(number - 1)); }
    void vote(int stars) {
        host.advance(kOpeningTime);
        tapStar(stars);
        tap(prompt->confirmButton());
        host.advance(kClosingTime);
    }
    std::string litStars() const {
        std::string stars;
        for (const auto& star : prompt->starImages()) {
            stars += star->imageState().isSet() ? '*' : '.';
        }
        return stars;
    }

    Weak<KWContentStack> stack;
    Weak<KWContentFeedback> prompt;
};

TEST_F(FeedbackPromptTest, TheLastStarTouchedCountsAndItsActionWaitsForThePromptToGo) {
    open();
    host.advance(450);
    tapStar(3);
    EXPECT_EQ(litStars(), ".....") << "nothing can be pressed while it opens";
    host.advance(kOpeningTime);
    // Confirming without a star does nothing: the prompt stays active and no text appears.
    tap(prompt->confirmButton());
    EXPECT_TRUE(prompt->isActive());
    EXPECT_EQ(prompt->starsText().text(), "");

    // The finger goes from the fifth star to the second, and the one it ends on counts: two stars
    // are lit and the vote is 2.
    host.drag(prompt->starImages()[4]->contentBounds().center(),
              prompt->starImages()[1]->contentBounds().center());
    EXPECT_EQ(litStars(), "**...");
    EXPECT_EQ(prompt->starsText().text(), "\"Bad.\"");
    tap(prompt->confirmButton());
    EXPECT_THAT(takeRecord(), ElementsAre("displayedFeedbackContent", "acceptedFeedback",
                                          "event|KW-General|Feedback|Confirm|2"));
    // After 330 ms the prompt is still closing and no alert may show. The next 40 complete the
    // 370, which empties the stack, frees the lock and opens the alert.
    host.advance(330);
    EXPECT_FALSE(isAlertShown());
    host.advance(40);
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_EQ(KWTouchLocker::touchLock(*stack), nullptr);
    EXPECT_EQ(alerts().count(), 1);
    EXPECT_EQ(shownAlert().title, "Help us Improve!");
}

TEST_F(FeedbackPromptTest, TheTitleKeepsClearOfTheEdgesOfItsBox) {
    open();
    host.advance(kOpeningTime);
    const Bounds box = prompt->box().contentBounds();
    const Bounds title = prompt->title().contentBounds();
    const Screenshot shot = takeScreenshot();
    // Within the box's own rim, which is no ink.
    const double rim = 4;
    // Looks for pixels that differ from the box's own colour, sampled just beyond the title,
    // across the height of the title. This measures the drawn letters and not the bounds of the
    // text node.
    const auto ink = shot.inkBounds({box.xMin + rim, title.yMin, box.xMax - rim, title.yMax},
                                    shot.colorAt({box.center().x, title.yMax + 1}));
    ASSERT_TRUE(ink);
    EXPECT_GE(ink->xMin - box.xMin, 12);
    EXPECT_GE(box.xMax - ink->xMax, 12);
}

TEST_F(FeedbackPromptTest, TheBackKeyIsLaterEvenWhileAFingerHoldsVote) {
    int touchesBelow = 0;
    // Lies under the prompt because it is added first. It counts the touches that reach it, and
    // even the tap at the corner, outside the buttons, must not.
    stage().root().add<Rect>({.width = 2000, .height = 2000})->touch.listen([&](const TouchEvent&) {
        return ++touchesBelow > 0;
    });
    open();
    host.advance(kOpeningTime);
    host.tap({5, 5});
    tapStar(5);
    const Vec2 vote = prompt->confirmButton().contentBounds().center();
    host.touchDown(vote);
    // Clears the record of the opening, so that just the outcome of the key remains.
    takeRecord();
    host.pressKey("back");
    host.touchUp(vote);
    // The key handler is gone as soon as the prompt starts to close, not when it has finished.
    EXPECT_EQ(KWBackKeyListeners::shared().handlerCount(), 0);

    host.advance(kClosingTime);
    // The finger lifted from the vote button after the key adds no acceptance, although five stars
    // were chosen.
    EXPECT_THAT(takeRecord(), ElementsAre("cancelFeedback", "event|KW-General|Feedback|Later"));
    EXPECT_TRUE(stack->isEmpty());
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(FeedbackPromptTest, PoppedWhileItClosesItStillUnlocksTheStackAndActsOnce) {
    open();
    host.advance(kOpeningTime);
    tapStar(4);
    tap(prompt->confirmButton());
    // Removes the prompt in the middle of its closing animation. The lock must still be freed, and
    // the time that follows must not run the action again.
    stack->popAllContents();
    host.advance(kClosingTime);
    EXPECT_EQ(KWTouchLocker::touchLock(*stack), nullptr);
    EXPECT_EQ(alerts().count(), 1);
}

TEST_F(FeedbackPromptTest, TheMailDescribesTheDeviceWithDashesForWhatItDoesNotReport) {
    host.profile = iPhone();
    setConfig(KWRatingConfig{.feedbackAddress = "us@example.test"});
    // Starts the app again under the new profile and configuration before the prompt opens.
    relaunch();
    open();
    vote(3);
    pressAlertButton(host, "Sure!");
    const MailOptions& mail = composer->shown.at(0);
    EXPECT_EQ(mail.to, "us@example.test");
    EXPECT_EQ(mail.subject, "Tovalo - Feedback Mail");
    EXPECT_TRUE(mail.isBodyHtml);
    EXPECT_THAT(mail.body,
                HasSubstr("App name: -<br>\nApp Version: 1.0.0<br>\nDevice Model: iPhone"));
    EXPECT_THAT(mail.body, HasSubstr("App Version Code: -<br>\nDisplay Density Name: -<br>"));
}

TEST_F(FeedbackPromptTest, ABuildForChildrenThanksInPlaceOfAskingForMail) {
    config.configKW.forKids = true;
    relaunch();
    open();
    vote(1);
    // One star would otherwise lead to the request for mail. Here a single Ok button is offered,
    // and dismissing the alert counts as a refusal.
    EXPECT_EQ(shownAlert(),
              (ShownAlert{"Thank You!", "Thanks for your feedback on Tovalo!", {"Ok"}}));
    takeRecord();
    cancelAlert(host);
    EXPECT_THAT(takeRecord(), ElementsAre("refusedFeedback"));
}

TEST_F(FeedbackPromptTest, DataChangesOnlyWhatItNames) {
    // The first star gets just an action and the second just a label; what they leave out keeps
    // its default.
    open(json::decode(R"({"stars": [{"action": {"config": "kwlibrary.KWRateAction"}},
                                    {"label": "Meh"}]})")
             .value());
    EXPECT_EQ(litStars(), ".....");
    // The index counts from 1, so 2 picks the star labelled Meh. The vote afterwards replaces this
    // choice with the first star, whose action opens the rating popup.
    prompt->selectIndex(2);
    EXPECT_EQ(prompt->starsText().text(), "Meh");
    vote(1);
    EXPECT_EQ(ratePopup->shown.size(), 1U);
}

}  // namespace
}  // namespace kw::test
