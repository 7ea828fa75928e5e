/*
 * Builds the pause screen as two groups that wait just outside the left and right screen edges and
 * slide in once the screen is entered. The constructor only fills and places them; onEntered then
 * claims the back key and starts the slide, which ends with each group's origin on its own edge.
 * Menu, restart, resume and the back key share one handler builder, which plays a sound and leaves
 * with a notification, while the tutorial button opens the tutorial instead.
 */
#include "game/Screens/ContentPause/ContentPause.h"

#include "game/Constants.h"
#include "game/KWConfig/KWAudioConfig.h"
#include "game/Screens/ContentPause/ContentPauseStylesheet.h"
#include "game/Screens/ScreenParts.h"
#include "kwlibrary/core/KWTouchLocker.h"
#include "platform/base/Format.h"

namespace kw::game {

namespace {

namespace Styles = ContentPauseStylesheet;

constexpr double kSlideTime = 400;

constexpr double kLeftBandAboveCenter = 130;
constexpr double kLevelMargin = 20;

// The right band is measured from its right end, so these reach to the left.
constexpr double kMenuBeyondCenter = 195;
// Where "BEST:" ends, to the right of the centre once the band is at rest. On a screen 480 wide,
// with its centre at 240, the word ends at 35 - 240 = -205 from the right edge, which is 275 from
// the left.
constexpr double kBestShortOfCenter = 35;
constexpr double kResumeInset = 50;
constexpr double kButtonStep = 50;
constexpr double kButtonY = -1;
constexpr double kWordGap = 10;

/// The header, with its solid end at the origin. A `direction` of -1 runs it to the left.
Ref<Node> newBand(double direction) {
    // Anchored at its left end, so that an xScale of -1 mirrors the image about the origin and
    // leaves the solid end in place.
    auto band = newImageAt(GeneralStylesheet::Header(), {}, ReferencePoint::CenterLeft);
    band->xScale = direction;
    return band;
}

}  // namespace

ContentPause::ContentPause(KWContentStack& contentStack, const Params& params)
    : Screen(contentStack, kGameObjectNotifications.forGameObject()) {
    KWTouchLocker::lockGlobalTouch(*this, KWTouchLocker::kScreenMargin);
    insert(newRoomBackdrop());
    addLeftBand(params);
    addRightBand(params);
}

void ContentPause::addLeftBand(const Params& params) {
    leftGroup_ = add<Group>();
    leftGroup_->insert(newBand(1));
    leftGroup_->insert(KWStyle::newText({.label = levelLabel(params.name, params.level),
                                         .style = Styles::Level,
                                         .x = kLevelMargin,
                                         .anchorX = 0}));
    leftGroup_->insert(
        KWStyle::newText({.label = "Paused", .style = Styles::Pause, .x = centerX()}));
    // Comes after the inserts, since the width depends on what the group holds. A group 300 wide
    // starts 300 left of the edge and so is wholly out of sight. The y set here is final, as the
    // slide changes only x.
    leftGroup_->setPosition(screenLeft() - leftGroup_->width(), centerY() - kLeftBandAboveCenter);
}

void ContentPause::addRightBand(const Params& params) {
    rightGroup_ = add<Group>();
    rightGroup_->insert(newBand(-1));

    // Negative because the group's origin is its right end. With the centre at 240 this is -435,
    // or 45 from the left edge of a screen 480 wide; the tutorial and restart buttons follow at
    // -385 and -335.
    const double menuX = -(centerX() + kMenuBeyondCenter);
    rightGroup_->insert(KWStyle::newButton({.id = "btMenu",
                                            .style = Styles::Menu,
                                            .x = menuX,
                                            .y = kButtonY,
                                            .onRelease = requesting(kGameNotifications.exit)}));
    rightGroup_->insert(newAnchoredButton(ReferencePoint::CenterLeft,
                                          {.id = "btTutorial",
                                           .style = Styles::Tutorial,
                                           .x = menuX + kButtonStep,
                                           .y = kButtonY,
                                           .onRelease = whileActive([this] { openTutorial(); })}));
    rightGroup_->insert(newAnchoredButton(ReferencePoint::CenterLeft,
                                          {.id = "btRestart",
                                           .style = Styles::Restart,
                                           .x = menuX + 2 * kButtonStep,
                                           .y = kButtonY,
                                           .onRelease = requesting(kGameNotifications.restart)}));

    // The first entry of the category counts as the best. An empty list, or an entry that yields
    // no integer, leaves moves without a value, and then none of the "BEST" words are added.
    const auto best = params.highScoreManager.getHighScoresForCategory(kLessMovesCategory);
    if (const auto moves = best.empty() ? std::nullopt : best.front().integer()) addBest(*moves);

    const auto resume = KWStyle::newButton({.id = "btResume",
                                            .style = Styles::Resume,
                                            .x = -kResumeInset,
                                            .onRelease = requesting(kGameNotifications.resume)});
    rightGroup_->insert(resume)->xScale = -1;
    // The content reaches left from the origin, so the origin has to start a full width beyond the
    // right edge for the band to be hidden.
    rightGroup_->setPosition(screenRight() + rightGroup_->width(), centerY());
}

void ContentPause::addBest(int moves) {
    // Returns the x at which the next word may start: the right end of this one, in the group's
    // coordinates, plus the gap. "BEST:" is anchored at its right end, so an end at -205 puts the
    // number at -195 whatever the width of the word. The number and "moves" are anchored at their
    // left ends and grow to the right, so a longer number pushes "moves" along.
    const auto addWord = [this](std::string label, const TextStyle& style, double atX,
                                double anchor) {
        const auto word = rightGroup_->insert(KWStyle::newText(
            {.label = std::move(label), .style = style, .x = atX, .anchorX = anchor}));
        return word->boundsInParent().xMax + kWordGap;
    };
    const double numberX = addWord("BEST:", Styles::Best(), kBestShortOfCenter - centerX(), 1);
    const double unitX = addWord(concat(moves), Styles::BestCounter(), numberX, 0);
    addWord("moves", Styles::BestMoves(), unitX, 0);
}

void ContentPause::onEntered() {
    takeBackKey(requesting(kGameNotifications.resume));
    startAnimations();
}

void ContentPause::startAnimations() {
    transitionTo(*leftGroup_,
                 {.time = kSlideTime, .transition = Ease::OutQuart, .x = screenLeft()});
    transitionTo(*rightGroup_,
                 {.time = kSlideTime, .transition = Ease::OutQuart, .x = screenRight()});
}

// The lambda keeps only the view and not a copy of the text, so the characters behind the
// notification must outlive every button that holds the handler.
std::function<void()> ContentPause::requesting(std::string_view notification) {
    return whileActive([this, notification] {
        playSound(kSFXMenuOut);
        leavePosting(notification);
    });
}

}  // namespace kw::game
