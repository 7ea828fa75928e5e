/*
 * Builds the home screen, plays its entrance and leads on from its buttons. The sliding buttons
 * are placed beyond the edges with their resting places noted, and onEntered() brings them in,
 * fades in Play and starts the emblem and the recurring More Games animation. The +1 button
 * belongs to a separate service and not to this screen's group, so it is removed before settings
 * or shop open and added again by their callbacks. What onStart() registers, onStop() removes.
 */
#include "game/Screens/ContentHome/ContentHome.h"

#include "game/Constants.h"
#include "game/KWConfig/KWAudioConfig.h"
#include "game/Screens/ContentHome/ContentHomeConstants.h"
#include "game/Screens/ContentHome/ContentHomeStylesheet.h"
#include "game/Screens/ContentHome/HomeEmblem.h"
#include "game/Screens/FirstPlay.h"
#include "game/Screens/ScreenParts.h"
#include "kwlibrary/KWAds/KWAds.h"
#include "kwlibrary/KWAds/KWMoreGames.h"
#include "kwlibrary/KWInteraction/RequestAlert.h"
#include "kwlibrary/KWPluginWrappers/KWGooglePlus.h"
#include "kwlibrary/commerce/KWProducts.h"
#include "kwlibrary/commerce/KWShop.h"
#include "kwlibrary/social/KWFB.h"
#include "platform/base/Format.h"

namespace kw::game {

namespace {

namespace Styles = ContentHomeStylesheet;
using ContentHomeConstants::kButtonsAnimations;

/// From the top of the screen to the two tabs.
constexpr double kTabMargin = 10;
/// From the screen's edges to the buttons in its bottom corners.
constexpr double kCornerMargin = 5;
constexpr double kShopGap = 10;
constexpr double kShopMargin = 11;
constexpr Vec2 kPlusOneMargin = {75, 20};
constexpr double kPlayBelowCenter = 40;
constexpr double kPlayTextOffset = 25;
/// How far beyond the screen's edge the buttons wait; the settings with the shop need more room.
constexpr double kOffScreen = 100;
constexpr double kSettingsOffScreen = 200;

constexpr double kButtonsDelay = 500;
constexpr double kRemoveAdsSlideTime = 500;

constexpr const char* kMoreGamesSequence = "moreGamesTransition";
constexpr int kMoreGamesFrames = 7;
/// The sprite reaches this far above the plain key that it hides.
constexpr double kMoreGamesOverhang = 3.5;
constexpr double kMoreGamesTime = 400;
constexpr double kMoreGamesArmingTime = 1000;
constexpr RandomWait kMoreGamesWait = {2, 10};

Ref<Sprite> newMoreGamesSprite() {
    const StyleAtlas paths = Styles::atlas();
    const Atlas atlas = newImageSheet(paths.imageSheet, paths.sheetInfo);
    // The numbers run from 1 to 7 with two digits, so the frames are "bt_moregames01_notpressed"
    // to "bt_moregames07_notpressed".
    const auto frames = frameIndexesFromImageSheetByFormat(
        *atlas.sheetInfo, "bt_moregames%02d_notpressed", 1, kMoreGamesFrames);
    // A single run for each play(); the repetition comes from scheduleMoreGamesAnimation().
    return newSprite(
        atlas.imageSheet,
        {{.name = kMoreGamesSequence, .frames = frames, .time = kMoreGamesTime, .loopCount = 1}});
}

}  // namespace

// The sound group is loaded when the module is made, not each time the screen is constructed.
Ref<ContentModule> ContentHome::newModule() {
    loadSoundGroup(kGeneralSoundGroup);
    return contentModuleOf<ContentHome>();
}

// Building

ContentHome::ContentHome(KWContentStack& contentStack, const Params& params)
    : Screen(contentStack, params.gameObjectNotifications), emblem_(add<HomeEmblem>(*this)) {
    addMoreGamesButton();
    // With credits in hand the button is never made and removeAdsButton_ stays empty, which
    // updateRemoveAdsButton() has to allow for.
    if (!KWAds::shared().hasNoAdsCredits()) addRemoveAdsButton();
    addPlayButton();
    addBottomButtons();
    addGooglePlusButton();
}

void ContentHome::addMoreGamesButton() {
    moreGamesSprite_ = newMoreGamesSprite();
    const ExtraContent pressed = {KWStyle::newImage(Styles::atlas().image("bt_moregames_pressed"))};
    // The button has no style: the sprite is its picture at rest and the plain image the one when
    // pressed. Its top is raised by the overhang, to 6.5 below the screen's top, so that the key
    // inside the sprite sits at the tab margin of 10.
    addSliding(
        newAnchoredButton(ReferencePoint::TopLeft,
                          {.id = "btMoreGames",
                           .x = screenLeft(),
                           .y = screenTop() + kTabMargin - kMoreGamesOverhang,
                           .extraContent = PerState<ExtraContent>{{moreGamesSprite_}, pressed},
                           .onRelease = whileAlive(&ContentHome::moreGamesButtonEvent)}),
        screenLeft() - kOffScreen);
}

void ContentHome::addRemoveAdsButton() {
    removeAdsButton_ = newAnchoredButton(
        ReferencePoint::TopRight, {.id = "btRemoveAds",
                                   .style = Styles::RemoveAds,
                                   .x = screenRight(),
                                   .y = screenTop() + kTabMargin,
                                   .onRelease = whileActive([this] { removeAdsButtonEvent(); })});
    // The button is kept in a member because a purchase has to find it again after the entrance.
    addSliding(removeAdsButton_, screenRight() + kOffScreen);
}

void ContentHome::addPlayButton() {
    const ExtraContent text = {
        .group = KWStyle::newText({.label = "START", .style = Styles::PlayText}),
        .yOffset = kPlayTextOffset};
    playButton_ =
        insert(KWStyle::newButton({.id = "btPlay",
                                   .style = Styles::Play,
                                   .x = centerX(),
                                   .y = centerY() + kPlayBelowCenter,
                                   .extraContent = PerState<ExtraContent>{text},
                                   .onRelease = whileActive([this] { playButtonEvent(); })}));
    // Play does not slide. It waits in its final place, unseen, until onStartAnimations() fades it
    // in.
    playButton_->alpha = 0;
}

void ContentHome::addBottomButtons() {
    const auto settings = newAnchoredButton(
        ReferencePoint::BottomLeft, {.id = "btSettings",
                                     .style = Styles::Settings,
                                     .x = screenLeft() + kCornerMargin,
                                     .y = screenBottom() - kCornerMargin,
                                     .onRelease = whileActive([this] { settingsButtonEvent(); })});
    // The distance between the left edges of the two buttons: a settings button 60 wide gives 70.
    const double toShop = settings->width() + kShopGap;
    const auto shop = newAnchoredButton(ReferencePoint::BottomLeft,
                                        {.id = "btShop",
                                         .style = Styles::Shop,
                                         .label = "Shop",
                                         .x = settings->x + toShop,
                                         .y = screenBottom() - kShopMargin,
                                         .onRelease = whileActive([this] { shopButtonEvent(); })});
    const auto facebook = newAnchoredButton(
        ReferencePoint::BottomRight, {.id = "btFacebook",
                                      .style = Styles::Facebook,
                                      .x = screenRight() - kCornerMargin,
                                      .y = screenBottom() - kCornerMargin,
                                      .onRelease = whileActive([this] { facebookButtonEvent(); })});

    addSliding(settings, screenLeft() - kSettingsOffScreen);
    // By now settings->x is its waiting place, no longer its resting one, because the call above
    // has changed it. With a distance of 70, settings waits at 200 beyond the left edge and the
    // shop at 130, and both travel 205, so they slide in as a pair. Swapping these two calls would
    // break that.
    addSliding(shop, settings->x + toShop);
    addSliding(facebook, screenRight() + kOffScreen);
}

void ContentHome::addSliding(const Ref<Button>& button, double startX) {
    // The exchange notes the x that the button was built with as its resting place and moves it to
    // startX. A button must therefore have its final x when it is passed in.
    slidingButtons_.push_back({insert(button), std::exchange(button->x, startX)});
}

// Called at construction and again when settings or shop report back. The button's bottom right
// corner lies 75 to the left of the screen's corner and 20 above it.
void ContentHome::addGooglePlusButton() {
    const Vec2 corner = Vec2{screenRight(), screenBottom()} - kPlusOneMargin;
    const Vec2 anchor = anchorOf(ReferencePoint::BottomRight);
    KWGooglePlus::shared().newPlusOneButton(corner.x, corner.y, KWGooglePlus::ButtonSizeMedium,
                                            KWGooglePlus::AnnotationTypeNone, anchor.x, anchor.y);
}

void ContentHome::removeGooglePlusButton() {
    KWGooglePlus::shared().removePlusOneButton();
}

// Life cycle

void ContentHome::onStart() {
    Screen::onStart();
    // A player who has not yet played is spared the interstitial.
    if (!isFirstPlay()) KWAds::shared().showInterstitialIfNoCredits("HomeScreen");
    playSound(kBGMGame);
    // The handle is kept so that onStop() can end the listening.
    purchases_ = KWNotification::shared().registerListener(kNotificationDidBuy, *this,
                                                           [this] { updateRemoveAdsButton(true); });
    KWBackKeyListeners::shared().addHomeBackKeyListener();
}

// Undoes the registrations of onStart() and also takes down the +1 button, which the constructor
// made.
void ContentHome::onStop() {
    Screen::onStop();
    KWAds::shared().ignorePendingInterstitial();
    removeGooglePlusButton();
    KWBackKeyListeners::shared().removeHomeBackKeyListener();
    purchases_.remove();
}

void ContentHome::onEntered() {
    // The first More Games animation comes after this fixed time plus a random wait; later ones
    // follow the random wait alone.
    startTimer(kMoreGamesArmingTime, [this] { scheduleMoreGamesAnimation(); });
    onStartAnimations();
}

// Animations

void ContentHome::onStartAnimations() {
    for (const SlidingButton& sliding : slidingButtons_) {
        // A purchase may arrive before the entrance is over, and then has the last word.
        const bool isRemoveAds = sliding.button == removeAdsButton_;
        if (isRemoveAds && KWAds::shared().hasNoAdsCredits()) continue;
        // The slide runs under the button's id, which is how updateRemoveAdsButton() can cancel
        // the entrance of its own button.
        transitionTo(*sliding.button,
                     {.time = kButtonsAnimations,
                      .delay = kButtonsDelay,
                      .transition = Ease::InOutBack,
                      .x = sliding.restingX},
                     sliding.button->id());
    }
    // Shares the time and delay of the slides, so Play appears while the other buttons arrive.
    transitionTo(*playButton_, {.time = kButtonsAnimations, .delay = kButtonsDelay, .alpha = 1});
    emblem_->animate();
}

void ContentHome::scheduleMoreGamesAnimation() {
    startTimer(kMoreGamesWait.draw(), [this] {
        moreGamesSprite_->setSequence(kMoreGamesSequence);
        moreGamesSprite_->play();
        // Sets the next timer as the animation starts, with a newly drawn wait, so the waits count
        // from start to start.
        scheduleMoreGamesAnimation();
    });
}

// Brings the button into line with the credits held now: 100 beyond the right edge and hidden with
// them, at the edge and visible without.
void ContentHome::updateRemoveAdsButton(bool animated) {
    if (!removeAdsButton_) return;
    const bool isHeld = KWAds::shared().hasNoAdsCredits();
    const double targetX = screenRight() + (isHeld ? kOffScreen : 0);
    // The final state for both paths, set at once or at the end of the slide. Hiding the button
    // waits for that end, or the slide would not be seen.
    const auto settle = [this, isHeld, targetX] {
        removeAdsButton_->x = targetX;
        removeAdsButton_->isVisible = !isHeld;
    };

    // An entrance still under way would otherwise go on pulling the button to its resting place.
    cancelTransition(removeAdsButton_->id());
    if (!animated) return settle();
    transitionTo(*removeAdsButton_,
                 {.time = kRemoveAdsSlideTime,
                  .transition = Ease::OutQuad,
                  .x = targetX,
                  .onComplete = settle},
                 removeAdsButton_->id());
}

// Buttons

void ContentHome::playButtonEvent() {
    playSound(kSFXPlayButton);
    leaveFor(isFirstPlay() ? tutorialContentModuleFile : packSelectionContentModuleFile);
}

void ContentHome::settingsButtonEvent() {
    playSound(kSFXSettingsButton);
    KWAds::shared().ignorePendingInterstitial();
    // Has to go before the push, as it would otherwise stay up over the settings; the callback
    // puts it back.
    removeGooglePlusButton();
    contentStack().pushContentAndStart(
        settingsContentModuleFile,
        ContentSettingsParams{.callback = whileAlive(&ContentHome::addGooglePlusButton)});
}

void ContentHome::shopButtonEvent() {
    playSound(kSFXShopButton);
    removeGooglePlusButton();
    contentStack().pushContentAndStart(
        shopContentModuleFile,
        ContentShopParams{.data = concat(shopContentPath, "ContentShopSoftCurrencyData"),
                          .callback = whileAlive(&ContentHome::addGooglePlusButton)});
}

void ContentHome::moreGamesButtonEvent(const TouchEvent& release) {
    // This handler receives the raw touch events and is bound with whileAlive, not whileActive
    // like the other buttons, so it checks for itself that the screen is active and the touch has
    // ended.
    if (!isActive() || release.phase != TouchPhase::Ended) return;
    playSound(kSFXButton1);
    KWAds::shared().ignorePendingInterstitial();
    KWMoreGames::shared().open();
}

void ContentHome::facebookButtonEvent() {
    playSound(kSFXButton1);
    if (!KWFB::shared().openKewrinFBPage()) {
        ErrorAlert{.title = "Page Alert", .message = "Our page is unavailable at the moment."}
            .show();
    }
}

void ContentHome::removeAdsButtonEvent() {
    playSound(kSFXButton1);
    // Nothing is updated here: a completed purchase is announced by kNotificationDidBuy, and the
    // listener set in onStart() then slides the button away.
    KWShop::shared().buy(KWProducts::shared().getProduct(kProductRemoveAds), /*isIAP=*/true);
}

}  // namespace kw::game
