/*
 * Builds the overlay scene around the web advertisement that KWAds shows. Loading the module
 * registers the scene; creating it adds the backdrop and the buttons, entering it opens the web
 * view, and leaving it closes that view again. The close button and every outcome of a purchase
 * lead to the same close method.
 */
#include "kwlibrary/KWAds/KWAdsOverlay.h"

#include "kwlibrary/KWAds/AdViews.h"
#include "kwlibrary/KWAds/KWAds.h"
#include "kwlibrary/commerce/KWShop.h"
#include "kwlibrary/commerce/ProductCatalogue.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWNotification.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/widgetLibrary/Button.h"

namespace kw {

namespace {

constexpr Color kBackgroundColor = Color::gray(0).withAlpha(190.0 / 255);
constexpr Bounds kAdFrame = {0, 0, 320, 320};
/// The strip along the bottom of the screen that holds the buttons.
constexpr double kButtonBarHeight = 36;
constexpr double kCloseButtonSize = 26;
// Half of the 36-unit button bar, so the button's y lies on the middle line of the bar.
constexpr double kCloseButtonInset = 18;
constexpr Size kRemoveAdsSize = {100, 25};
constexpr Vec2 kRemoveAdsInset = {55, 17.5};

}  // namespace

void KWAdsOverlay::defineModule() {
    // The module returned is empty. What counts is the side effect of loading it, which adds the
    // scene.
    modules().define(kModulePath, [] {
        sceneManager().addScene(std::string(kModulePath), [] { return make<KWAdsOverlay>(); });
        return make<Module>();
    });
}

void KWAdsOverlay::createScene(const SceneEvent& /*event*/) {
    view().insert(AdViews::newBackdrop(kBackgroundColor));
    addCloseButton();
    const auto product =
        productCatalogue().getProduct(serviceConfigOrDefault<KWAdsConfig>().removeAdsProductName);
    // Tested once, as the scene is created. An unknown product or one already bought leaves only
    // the close button.
    if (product && !product->alreadyBoughtProduct()) addRemoveAdsButton(product);
}

// With the screen's bottom at 320 the frame may reach down to 320 - 36 = 284, so it loses its last
// 36 units. With the bottom at 480 the limit is 444 and the full height of 320 fits.
void KWAdsOverlay::enterScene(const SceneEvent& /*event*/) {
    // A web view lies above everything, and on a low screen would hide the buttons.
    KWAds::shared().showFullscreenAd(kAdFrame.clippedTo(
        {screenLeft(), screenTop(), screenRight(), screenBottom() - kButtonBarHeight}));
}

void KWAdsOverlay::exitScene(const SceneEvent& /*event*/) {
    // The close method hides the overlay without naming one, so an answer from the shop that came
    // after this scene had gone could otherwise hide a different overlay.
    removeAdsCallback_.removeAll();
    KWAds::shared().hideFullscreenAd();
}

void KWAdsOverlay::addCloseButton() {
    // The application's own assets folder wins over the library's when it is set.
    const std::string folder = configKW().assetsFolder.value_or(configKW().libAssetsFolder);
    view().insert(widget::newButton({.id = "adsOverlayCloseBtn",
                                     .x = screenRight() - kCloseButtonInset,
                                     .y = screenBottom() - kCloseButtonInset,
                                     .width = kCloseButtonSize,
                                     .height = kCloseButtonSize,
                                     .defaultFile = folder + AdViews::kCloseImage,
                                     .emboss = true,
                                     .onRelease = whileAlive(&KWAdsOverlay::close)}));
}

void KWAdsOverlay::addRemoveAdsButton(const Ref<Product>& product) {
    // A radius of half the height, 25 / 2 = 12.5, rounds the short ends into half circles.
    const ButtonShape plate = {.shape = "roundedRect",
                               .cornerRadius = kRemoveAdsSize.height / 2,
                               .fillColor = {{Color::gray(0.94), Color::gray(0.78)}}};
    // The release handler holds its own reference to the product, which it needs long after
    // createScene has returned.
    view().insert(widget::newButton({.id = "adsOverlayRemoveAdsBtn",
                                     .label = "Remove Ads",
                                     .x = screenLeft() + kRemoveAdsInset.x,
                                     .y = screenBottom() - kRemoveAdsInset.y,
                                     .width = kRemoveAdsSize.width,
                                     .height = kRemoveAdsSize.height,
                                     .shape = plate,
                                     .font = "HelveticaNeue-Bold",
                                     .fontSize = 14,
                                     .labelColor = {Color::gray(65.0 / 255), Color::gray(0)},
                                     .labelYOffset = -2,
                                     .emboss = true,
                                     .onRelease = whileAlive([this, product] { buy(product); })}));
}

void KWAdsOverlay::buy(const Ref<Product>& product) {
    // The shop may answer from inside `buy`, so the listeners come first.
    removeAdsCallback_.removeAll();
    // Each outcome closes the overlay, a failed purchase included. Since the old listeners were
    // removed first, a second press still leaves three of them and not six.
    for (const std::string_view outcome :
         {kNotificationProductNotAvailable, kNotificationDidBuy, kNotificationDidNotBuy}) {
        removeAdsCallback_.add(
            KWNotification::shared().registerListener(outcome, *this, &KWAdsOverlay::close));
    }
    KWShop::shared().buy(product, true);
}

void KWAdsOverlay::close() {
    sceneManager().hideOverlay();
}

}  // namespace kw
