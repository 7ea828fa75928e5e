/*
 * Runs the tutorial overlay: it builds the box, the page buttons, the skeleton and the two marks,
 * then lets a state machine decide which page is showing. Buttons, taps and the back key feed that
 * flow, and each page entered comes back through `onPage`, which updates the buttons and starts
 * the animation with its mark. Everything is built in the constructor, but the first page appears
 * only when `onStart` resets the state machine. Both stepping past the last page and the back key
 * lead to `onEnd`.
 */
#include "game/Screens/ContentTutorial/ContentTutorial.h"

#include "game/Constants.h"
#include "game/GamePacksManager.h"
#include "game/GeneralStylesheet.h"
#include "game/KWConfig/KWAudioConfig.h"
#include "game/Screens/ContentTutorial/ContentTutorialConstants.h"
#include "game/Screens/ContentTutorial/ContentTutorialStylesheet.h"
#include "game/Screens/FirstPlay.h"
#include "game/Screens/ScreenParams.h"
#include "game/Screens/ScreenParts.h"
#include "kwlibrary/ui/KWEasing.h"
#include "kwlibrary/ui/KWSkeleton.h"
#include "platform/base/Format.h"

namespace kw::game {

namespace {

namespace Styles = ContentTutorialStylesheet;

constexpr double kHeaderBelowTop = 30;
constexpr double kTitleLeftOfCenter = 75;
constexpr Size kBoxSize = {220, 190};
// From the centre of the screen.
constexpr Vec2 kBoxOffset = {115, -30};
constexpr Vec2 kSkeletonOffset = {15, 15};
constexpr Vec2 kMarkOffset = {-150, -90};
/// From the end of a mark's word to the centre of its picture.
constexpr double kMarkImageGap = 30;
/// A page button's centre lies this far inside the box's side, and this far below its bottom.
constexpr Vec2 kPageButtonOffset = {20, 30};

constexpr double kMarkFadeTime = 200;
constexpr double kReplayInterval = 6000;
constexpr double kPulseTime = 1000;
constexpr double kPulseScale = 1.2;

// The pulse and the mark's fade use separate slots, so cancelling one leaves the other running.
constexpr const char* kPulseSlot = "ScaleTransition";
constexpr const char* kMarkSlot = "MarkTransition";
constexpr const char* kReplayTimer = "ReplayTimer";

Vec2 fromCenter(Vec2 offset) {
    return Vec2{centerX(), centerY()} + offset;
}

// Lists the animation of each page under the one state "general", so that `playAnimation` can pick
// any of them by name. The names come from the page data and must match those in tutorial.json.
Ref<KWSkeleton> newSkeleton(const std::vector<TutorialPageData>& pages) {
    SkeletonStateParams general;
    for (const TutorialPageData& page : pages) {
        general.animations.push_back(page.animName);
    }
    const auto inGameSheet = [](const std::string& attachment) {
        return AttachmentNames{.imageName = attachment, .sheetName = "Game-sheet"};
    };
    auto skeleton = make<KWSkeleton>(
        {.json = concat(tutorialContentResourcesFolder, "tutorial.json"),
         .namesFromDataPath = inGameSheet,
         .baseImageSheetFolder = std::string(gameResourcesFolder),
         .baseSheetInfoPath = std::string(gameResourcesPath),
         .animationStates = {{"general", general}},
         .gameObject = {.notifications =
                            ContentTutorialConstants::kGameObjectNotifications.forGameObject()}});
    skeleton->setPosition(fromCenter(kSkeletonOffset));
    return skeleton;
}

// Groups a word and its picture so that one alpha fades both. The word is centred on the group's
// origin, so a word 100 wide puts the picture's centre at 50 + 30 = 80.
Ref<Group> newMark(std::string word, const TextStyle& style, std::string frame) {
    auto mark = make<Group>();
    mark->setPosition(fromCenter(kMarkOffset));
    const auto text = mark->insert(KWStyle::newText({.label = std::move(word), .style = style}));
    mark->insert(newImageAt(Styles::atlas().image(std::move(frame)),
                            {text->width() / 2 + kMarkImageGap, 0}));
    return mark;
}

// The pack is chosen first because `getPack` is then asked for it in order to set the level. If
// there is no pack, the level is left alone but the game screen is still opened. The first-play
// flag is cleared before that screen is pushed.
void startFirstLevel(KWContentStack& stack) {
    PacksManager().setPack(1);
    if (auto pack = PacksManager().getPack()) pack->setLevel(1);
    KWSettings::shared().write(kFirstPlayKey, false);
    stack.pushContentAndStart(gameContentModuleFile, ContentGameParams{.showSolution = true});
}

}  // namespace

ContentTutorial::ContentTutorial(KWContentStack& contentStack) : Overlay(contentStack) {
    insert(newRoomBackdrop());
    addHeader();
    const Vec2 boxCenter = fromCenter(kBoxOffset);
    const auto box = insert(KWStyle::newBox({.style = Styles::box::Tutorial,
                                             .x = boxCenter.x,
                                             .y = boxCenter.y,
                                             .width = kBoxSize.width,
                                             .height = kBoxSize.height}));
    addPageButtons(*box);

    // The skeleton has to read the pages before they are moved into the state machine below.
    auto pages = ContentTutorialData::pages();
    skeleton_ = insert(newSkeleton(pages));
    wrongMark_ = insert(newMark("WRONG", Styles::text::Wrong(), "tutorial_wrong"));
    correctMark_ = insert(newMark("CORRECT", Styles::text::Correct(), "tutorial_correct"));
    // This comes last because the machine's callbacks use the buttons, the skeleton and the marks
    // made above.
    stateMachine_.emplace(TutorialStateMachineParams{.pages = std::move(pages),
                                                     .box = box,
                                                     .onPage = whileAlive(&ContentTutorial::onPage),
                                                     .onEnd = whileAlive(&ContentTutorial::onEnd)});
}

void ContentTutorial::addHeader() {
    // Centred on the content's left edge, the band ends before it reaches the box.
    const double headerY = screenTop() + kHeaderBelowTop;
    insert(newImageAt(GeneralStylesheet::Header(), {0, headerY}));
    insert(KWStyle::newText({.label = "Tutorial",
                             .style = Styles::text::Title,
                             .x = centerX() - kTitleLeftOfCenter,
                             .y = headerY}));
}

// `side` is 1 for the right button and -1 for the left. With a box of 220 by 190, the centres lie
// 110 - 20 = 90 to either side of the box's centre and 95 + 30 = 125 below it.
void ContentTutorial::addPageButtons(const Node& box) {
    const auto addButton = [&](std::string id, double side, TutorialInput input) {
        return insert(KWStyle::newButton(
            {.id = std::move(id),
             .style = GeneralStylesheet::Back,
             .x = box.x + side * (kBoxSize.width / 2 - kPageButtonOffset.x),
             .y = box.y + kBoxSize.height / 2 + kPageButtonOffset.y,
             .onRelease = whileActive([this, input] { pageButtonEvent(input); })}));
    };
    nextButton_ = addButton("btNext", 1, TutorialInput::Next);
    // The next button is the back button's picture mirrored, so whatever scales it later must keep
    // the x scale negative.
    nextButton_->xScale = -1;
    previousButton_ = addButton("btBack", -1, TutorialInput::Prev);
}

void ContentTutorial::onStart() {
    Overlay::onStart();
    // Entering page 1 calls `onPage` from within this call.
    stateMachine_->resetState();
    // The back key leaves from any page, by the same way out as the end of the last page.
    takeBackKey([this] { onEnd(); });
}

// Touches are listened to only from here until `onDeactivate`, so a tap cannot turn pages while
// the overlay is still arriving.
void ContentTutorial::onShown() {
    touches_ = touch.listen(*this, &ContentTutorial::onTouch);
    skeleton_->gameObject_start();
}

void ContentTutorial::onDeactivate() {
    Overlay::onDeactivate();
    touches_.remove();
}

// `page` refers to an element of the state machine's own list, not to the node in the box. That is
// why the timer may keep the reference after this call returns.
void ContentTutorial::onPage(const TutorialPageData& page) {
    previousButton_->isVisible = !stateMachine_->isOnFirstPage();
    // Stepping back from the last page must stop the pulse. Its `onCancel` puts the button back to
    // its mirrored normal size.
    cancelTransition(kPulseSlot);
    if (stateMachine_->isOnLastPage()) pulseNextButton();

    playAnimation(page);
    // The page's animation, and its mark's fade with it, is played again at this interval until
    // the player moves on.
    startTimer(kReplayTimer, kReplayInterval, [this, &page] { playAnimation(page); },
               {.repeats = kForever});
}

// The x scale runs from -1 to -1.2 and the y scale from 1 to 1.2, so the button grows without
// flipping over.
void ContentTutorial::pulseNextButton() {
    transitionTo(*nextButton_,
                 {.time = kPulseTime,
                  .transition = KWEasing::loopEasing(easingFunction(Ease::Linear)),
                  .iterations = kForever,
                  .xScale = -kPulseScale,
                  .yScale = kPulseScale,
                  .onCancel = [this] { nextButton_->setScale(-1, 1); }},
                 kPulseSlot);
}

void ContentTutorial::playAnimation(const TutorialPageData& page) {
    // Resetting the pose first keeps what the previous animation changed from showing through in
    // the next one.
    skeleton_->setToSetupPose();
    skeleton_->setAnimationByName(page.animName);

    // A fade that is still running would bring the last page's mark back.
    cancelTransition(kMarkSlot);
    // Both marks are hidden at each play, so a page without a mark shows neither, and a replay
    // fades its mark in from nothing again.
    wrongMark_->alpha = correctMark_->alpha = 0;
    if (page.mark == TutorialMark::None) return;
    transitionTo(page.mark == TutorialMark::Wrong ? *wrongMark_ : *correctMark_,
                 {.time = kMarkFadeTime, .alpha = 1}, kMarkSlot);
}

void ContentTutorial::pageButtonEvent(TutorialInput input) {
    playSound(kSFXTutorialNextButton);
    stateMachine_->transitionWithInput(input);
}

// Only the end of a touch counts, so one tap turns one page however many move events it brings. No
// click is played here, unlike in `pageButtonEvent`.
bool ContentTutorial::onTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Ended) stateMachine_->transitionWithInput(TutorialInput::Next);
    return true;
}

void ContentTutorial::onEnd() {
    // The callback captures the stack rather than `this`, so it does not depend on the overlay
    // when it runs. When it is not the first play, nothing is pushed.
    finish([&stack = contentStack()] {
        if (isFirstPlay()) startFirstLevel(stack);
    });
}

}  // namespace kw::game
