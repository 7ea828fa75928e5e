/*
 * Shows the result of a level on a screen that is built one screen width to the left and then
 * slides to x = 0. The constructor lays out header, buttons and stars from the screen's edges and
 * centre. onStart() reports the play, updates the unlocked packs and asks for an interstitial,
 * while enter() runs the slide with touches locked and calls onEntered() at its end. Menu and
 * Retry leave by posting a notification; Next replaces the contents of the stack.
 */
#include "game/Screens/ContentGameOver/ContentGameOver.h"

#include "game/Constants.h"
#include "game/GamePacksManager.h"
#include "game/KWConfig/EngagementConfigs.h"
#include "game/KWConfig/KWAudioConfig.h"
#include "game/Screens/ContentGameOver/ContentGameOverStylesheet.h"
#include "game/Screens/ScreenParts.h"
#include "kwlibrary/KWAds/KWAds.h"
#include "kwlibrary/KWInteraction/KWInteractionManager.h"
#include "kwlibrary/core/KWTouchLocker.h"
#include "kwlibrary/services/KWAnalytics.h"
#include "platform/base/Format.h"
#include "platform/native/Alerts.h"

namespace kw::game {

namespace {

namespace Styles = ContentGameOverStylesheet;

constexpr double kSlideTime = 400;

constexpr double kHeaderBelowTop = 30;
constexpr double kLevelMargin = 20;
constexpr double kMovesGap = 40;

constexpr double kRowBelowHeader = 50;
constexpr double kMenuInset = 50;
/// From the centre of Menu to the left edge of Retry.
constexpr double kRetryStep = 50;
constexpr double kNextInset = 75;

constexpr double kFirstStarLeftOfCenter = 40;
constexpr double kStarSpacing = 70;
/// A star that is won stands this much above its socket.
constexpr double kWonStarRise = 1;

/// "You have unlocked Pack 5." or "You have unlocked packs Pack 2, Pack 5 and Pack 7."
std::string unlockMessage(const std::vector<std::string>& names) {
    std::string message = names.size() == 1 ? "You have unlocked" : "You have unlocked packs";
    auto remaining = names.size();
    for (const std::string& name : names) {
        --remaining;
        // The joint follows the name and depends on how many are still to come: for three names
        // `remaining` is 2, 1 and 0, which gives a comma, "and" and the full stop.
        const char* joint = remaining == 0 ? "." : remaining == 1 ? " and" : ",";
        message += concat(" ", name, joint);
    }
    return message;
}

void displayUnlockAlert(const std::vector<int>& packIndexes) {
    const std::vector<PackRecord> packs = PacksManager().packs();
    std::vector<std::string> names;
    for (const int index : packIndexes) {
        // Pack indexes count from 1, so pack 5 is element 4. An index outside the list makes at()
        // throw.
        names.push_back(packs.at(index - 1).name);
        // Each pack is reported by itself, although the player sees a single alert for them all.
        KWAnalytics::shared().sendEventHit("Level Pack Event", " Unlocked Pack With Stars",
                                           names.back());
    }
    alerts().show(
        {.title = "Congratulations!", .message = unlockMessage(names), .buttons = {"Great!"}});
}

/// Asks for feedback if the rules say that it is time, and tells whether they did.
bool displayRating(KWContentStack& stack) {
    return KWInteractionManager::shared().perform(kFeedbackInteraction, {.contentStack = &stack});
}

}  // namespace

ContentGameOver::ContentGameOver(KWContentStack& contentStack, const Params& params)
    : Screen(contentStack) {
    // y grows downwards, so the header stands 30 below the top edge and the row of buttons and
    // stars 80 below it.
    const double headerY = screenTop() + kHeaderBelowTop;
    addHeader(params, headerY);
    addButtons(headerY + kRowBelowHeader);
    addStars(params.stars, headerY + kRowBelowHeader);
    // The whole screen waits to the left of the visible area until enter() slides it in.
    x = -screenWidth();
}

void ContentGameOver::addHeader(const Params& params, double headerY) {
    insert(newScreenWideHeader(headerY));
    insert(KWStyle::newText({.label = levelLabel(params.name, params.level),
                             .style = Styles::Level,
                             .x = screenLeft() + kLevelMargin,
                             .y = headerY,
                             .anchorX = 0}));
    const auto completed = insert(KWStyle::newText(
        {.label = "COMPLETED", .style = Styles::Completed, .x = centerX(), .y = headerY}));
    // "COMPLETED" has to exist first: its measured right edge, plus 40, is where this text begins,
    // so the gap holds for any font or wording.
    insert(KWStyle::newText({.label = format("Moves: %d", params.moves),
                             .style = Styles::Moves,
                             .x = completed->boundsInParent().xMax + kMovesGap,
                             .y = headerY,
                             .anchorX = 0}));
}

void ContentGameOver::addButtons(double rowY) {
    const double menuX = screenLeft() + kMenuInset;
    insert(KWStyle::newButton({.id = "btMenu",
                               .style = Styles::Menu,
                               .x = menuX,
                               .y = rowY,
                               .onRelease = whileActive([this] { menuButtonEvent(); })}));
    insert(newAnchoredButton(ReferencePoint::CenterLeft,
                             {.id = "btRetry",
                              .style = Styles::Retry,
                              .x = menuX + kRetryStep,
                              .y = rowY,
                              .onRelease = whileActive([this] { retryButtonEvent(); })}));
    // Anchored by its left edge, so the inset of 75 has to hold the button's full width as well as
    // its margin.
    insert(newAnchoredButton(ReferencePoint::CenterLeft,
                             {.id = "btNext",
                              .style = Styles::Next,
                              .x = screenRight() - kNextInset,
                              .y = rowY,
                              .onRelease = whileActive([this] { nextButtonEvent(); })}));
}

void ContentGameOver::addStars(int stars, double rowY) {
    // The star centres lie at -40, +30 and +100 from the middle of the screen for stars 0, 1 and
    // 2. Each place gets a socket, and a won star goes in after its socket so as to cover it. With
    // two stars won, places 0 and 1 are filled; a count above kMaxLevelStars adds nothing.
    for (int star = 0; star < kMaxLevelStars; ++star) {
        const double starX = centerX() - kFirstStarLeftOfCenter + star * kStarSpacing;
        insert(newImageAt(Styles::atlas().image("star_off"), {starX, rowY}));
        if (star < stars) {
            insert(newImageAt(Styles::atlas().image("star_on"), {starX, rowY - kWonStarRise}));
        }
    }
}

void ContentGameOver::onStart() {
    Screen::onStart();
    KWInteractionManager::shared().notificationCenter.notify(kPlayCountCriterion);
    const UnlockedPacks unlocked = PacksManager().updateUnlockPacks();
    // The test for an empty list is needed: unlockMessage() would make a sentence with no names
    // and no full stop.
    if (!unlocked.byStars.empty()) displayUnlockAlert(unlocked.byStars);
    KWAds::shared().showInterstitialIfNoCredits("GameOverScreen");
}

void ContentGameOver::enter() {
    show();
    KWTouchLocker::lockGlobalTouch(contentStack(), KWTouchLocker::kScreenMargin);
    // Serves both the end and the cancelling of the slide, as the touch lock must be lifted either
    // way. A screen that is no longer active by then must not take the back key or ask for
    // feedback.
    const auto arrive = [this] {
        KWTouchLocker::unlockTouch(contentStack());
        if (isActive()) onEntered();
    };
    transitionTo(*this, {.time = kSlideTime, .x = 0, .onComplete = arrive, .onCancel = arrive});
}

void ContentGameOver::onEntered() {
    // The prompt comes second, so that a back-key handler of its own stands in front of this one.
    takeBackKey([this] { menuButtonEvent(); });
    // The result is dropped, since nothing here depends on whether the prompt appeared.
    displayRating(contentStack());
}

void ContentGameOver::menuButtonEvent() {
    playSound(kSFXMenuOut);
    leavePosting(kGameNotifications.exit);
}

void ContentGameOver::retryButtonEvent() {
    playSound(kSFXMenuOut);
    leavePosting(kGameNotifications.restart);
}

void ContentGameOver::nextButtonEvent() {
    playSound(kSFXMenuOut);
    auto pack = PacksManager().getPack();
    // Without a current pack, or after its last level, the player goes to the pack selection
    // instead of a game.
    const bool hasNextLevel = pack && pack->goToNextLevel(/*unlock=*/true);
    const auto next = hasNextLevel ? gameContentModuleFile : packSelectionContentModuleFile;
    // The closure holds the stack and the chosen module but not `this`, because popping all
    // contents also removes this screen before the push.
    finish([&stack = contentStack(), next] {
        stack.popAllContents();
        stack.pushContentAndStart(next);
    });
}

}  // namespace kw::game
