/*
 * Offers a video in exchange for solutions and keeps the popup in step with what is available. The
 * constructor refills the allowance through `update`, then chooses between a lone "Later" button
 * and the full layout with "Watch", "Nope" and the count of videos left. Pressing "Watch" checks
 * again, shows the video and, once the result is reported, settles the reward and refreshes the
 * popup.
 */
#include "game/Screens/ContentVideoAd/ContentVideoAd.h"

#include "game/Configs/VideoOfferManagerConfig.h"
#include "game/Screens/ContentVideoAd/ContentVideoAdStylesheet.h"
#include "kwlibrary/KWAds/KWAds.h"
#include "kwlibrary/commerce/KWProducts.h"
#include "kwlibrary/commerce/KWShop.h"
#include "kwlibrary/services/KWAnalytics.h"
#include "kwlibrary/ui/KWStyle.h"
#include "platform/base/Format.h"

namespace kw::game {

namespace {

namespace Styles = ContentVideoAdStylesheet;

constexpr Size kBoxSize = {210, 220};
constexpr double kQuestionWidth = 190;

// From the centre of the box.
constexpr double kQuestionY = -72;
constexpr double kWatchY = -20;
constexpr double kLoneButtonY = 8;
constexpr double kNopeY = 27;
constexpr double kAllowanceLeft = -53;
constexpr double kAllowanceY = 64;
constexpr double kAllowanceLineHeight = 18;
constexpr double kCounterGap = 10;
/// Puts the counter's larger digit on the line's baseline.
constexpr double kCounterY = kAllowanceY - 3;

// Three or more videos give the first style, exactly two the second, and anything lower the last.
TextStyle counterStyle(double videosLeft) {
    if (videosLeft >= 3) return Styles::Counter3();
    return videosLeft >= 2 ? Styles::Counter2() : Styles::Counter1();
}

// Either outcome is reported to analytics, but the product is bought only when the video was
// completed.
void settleVideo(const Ref<Product>& reward, bool isEarned) {
    KWAnalytics::shared().sendEventHit(
        "Video Ad Seen", isEarned ? "Accepted and Completed Video" : "Accepted and Skipped Video");
    if (isEarned) KWShop::shared().buy(reward, false);
}

}  // namespace

ContentVideoAd::ContentVideoAd(KWContentStack& stack)
    : StorePopup(stack, Styles::Default, Styles::SilverBox, kBoxSize,
                 StrayTouches::ReachTheScreenBeneath),
      videoOfferManager_(VideoOfferManagerConfig()),
      product_(KWProducts::shared().getProduct(kProductSoftCurrencyPackVideoOffer)) {
    // The allowance has to be initialised before `update` checks it further down.
    videoOfferManager_.init();
    box().insert(KWStyle::newText({.label = "Watch a short video to get solutions?",
                                   .style = Styles::Description,
                                   .y = kQuestionY,
                                   .width = kQuestionWidth,
                                   .align = TextAlign::Center}));
    // One button serves both cases: `update` sets its state to true for "Watch" or false for
    // "Later", which just closes the popup.
    watchButton_ = box().insert(
        KWStyle::newStateButton({.states = {{.state = true,
                                             .style = Styles::WatchVideo,
                                             .label = "Watch",
                                             .onRelease = whileAlive([this] { watch(); })},
                                            {.state = false,
                                             .style = Styles::UnavailableVideo,
                                             .label = "Later",
                                             .onRelease = whileAlive([this] { close(); })}},
                                 .y = kLoneButtonY}));

    // The refill comes before the layout, or a "Watch" could appear without its "Nope".
    if (!update()) return;
    // The button starts at the height for standing alone and moves up here to make room for "Nope"
    // below it.
    watchButton_->y = kWatchY;
    box().insert(KWStyle::newButton({.id = "btClose",
                                     .style = Styles::CloseButton,
                                     .label = "Nope",
                                     .y = kNopeY,
                                     .onRelease = whileAlive([this] { close(); })}));
    addAllowance();
}

// Writes the sentence in two lines and leaves a gap for the number after the first. If that line
// is 100 wide, the counter begins at -53 + 100 + 10 = 57.
void ContentVideoAd::addAllowance() {
    const auto addLine = [this](const char* text, double y) {
        return box().insert(KWStyle::newText(
            {.label = text, .style = Styles::Warning, .x = kAllowanceLeft, .y = y, .anchorX = 0}));
    };
    counterX_ = kAllowanceLeft + addLine("You can do this", kAllowanceY)->width() + kCounterGap;
    addLine("more times today.", kAllowanceY + kAllowanceLineHeight);
    showCounter();
}

// The label is replaced rather than given new text, because its style may change with the number,
// as when it falls from 3 to 2.
void ContentVideoAd::showCounter() {
    const double videosLeft = videoOfferManager_.getCurrentTrials();
    removeNode(counter_);
    counter_ = box().insert(KWStyle::newText({.label = format("%d", videosLeft),
                                              .style = counterStyle(videosLeft),
                                              .x = counterX_,
                                              .y = kCounterY,
                                              .anchorX = 0}));
}

bool ContentVideoAd::videoOfferAvailable() const {
    // `product_` is tested before it is used, since the catalogue may not hold this product.
    return KWAds::shared().hasIncentivizedOfferAvailable() && product_ &&
           product_->canBuyProductWithCredits();
}

bool ContentVideoAd::update() {
    // A refill that is due must come before the availability test, or a renewed allowance would
    // still count as spent.
    videoOfferManager_.check();
    const bool isAvailable = videoOfferAvailable();
    watchButton_->setState(isAvailable);
    // There is no counter during the constructor's call, nor in a popup that opened with nothing
    // to offer.
    if (counter_) showCounter();
    return isAvailable;
}

void ContentVideoAd::watch() {
    // The offer may have gone since the button was last updated. In that case the button turns to
    // "Later" and no video starts.
    if (!update()) return;
    // The player has earned the reward even if the popup is gone by the time that it is reported.
    KWAds::shared().showIncentivizedOffer(
        [reward = product_, popup = Weak<ContentVideoAd>(this)](bool giveReward) {
            // Settling comes first so that the refresh shows the allowance after the purchase. The
            // lambda holds its own reference to the product, and only a weak one to the popup,
            // which is tested before use.
            settleVideo(reward, giveReward);
            if (popup) popup->update();
        },
        kKWAdsIncentivizedInterstitialType);
}

}  // namespace kw::game
