/*
 * Imitates a banner and an interstitial network with plain shapes on the stage. An interstitial is
 * built hidden after a delay and kept by screen name until it is displayed or dropped, and either
 * one removes it from the map. The stage owns the views, and the modules hold them only weakly.
 * Touching an advertisement plays out a departure from the app.
 */
#include "kwlibrary/KWAds/DummyNetworks.h"

#include <cmath>

#include "kwlibrary/KWAds/AdNetworks.h"
#include "kwlibrary/KWAds/AdViews.h"
#include "kwlibrary/KWAds/KWAdsConfig.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/ui/KWStyle.h"
#include "platform/base/Random.h"
#include "platform/scene/Stage.h"
#include "platform/system/Device.h"
#include "platform/time/EventLoop.h"

namespace kw {

namespace {

constexpr Color kFill = Color::gray(0.5);
constexpr Color kInk = Color::gray(0);
constexpr Size kBannerSize = {320, 50};
constexpr double kBannerFontSize = 30;
constexpr double kInterstitialFontSize = 40;
constexpr double kCaptionShareOfDiagonal = 0.8;

// In milliseconds.
constexpr int kMinLoadTime = 1500;
constexpr int kMaxLoadTime = 2500;

/// Makes a touch that ends on `node` leave the app, as one on a real advertisement does.
void leadToMaker(Node& node, std::function<void()> afterwards = kfEmpty) {
    node.touch.listen([afterwards = std::move(afterwards)](const TouchEvent& event) {
        if (event.phase != TouchPhase::Ended) return true;
        // Sent before the site opens, and also when there is no site, so that listeners see the
        // player leave in both cases.
        device().systemEvent.emit({.type = SystemEventType::ApplicationSuspend});
        const std::string site = serviceConfigOrDefault<KWAdsConfig>().makerWebSite;
        if (!site.empty()) device().controls().openUrl(site);
        afterwards();
        return true;
    });
}

Ref<Text> newDiagonalCaption(const std::string& screen) {
    // On a screen of 320 x 480 the diagonal is about 577 units, which makes the caption about 461
    // wide and turns it by about -56.3 degrees.
    const double diagonal = std::hypot(screenWidth(), screenHeight());
    auto caption = make<Text>({.text = "Dummy Interstitial Ad\n" + screen,
                               .x = centerX(),
                               .y = centerY(),
                               .width = kCaptionShareOfDiagonal * diagonal,
                               .fontSize = kInterstitialFontSize,
                               .align = TextAlign::Center,
                               .color = kInk});
    caption->rotation = -toDegrees(std::atan2(screenHeight(), screenWidth()));
    return caption;
}

}  // namespace

void KWDummyBanner::showBanner(Vec2 position, std::optional<BannerAnchor> anchor,
                               BannerCallback callback) {
    const auto [width, height] = kBannerSize;
    const auto view = stage().root().add<Group>();
    view->setPosition(position);
    // The anchor is a fraction of the banner's size: {0.5, 1} moves the group 160 left and 50 up,
    // which puts the middle of its bottom edge at `position`. Without an anchor the group's origin
    // stays there.
    if (anchor) view->translate(-anchor->dx * width, -anchor->dy * height);
    view->add<Rect>(
        {.x = width / 2, .y = height / 2, .width = width, .height = height, .fill = kFill});
    view->add<Text>({.text = "Dummy Banner Ad",
                     .x = width / 2,
                     .y = height / 2,
                     .fontSize = kBannerFontSize,
                     .color = kInk});
    leadToMaker(*view);
    view_ = view;
    callback(true, kDummyBannerNetwork);
}

void KWDummyBanner::hideBanner() {
    // The view is null before the first banner and once the stage has let it go.
    if (view_) view_->removeSelf();
}

bool KWDummyInterstitial::init(const Value& /*networkParams*/, const AdCallbacks& callbacks) {
    // Each view copies this when it is built, so init must come before the first preparation.
    close_ = callbacks.interstitial.close;
    return true;
}

void KWDummyInterstitial::prepareInterstitial(const std::string& screen,
                                              InterstitialCallback callback) {
    // A cached advertisement is reported at once, inside this call; a new one only later, from the
    // event loop.
    if (const auto ad = getPreparedInterstitial(screen)) return callback(ad);

    const auto finishLoading = [this, screen, callback = std::move(callback)] {
        // Checked again because two requests for one screen can both be waiting. The first to
        // finish builds the view and the second reports that same advertisement, so no second view
        // is left on the stage.
        if (!prepared_.contains(screen)) {
            prepared_[screen] = {make<InterstitialAd>(InterstitialAd{screen}),
                                 stage().root().insert(newView(screen))};
        }
        callback(getPreparedInterstitial(screen));
    };
    eventLoop().schedule(rng().between(kMinLoadTime, kMaxLoadTime), whileAlive(finishLoading));
}

Ref<InterstitialAd> KWDummyInterstitial::getPreparedInterstitial(const std::string& screen) {
    const auto found = prepared_.find(screen);
    return found == prepared_.end() ? nullptr : found->second.ad;
}

void KWDummyInterstitial::displayInterstitial(const Ref<InterstitialAd>& ad,
                                              const std::string& /*screen*/) {
    // Taking it out of the map makes each advertisement good for one display. A second call finds
    // nothing and does nothing, and the next preparation builds a new one.
    if (const auto view = take(*ad)) {
        view->isVisible = true;
        view->toFront();
    }
}

bool KWDummyInterstitial::validateCache(const Ref<InterstitialAd>& ad) {
    if (const auto view = take(*ad)) view->removeSelf();
    return false;
}

Ref<Group> KWDummyInterstitial::newView(const std::string& screen) {
    auto view = make<Group>();
    view->isVisible = false;
    // The closure holds the view by plain pointer, since the view's own children keep the closure
    // and an owning reference would form a cycle. The guard makes it do nothing once the view is
    // gone.
    const std::function<void()> close = view->whileAlive([self = view.get(), report = close_] {
        self->removeSelf();
        if (report) report();
    });

    leadToMaker(*view->insert(AdViews::newBackdrop(kFill)), close);
    view->insert(newDiagonalCaption(screen));
    const auto button =
        KWStyle::newButton({.style = ButtonStyle{.width = AdViews::kCloseButtonSize,
                                                 .height = AdViews::kCloseButtonSize,
                                                 .defaultFile = AdViews::closeImageFile(),
                                                 .overFile = AdViews::closeImageFile()},
                            .onRelease = close});
    view->insert(button)->setPosition(AdViews::closeButtonPosition());
    return view;
}

// Gives null when the screen has no entry, for example after an earlier take.
Weak<Group> KWDummyInterstitial::take(const InterstitialAd& ad) {
    const auto entry = prepared_.extract(ad.screen.value_or(""));
    return entry ? entry.mapped().view : nullptr;
}

}  // namespace kw
