/*
 * Checks the rating, mail and feedback dialogues by pressing their alert buttons and comparing
 * what follows. The record mixes posted notifications with analytics calls in the order they
 * happen, so it shows that an answer is posted before it is reported. The later tests make the
 * popup, the composer or the web page unavailable and check what is returned, shown or opened
 * instead.
 */
#include "InteractionTest.h"
#include "kwlibrary/KWInteraction/KWFeedbackDialogue.h"
#include "kwlibrary/KWInteraction/KWMail.h"
#include "kwlibrary/KWInteraction/KWMailDialogue.h"
#include "kwlibrary/KWInteraction/KWRate.h"
#include "kwlibrary/KWInteraction/KWRateDialogue.h"
#include "platform/base/Json.h"

namespace kw::test {
namespace {

using Record = std::vector<std::string>;

class DialoguesTest : public InteractionTest {
protected:
    DialoguesTest() { recordPosts(); }

    /// Presses that button, or without one dismisses the alert, and gives what followed.
    Record answer(std::string_view label) {
        // Throws away what opening the dialogue recorded, so the result holds just the
        // consequences of the answer.
        takeRecord();
        label.empty() ? cancelAlert(host) : pressAlertButton(host, label);
        return takeRecord();
    }
};

TEST_F(DialoguesTest, EachAnswerToTheRateAlertIsPostedAndThenReported) {
    // The empty label stands for dismissing the alert, which is reported as Later, just like the
    // button for it. Neither of the two posts a notification.
    const std::pair<const char*, Record> cases[] = {
        {"Yes", {"acceptedRating", "event|KW-General|Rating|Ok"}},
        {"Soon", {"event|KW-General|Rating|Later"}},
        {"", {"event|KW-General|Rating|Later"}},
        {"No", {"refusedRating", "event|KW-General|Rating|Never"}},
    };
    for (const auto& [label, record] : cases) {
        EXPECT_TRUE(KWRateDialogue::newDialogue({{"Rate", "Please", "Yes", "Soon", "No"}}));
        EXPECT_THAT(takeRecord(), ElementsAre("displayedRateDialogue"));
        // The texts are given in the order yes, later, no, but the alert lists its buttons the
        // other way round.
        EXPECT_EQ(shownAlert(), (ShownAlert{"Rate", "Please", {"No", "Soon", "Yes"}}));
        EXPECT_EQ(answer(label), record);
    }
    // Four answers were given and the popup opened for one of them, Yes.
    EXPECT_EQ(ratePopup->shown.size(), 1U);
}

TEST_F(DialoguesTest, EachAnswerToTheMailAlertIsPostedAndThenReported) {
    // The event's label is "Mail " followed by the subject, so Hello gives "Mail Hello" and an
    // empty subject leaves "Mail " with its trailing space.
    const std::pair<const char*, Record> cases[] = {
        {"Yes", {"acceptedMail", "event|KW-General|Mail Hello|Ok"}},
        {"", {"event|KW-General|Mail Hello|Later"}},
        {"No", {"refusedMail", "event|KW-General|Mail Hello|Never"}},
    };
    const Value data = json::decode(R"({"mailAlert": {"mailButton": "Yes", "mailCancelButton": "No",
        "mail": {"to": "us", "subject": "Hello", "attachment": {"filename": "secret"}}}})");
    for (const auto& [label, record] : cases) {
        InteractionAction{std::string(kMailDialogueModulePath), data}.run();
        EXPECT_THAT(takeRecord(), ElementsAre("displayedMailDialogue"));
        // The data names no button for later, so the default text appears between the two it does
        // name.
        EXPECT_THAT(shownAlert().buttons, ElementsAre("No", "Not now.", "Yes"));
        EXPECT_EQ(answer(label), record);
    }
    ASSERT_EQ(composer->shown.size(), 1U);
    EXPECT_EQ(composer->shown[0].to, "us");
    // The address comes through from the data, but the attachment named there does not reach the
    // composer.
    EXPECT_THAT(composer->shown[0].attachment, IsEmpty());
}

TEST_F(DialoguesTest, WhatIsUnavailableGivesTheErrorAlertAndStillCountsAsDisplayed) {
    ratePopup->isAvailable = composer->isAvailable = false;
    EXPECT_FALSE(KWMailDialogue::newDialogue({}));
    // Without an errorAlert the failure is silent: the call returns false and no alert opens. The
    // rate dialogue below has one and shows it with a single Close button.
    EXPECT_FALSE(isAlertShown());
    EXPECT_FALSE(KWRateDialogue::newDialogue({.errorAlert = ErrorAlert{"Oh", "Not now"}}));
    EXPECT_EQ(shownAlert(), (ShownAlert{"Oh", "Not now", {"Close"}}));
    EXPECT_THAT(takeRecord(), ElementsAre("displayedMailDialogue", "displayedRateDialogue"));
    EXPECT_THAT(answer("Close"), IsEmpty());
}

TEST_F(DialoguesTest, APopupThatDidNotAppearIsNoAcceptanceExceptInADebugBuild) {
    ratePopup->appears = composer->appears = false;
    KWRateDialogue::newDialogue({});
    // The press is still reported as Ok, but acceptedRating is not posted because the popup never
    // came up.
    EXPECT_THAT(answer("Let's do it!"), ElementsAre("event|KW-General|Rating|Ok"));
    KWMailDialogue::newDialogue({});
    EXPECT_THAT(answer("Let's do it!"), ElementsAre("event|KW-General|Mail |Ok"));

    // In a debug build both calls succeed, even with the rating plugin removed and a composer that
    // still does not appear.
    config.configKW.debug = true;
    host.plugins().remove(RatePopup::kPluginName);
    relaunch();
    EXPECT_TRUE(KWRate::rate());
    EXPECT_TRUE(KWMail::newMail({}));
}

TEST_F(DialoguesTest, AnAmazonBuildFallsBackOnTheStoresWebPage) {
    // The ampersand shows that the bundle name is escaped in the address below, where it becomes
    // %26.
    config.configKW.androidBundle = "a.b&c";
    config.KWStore = {.google = false, .amazon = true};
    setConfig(KWRatingConfig{.amazonStoreAddress = "https://store.test"});
    relaunch();
    EXPECT_TRUE(KWRate::rate());
    EXPECT_THAT(ratePopup->shown.at(0).supportedAndroidStores, ElementsAre("amazon"));
    // As long as the popup appears, the web page is not opened.
    EXPECT_THAT(host.openedUrls, IsEmpty());

    ratePopup->appears = false;
    EXPECT_TRUE(KWRate::rate());
    EXPECT_THAT(host.openedUrls, ElementsAre("https://store.test/gp/mas/dl/android?p=a.b%26c"));
    host.canOpenUrls = false;
    // With neither the popup nor the web page to be had, the call reports failure.
    EXPECT_FALSE(KWRate::rate());
}

TEST_F(DialoguesTest, TheFeedbackDialogueRunsTheActionOfItsButtonOrOfItsDismissal) {
    const auto data = KWFeedbackDialogue::Config::fromData(json::decode(R"({"actions": [
        {"buttonLabel": "Evil", "config": "kwlibrary.KWPush"},
        {"buttonLabel": "Rate", "config": "kwlibrary.KWRateAction"}]})"));
    for (const char* label : {"", "Evil", "Rate"}) {
        // Checked before each pass, so neither the dismissal nor the Evil button has opened the
        // rating popup; the last pass does.
        EXPECT_THAT(ratePopup->shown, IsEmpty());
        KWFeedbackDialogue::newDialogue(data);
        answer(label);
    }
    EXPECT_EQ(ratePopup->shown.size(), 1U);

    Value heard;
    // An action can also hold a function with its parameter, and the dismissal calls it with the 7
    // given here.
    KWFeedbackDialogue::newDialogue(
        {.cancel = InteractionAction{[&](const Value& params) { heard = params; }, 7}});
    answer("");
    EXPECT_EQ(heard, 7);
}

}  // namespace
}  // namespace kw::test
