/*
 * Lays out the strip once, in the constructor, and afterwards keeps it in step through
 * notifications. Presses go out through `buttonAction`, which drops those that come at a wrong
 * time, and then as a posted request or a pushed screen. Scores, purchases and restarts come back
 * through the listeners that live from the start to the stop. The solve button is the one press
 * that waits for an answer, because a credit depends on it.
 */
#include "game/Screens/ContentGame/Hud.h"

#include <algorithm>

#include "game/Constants.h"
#include "game/KWConfig/KWAudioConfig.h"
#include "game/KWStyleConfig.h"
#include "game/Screens/ContentGame/ContentGameStylesheet.h"
#include "game/Screens/ScreenParams.h"
#include "kwlibrary/commerce/KWCredits.h"
#include "kwlibrary/commerce/KWShop.h"
#include "kwlibrary/services/KWAnalytics.h"
#include "platform/base/Format.h"
#include "platform/scene/Stage.h"

namespace kw::game {

namespace {

constexpr Size kPauseTouchSize = {35, 35};
constexpr Size kUndoTouchSize = {40, 35};
/// From the top right corner of the screen to the undo button's centre, both ways.
constexpr double kUndoInset = 15;
/// Units of the solve button that lie under its neighbour.
constexpr double kSolveOverlap = 11;

// The solve button's texts, by shares of its size from its top right corner and by units.
constexpr double kSolutionLabelInset = 15;
constexpr double kSolutionLabelYShare = 0.35;
// Measured leftwards from the right edge and down from the top. On a solve button of 100 by 50 the
// count sits 20 units in from the right and 0.3 * 50 + 2 = 17 units down.
constexpr Vec2 kCounterShare = {0.2, 0.3};
constexpr double kCounterOffsetY = 2;
/// A wider count is shrunk to stay in its well.
constexpr double kCounterMaxWidth = 30;

// The line of the goal and the moves.
constexpr double kMovesLineYShare = 0.4;
constexpr double kGoalOffsetX = 10;
constexpr double kCounterGap = 5;
constexpr double kLabelGap = 20;

/// No finger has this id, so its focus is whatever holds all touches.
constexpr TouchId kAnyTouch = 0;

// The rectangle is not drawn but still takes touches, so a button can be hit over the whole given
// size, whatever the shape of its picture.
PerState<ExtraContent> touchArea(Size size) {
    auto area = make<Rect>({.width = size.width, .height = size.height});
    area->isVisible = false;
    area->isHitTestable = true;
    return {.normal = {.group = area}};
}

// Measures the text as it stands now, so it must already have its wording. The place is worked out
// once, and a neighbour does not shift when the text grows later.
Vec2 after(const Label& text, double gap) {
    return {text.boundsInParent().xMax + gap, text.y};
}

void post(std::string_view notification) {
    KWNotification::shared().notify(notification);
}

/// The board answers whether it has begun the replay.
bool requestSolution() {
    // Each listener may add an answer, and one `true` is enough. With no listener, as before the
    // play has begun, the list holds no `true` and the request counts as refused.
    const std::vector<Value> answers = KWNotification::shared().notify(kSolutionNotification);
    return std::find(answers.begin(), answers.end(), Value(true)) != answers.end();
}

}  // namespace

Hud::Hud(KWContentStack& stack, const HudParams& params)
    : KWGameObject(kGameNotifications.forGameObject()), contentStack_(stack) {
    // The order matters: both text methods measure the solve button, so the buttons come first.
    // Raising the shop button at the end puts it over the edge of the solve button that reaches
    // under it.
    addPauseButton();
    addSolutionButtons(!params.showSolution);
    addSolutionTexts();
    addMoveTexts(params.minimumMovements);
    addUndoButton();
    moreSolutionsButton_->toFront();
}

void Hud::updateSolutionCounter() {
    solutionCounter_->setText(Value(KWCredits::shared().getCredits(kCreditSolutions)).toString());
    // A count 40 units wide is scaled by 30 / 40 = 0.75, while one of 30 or less keeps its full
    // size, as the scale never goes above 1.
    solutionCounter_->setScale(std::min(1.0, kCounterMaxWidth / solutionCounter_->width()));
}

void Hud::setScoreLabel(int score) {
    scoreCounter_->setText(format("%d", score));
}

void Hud::setBestLabel(int best) {
    bestCounter_->setText(format("%d", best));
}

void Hud::onStart() {
    const auto onRestart = [this] {
        pauseButton_->setState(true);
        solutionButton_->setState(true);
    };
    const auto onScore = [this](const Notification& notification) {
        // A notification without a whole number shows 0.
        setScoreLabel(notification.payload().integer().value_or(0));
    };
    // A purchase may have changed the balance, so the count is read again, and a solve button that
    // an earlier replay switched off can be used once more.
    const auto onPurchase = [this] {
        updateSolutionCounter();
        solutionButton_->setState(true);
    };
    listeners_ =
        KWNotification::shared().registerListeners(*this, {{kGameNotifications.restart, onRestart},
                                                           {kGameScoreNotification, onScore},
                                                           {kNotificationDidBuy, onPurchase}});
}

void Hud::onStop() {
    listeners_.removeAll();
    y = 0;
}

void Hud::addPauseButton() {
    pauseButton_ = insert(KWStyle::newStateButton({.states = {
                                                       {.state = true,
                                                        .style = kPauseOnButtonStyle,
                                                        .extraContent = touchArea(kPauseTouchSize),
                                                        .onRelease = buttonAction(&Hud::pause)},
                                                       {.state = false,
                                                        .style = kPauseOffButtonStyle,
                                                        .extraContent = touchArea(kPauseTouchSize)},
                                                   }}));
    pauseButton_->setAnchor(ReferencePoint::TopLeft);
    pauseButton_->setPosition(screenLeft(), screenTop());
}

void Hud::addSolutionButtons(bool isOn) {
    moreSolutionsButton_ =
        addSwitchedButton("btMoreSolutions", kMoreSolutionsButtonStyle, isOn, &Hud::openShop);
    moreSolutionsButton_->setPosition(centerX(), screenTop());

    solutionButton_ = addSwitchedButton("btSolve", kSolveButtonStyle, isOn, &Hud::solve);
    // Both buttons hang from their top right corners. With the centre at 160 and a shop button 50
    // wide, that button begins at 110 and the solve button ends at 160 - 50 + 11 = 121, which
    // gives the overlap of 11.
    solutionButton_->setPosition(centerX() - moreSolutionsButton_->width() + kSolveOverlap,
                                 screenTop());
}

Ref<StateButton> Hud::addSwitchedButton(const std::string& id, int style, bool isOn,
                                        void (Hud::*action)()) {
    // The off state keeps the id and the picture but has no action, so a press on it does nothing.
    auto button = insert(KWStyle::newStateButton(
        {.states = {{.state = true, .id = id, .style = style, .onRelease = buttonAction(action)},
                    {.state = false, .id = id, .style = style}},
         .initialState = isOn}));
    button->setAnchor(ReferencePoint::TopRight);
    return button;
}

void Hud::addSolutionTexts() {
    const Bounds solve = solutionButton_->boundsInParent();
    addText("Solution", kSolutionLabelTextStyle,
            {solve.xMin + kSolutionLabelInset, solve.yMin + kSolutionLabelYShare * solve.height()});
    solutionCounter_ = insert(
        KWStyle::newText({.style = kSolutionCounterTextStyle,
                          .x = solve.xMax - kCounterShare.x * solve.width(),
                          .y = solve.yMin + kCounterShare.y * solve.height() + kCounterOffsetY}));
    updateSolutionCounter();
}

void Hud::addMoveTexts(int minimumMovements) {
    // The solve button is anchored at its top, so its `y` is its upper edge and the line runs 40 %
    // of the way down it.
    const double lineY = solutionButton_->y + kMovesLineYShare * solutionButton_->height();
    const auto goal = addText("Goal:", kHudLabelTextStyle, {centerX() + kGoalOffsetX, lineY});
    bestCounter_ = addText("", ContentGameStylesheet::BestCounter, after(*goal, kCounterGap));
    // The goal must be filled in before "Moves:" is placed, since its width decides where that
    // label starts. A goal that ends at 210 puts the label at 230.
    setBestLabel(minimumMovements);
    const auto moves = addText("Moves:", kHudLabelTextStyle, after(*bestCounter_, kLabelGap));
    scoreCounter_ = addText("0", kMovesCounterTextStyle, after(*moves, kCounterGap));
}

Ref<Label> Hud::addText(std::string text, StyleRef<TextStyle> style, Vec2 left) {
    return insert(KWStyle::newText({.label = std::move(text),
                                    .style = std::move(style),
                                    .x = left.x,
                                    .y = left.y,
                                    .referencePoint = ReferencePoint::CenterLeft}));
}

void Hud::addUndoButton() {
    insert(KWStyle::newButton({.id = "btUndo",
                               .style = kUndoButtonStyle,
                               .x = screenRight() - kUndoInset,
                               .y = screenTop() + kUndoInset,
                               .extraContent = touchArea(kUndoTouchSize),
                               .onRelease = buttonAction(&Hud::undo)}));
}

/// A finger that already holds a button can let go after the game has paused, or while another
/// finger drags a run. That release does nothing.
ButtonCallback Hud::buttonAction(void (Hud::*action)()) {
    return whileAlive([this, action] {
        // Read at the moment of release, not when the button is built, so the check sees a pause
        // that began while the finger was down.
        const bool isRunning = gameObject_state() == GameObjectState::kStateAlive;
        if (isRunning && !stage().focus(kAnyTouch)) (this->*action)();
    });
}

void Hud::pause() {
    playSound(kSFXMenuIn);
    // This is a request and changes nothing here: the play screen decides, and ignores it once the
    // level is over.
    post(kGameNotifications.pause);
}

void Hud::undo() {
    playSound(kSFXButton1);
    post(kUndoNotification);
}

void Hud::solve() {
    playSound(kSFXButton1);
    // Without a credit the offer opens and the board is not asked at all.
    if (KWCredits::shared().getCredits(kCreditSolutions) <= 0) {
        return contentStack_.pushContentAndStart(offerContentModuleFile);
    }
    if (!requestSolution()) return;

    // The credit is taken after the board has agreed, so a refused replay costs nothing. Switching
    // the button off keeps a second press from spending another credit; a restart or a purchase
    // switches it on again.
    KWCredits::shared().removeCredits(kCreditSolutions, 1);
    solutionButton_->setState(false);
    updateSolutionCounter();
    KWAnalytics::shared().sendEventHit("Game Event", "Used Solution");
}

void Hud::openShop() {
    playSound(kSFXButton1);
    // Posted before the shop opens, so that the play screen has already stopped pausing on a
    // departure from the app when a purchase causes one. The callback posts the counterpart, which
    // starts that watch again.
    post(KEnterShopNotification);
    contentStack_.pushContentAndStart(
        shopContentModuleFile,
        ContentShopParams{.data = concat(shopContentPath, "ContentShopSoftCurrencyData"),
                          .callback = [] { post(KExitShopNotification); }});
}

}  // namespace kw::game
