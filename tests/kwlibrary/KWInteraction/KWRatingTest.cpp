/*
 * Checks when the rating logic asks for a rating and what it remembers between launches. Events,
 * uses and days are counted in the saved settings, and a check returns the name of the condition
 * that was met, or nothing. An answer, whether a rating or a refusal, ends the asking until the
 * version code changes. The logic is created on first use, so a test sets its configuration or
 * version before calling rating().
 */
#include "InteractionTest.h"
#include "kwlibrary/KWContents/KWContentFeedback/KWContentFeedback.h"
#include "kwlibrary/KWInteraction/KWRating.h"
#include "kwlibrary/core/KWSettingsFile.h"
#include "kwlibrary/core/KWTouchLocker.h"
#include "platform/base/Json.h"
#include "platform/scene/Stage.h"

namespace kw::test {
namespace {

class KWRatingTest : public InteractionTest {
protected:
    // The prompt is due at the second "show" event.
    KWRatingTest() { setConfig(KWRatingConfig{.customEvents = {{"show", {Value(2)}}}}); }

    static KWRating& rating() { return KWRating::shared(); }
    std::string savedStatus() const {
        const Value settings = json::decode(host.readDocument("KWSettingsFile.json").value());
        return json::encode(settings[kKWRatingStatus]);
    }
};

TEST_F(KWRatingTest, AnswersAreSavedAtOnceAndOnlyAnUpdateForgetsThem) {
    rating();
    EXPECT_EQ(savedStatus(), "{}");
    host.send(SystemEventType::ApplicationStart);
    rating().logEvent("show");
    ratePopup->appears = false;
    rating().rate();
    // The popup did not appear, so calling rate() alone does not count as rated; the posted
    // acceptance does.
    EXPECT_FALSE(rating().didRate());
    post(kAcceptedRating, {true});
    EXPECT_EQ(savedStatus(),
              R"({"kApplicationRated":true,"kEventUses":1,"kRatingVersion":1,"show":1})");

    // The version is unchanged, so the answer holds, and a second "show", which would otherwise be
    // due, returns nothing.
    updateTo(1);
    EXPECT_TRUE(rating().didRate());
    EXPECT_EQ(rating().logEvent("show"), std::nullopt);
    updateTo(10);
    EXPECT_FALSE(rating().didRate());
    KWSettings::shared().save();
    // The update also drops the counts: kEventUses and "show" are gone.
    EXPECT_EQ(savedStatus(),
              R"({"kApplicationRated":false,"kRatingCanceled":false,"kRatingVersion":10})");
}

TEST_F(KWRatingTest, EveryOtherAnswerIsARefusal) {
    for (const auto answer : {kRefusedRating, kAcceptedMail, kRefusedMail, kRefusedFeedback}) {
        // Clears the previous pass's refusal, so each notification is tested by itself.
        rating().reset();
        post(answer);
        EXPECT_EQ(rating().logEvent("show", 2), std::nullopt) << answer;
        EXPECT_FALSE(rating().didRate());
    }
}

TEST_F(KWRatingTest, DaysComeBeforeUsesAndUsesHoldOnlyAtTheExactCount) {
    setConfig(KWRatingConfig{.daysToPrompt = 20, .usesToPrompt = 2});
    const auto resume = [this] {
        host.send(SystemEventType::ApplicationSuspend);
        host.send(SystemEventType::ApplicationResume);
    };
    rating();
    host.send(SystemEventType::ApplicationStart);
    // One second short of 20 days, and with one use counted instead of two, neither condition
    // holds.
    host.shiftWallClock(20 * 86400 - 1);
    EXPECT_EQ(rating().checkConditionsAndDisplay(), std::nullopt);
    updateTo(1);
    rating();
    // This resume is the second use, after the start before the relaunch. Both conditions then
    // hold: days is returned first, and as it is not returned again, the next check gives uses.
    resume();
    host.shiftWallClock(1);
    EXPECT_EQ(rating().checkConditionsAndDisplay(), "kEventDays");
    EXPECT_EQ(rating().checkConditionsAndDisplay(), "kEventUses");
    // A third use goes past the count of 2, so the condition no longer holds.
    resume();
    EXPECT_EQ(rating().checkConditionsAndDisplay(), std::nullopt);
}

TEST_F(KWRatingTest, ACustomEventShowsThePromptInFrontOfTheGame) {
    EXPECT_EQ(rating().logEvent("show"), std::nullopt);
    // Another stack holds the global touch lock, yet the tap on the later button below must still
    // reach the prompt.
    KWTouchLocker::lockGlobalTouch(*stage().root().add<KWContentStack>());
    EXPECT_EQ(rating().logEvent("show"), "show");

    host.advance(600);
    const auto& prompt = dynamic_cast<KWContentFeedback&>(*rating().contentStack().peekContent());
    host.tap(prompt.laterButton().contentBounds().center());
    host.advance(400);
    EXPECT_TRUE(rating().contentStack().isEmpty());
}

}  // namespace
}  // namespace kw::test
