/*
 * Builds a star prompt that starts hidden, animates it in, and reports what the player chose.
 * Touching a star calls `selectIndex`, which updates the images, the text and the vote button
 * together. `postpone` and `confirm` both close through `finish`, which deactivates the content,
 * shrinks the box, fades out and then leaves the stack. Touches on the content stack are locked
 * while the box opens and again while it closes, so each lock has its unlock at the end of the
 * animation.
 */
#include "kwlibrary/KWContents/KWContentFeedback/KWContentFeedback.h"

#include "kwlibrary/KWInteraction/KWInteractionManager.h"
#include "kwlibrary/KWInteraction/RequestAlert.h"
#include "kwlibrary/core/KWTouchLocker.h"
#include "kwlibrary/services/KWAnalytics.h"
#include "kwlibrary/ui/KWStyle.h"
#include "platform/time/EventLoop.h"

namespace kw {

namespace {

// The fade runs on the whole content and the scale on the box alone. Opening and closing use the
// same two slots.
constexpr const char* kAlphaSlot = "alphaTransition";
constexpr const char* kScaleSlot = "scaleTransition";

// Milliseconds. The box grows after the fade in, and shrinks before the fade out.
constexpr double kFadeTime = 200;
constexpr double kGrowTime = 300;
constexpr double kShrinkTime = 150;

// Too small to see, yet not zero, so the box's transform can still be inverted.
constexpr double kHiddenScale = 0.001;
constexpr double kTitleWidth = 240;
/// The title's field is nearly as wide as the box, so its lines keep this far inside the field to
/// stay clear of the box's rounded edge.
constexpr double kTitleInset = 12;
constexpr std::string_view kHitAction = "Feedback";

void post(std::string_view name, const std::vector<Value>& values = {}) {
    KWInteractionManager::shared().notificationCenter.notify(name, values);
}

}  // namespace

// Starts from the default stars and overrides them position by position. With five defaults, data
// for two stars changes the first two and keeps the other three; data for seven adds two stars
// that have no default to fall back on.
KWContentFeedback::Params KWContentFeedback::Params::fromData(const Value& data) {
    Params params = {.title = data["title"].text(),
                     .stars = KWContentFeedbackDefaultData::shared().stars};
    const std::vector<Value> stars = data["stars"].items();
    if (stars.size() > params.stars.size()) params.stars.resize(stars.size());
    for (std::size_t index = 0; index < stars.size(); ++index) {
        FeedbackStar& star = params.stars[index];
        star.label = stars[index]["label"].text().value_or(star.label);
        const Value action = stars[index]["action"];
        // An action without a "config" is ignored and the default one stays.
        if (action["config"].isSet()) star.action = InteractionAction::fromData(action);
    }
    return params;
}

void KWContentFeedback::defineModule() {
    // An interaction hands over a raw `Value`, which has to be turned into `Params` first.
    // Anything else goes to the standard content module for this type.
    const auto construct = [](KWContentStack& stack, const std::any& given) -> Ref<Content> {
        if (const auto* data = std::any_cast<Value>(&given)) {
            return make<KWContentFeedback>(stack, Params::fromData(*data));
        }
        return contentModuleOf<KWContentFeedback>()->newContent(stack, given);
    };
    modules().define(kModulePath, [construct] { return make<ContentModule>(construct); });
    modules().define<KWContentFeedbackDefaultData>();
}

KWContentFeedback::KWContentFeedback(KWContentStack& contentStack, Params params)
    : Content(contentStack), backKey_(*this, [this] { postpone(); }) {
    const auto& defaults = KWContentFeedbackDefaultData::shared();
    const auto& sheet = params.stylesheet ? *params.stylesheet : defaults.stylesheet;
    // An empty list means the defaults, so a prompt cannot be built with no stars by passing none.
    stars_ = params.stars.empty() ? defaults.stars : params.stars;

    KWTouchLocker::lockGlobalTouch(*this, KWTouchLocker::kScreenMargin);
    insert(KWStyle::newBackground({.style = sheet.background}))->setPosition(centerX(), centerY());

    box_ = add<Group>();
    box_->setPosition(centerX(), centerY());
    box_->insert(KWStyle::newImage(sheet.atlas.image("box_rating")));
    // Lines wrap at 216, which is 240 less 12 on either side.
    title_ = box_->insert(KWStyle::newText({.label = params.title.value_or(defaults.title),
                                            .style = sheet.text.Title,
                                            .width = kTitleWidth - 2 * kTitleInset,
                                            .align = TextAlign::Center}));
    title_->setPosition(sheet.positions.Title);
    addStars(sheet);
    addButtons(sheet);

    // Stays hidden until `onStart`, which animates from exactly these values: alpha 0 and the tiny
    // scale.
    isVisible = false;
    alpha = 0;
    box_->isVisible = false;
    box_->setScale(kHiddenScale);
}

void KWContentFeedback::addStars(const KWContentFeedbackStylesheet& sheet) {
    const auto row = box_->add<Group>();
    row->anchorChildren = true;
    row->setPosition(sheet.positions.Stars);
    // Images are added in the order of `stars_`, which lets `selectIndex` use one number for both.
    for (int index = 0; index < std::ssize(stars_); ++index) {
        const auto star = row->insert(
            KWStyle::newStateImage({.imageSheet = sheet.atlas.imageSheet,
                                    .sheetInfo = sheet.atlas.sheetInfo,
                                    .states = {{true, "ratingstar_on"}, {false, "ratingstar_off"}},
                                    .initialState = true}));
        star->setPosition(sheet.starOffset * index);
        starImages_.push_back(star);
    }
    starsText_ = box_->insert(KWStyle::newText({.style = sheet.text.Stars}));
    starsText_->setPosition(sheet.positions.StarsText);
}

void KWContentFeedback::addButtons(const KWContentFeedbackStylesheet& sheet) {
    laterButton_ =
        box_->insert(KWStyle::newButton({.style = sheet.button.Later,
                                         .label = "Later",
                                         .onRelease = whileAlive(&KWContentFeedback::postpone)}));
    laterButton_->setPosition(sheet.positions.LaterButton);

    // The disabled state has no release handler, so a tap does nothing until `selectIndex`
    // switches the state.
    confirmButton_ = box_->insert(KWStyle::newStateButton(
        {.states = {{.state = false, .style = sheet.button.ConfirmDisabled, .label = "Vote"},
                    {.state = true,
                     .style = sheet.button.ConfirmEnabled,
                     .label = "Vote",
                     .onRelease = whileAlive(&KWContentFeedback::confirm)}},
         .initialState = false}));
    confirmButton_->setPosition(sheet.positions.ConfirmButton);
}

void KWContentFeedback::onStart() {
    Content::onStart();
    // Held until the box has grown, 200 ms of fade plus 300 ms of growth, so no star or button
    // reacts in the meantime.
    KWTouchLocker::lockGlobalTouch(contentStack(), KWTouchLocker::kScreenMargin);

    isVisible = true;
    box_->isVisible = true;
    transitionTo(*this, {.time = kFadeTime, .alpha = 1}, kAlphaSlot);
    transitionTo(*box_,
                 {.time = kGrowTime,
                  .delay = kFadeTime,
                  .transition = Ease::OutBack,
                  .xScale = 1,
                  .yScale = 1,
                  .onComplete = [this] { KWTouchLocker::unlockTouch(contentStack()); }},
                 kScaleSlot);

    int number = 0;
    for (const auto& star : starImages_) {
        // Each listener captures its own number, counted from 1: the first star selects 1, and 0
        // is left to mean no choice.
        starTouches_.add(star->touch.listen(*this, [this, index = ++number] {
            selectIndex(index);
            return true;
        }));
    }
    // The images are created lit, so this turns them off before the player has chosen.
    selectIndex(0);
    post(kDisplayedFeedbackContent, {eventLoop().wallTime()});
    KWBackKeyListeners::shared().insertBackKeyListener(backKey_);
}

void KWContentFeedback::onDeactivate() {
    KWBackKeyListeners::shared().removeBackKeyListener(backKey_);
    starTouches_.removeAll();
}

// Numbers count from 1. With 3 of five, the first three images light up, the text comes from
// `stars_[2]` and voting is enabled. With 0, all images go dark, voting is disabled and the text
// stays as it was.
void KWContentFeedback::selectIndex(int index) {
    int number = 0;
    for (const auto& star : starImages_) {
        star->setImageState(++number <= index);
    }
    if (index >= 1 && index <= std::ssize(stars_)) starsText_->setText(stars_[index - 1].label);
    confirmButton_->setState(index > 0);
    selectedIndex_ = index;
}

// A finger may still be holding one button when the other, or the back key, closes the prompt.

void KWContentFeedback::postpone() {
    if (!isActive()) return;
    post(kCancelFeedback);
    finish();
    KWAnalytics::shared().sendEventHit(kFeedbackHitCategory, kHitAction, "Later");
}

void KWContentFeedback::confirm() {
    if (!isActive()) return;
    // Copied now, because the content may no longer exist when the action runs. The vote button
    // acts only after a choice, so the number is at least 1 here; `at` throws for a number with no
    // star.
    const InteractionAction action = stars_.at(selectedIndex_ - 1).action;
    post(kAcceptedFeedback);
    KWAnalytics::shared().sendEventHit(kFeedbackHitCategory, kHitAction, "Confirm", selectedIndex_);
    finish([action] { action.run(); });
}

void KWContentFeedback::finish(std::function<void()> callback) {
    // Comes first, so that `postpone` and `confirm` see an inactive content and return while the
    // closing animation runs.
    deactivate();
    KWTouchLocker::lockGlobalTouch(contentStack(), KWTouchLocker::kScreenMargin);

    // The callback comes last, once the prompt has been taken off the stack, so a dialogue opened
    // by the chosen star does not compete with it.
    const auto leave = [this, callback = std::move(callback)] {
        isVisible = false;
        KWTouchLocker::unlockTouch(contentStack());
        contentStack().popOrStopContent(*this);
        if (callback) callback();
    };
    // The fade waits for the 150 ms of shrinking and then takes 200 ms, so the prompt leaves after
    // about 350 ms. Cancelling also runs `leave`; otherwise touches would stay locked and the
    // content would remain on the stack.
    transitionTo(*this,
                 {.time = kFadeTime,
                  .delay = kShrinkTime,
                  .alpha = 0,
                  .onComplete = leave,
                  .onCancel = leave},
                 kAlphaSlot);
    transitionTo(*box_, {.time = kShrinkTime, .xScale = kHiddenScale, .yScale = kHiddenScale},
                 kScaleSlot);
}

}  // namespace kw
