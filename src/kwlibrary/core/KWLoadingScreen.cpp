/*
 * Covers a change of scene with a launch image and a bar that fills over a set time. On iOS and
 * Android the target scene is remembered and loaded ahead, and the end of the bar's transition
 * triggers the actual change. The bar follows the clock and not the progress of the load. A
 * remembered target is what tells a pending change from a screen that was merely shown, so showing
 * and hiding both clear it.
 */
#include "kwlibrary/core/KWLoadingScreen.h"

#include <array>

#include "kwlibrary/core/KWDevices.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/core/LaunchImage.h"
#include "platform/base/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Text.h"

namespace kw {

namespace {

constexpr std::array kTips = {"Loading..."};

// Milliseconds.
constexpr double kDefaultLoadTime = 5000;
constexpr double kFadeInTime = 250;

constexpr double kBarBelowCenter = 100;
constexpr Size kFrame = {204, 20};
constexpr Size kTrack = {200, 15};
constexpr Size kEmptyFill = {10, 15};
constexpr double kEmptyFillX = -98;
constexpr double kCornerRadius = 8;
constexpr double kTipFontSize = 11;
constexpr Color kBarColor = Color::gray(0.86);
constexpr Color kTipColor = Color::gray(0.29);

Ref<Rect> newCapsule(Size size, Color fill) {
    return make<Rect>(
        {.width = size.width, .height = size.height, .cornerRadius = kCornerRadius, .fill = fill});
}

}  // namespace

void KWLoadingScreen::gotoSceneWithLoading(std::string_view targetScreen, const Value& params) {
    if (!platform().ios && !platform().android)
        return sceneManager().gotoScene(targetScreen, params);

    showLoadingScreen(params);
    // Must follow showLoadingScreen(), which clears the target. Set before it, the target would be
    // lost, and the filled bar would lead nowhere.
    target_ = Target{std::string(targetScreen), params};
    sceneManager().loadScene(targetScreen, true, params);
}

void KWLoadingScreen::showLoadingScreen(const Value& params) {
    target_.reset();
    loadingGroup_ = stage().root().add<Group>();
    if (const auto image = newLaunchImage(LandscapeFallback::None)) loadingGroup_->insert(image);
    addBar(params);
}

void KWLoadingScreen::hideLoadingScreen() {
    filling_.cancel();
    target_.reset();
    removeNode(loadingGroup_);
}

void KWLoadingScreen::addBar(const Value& params) {
    const auto bar = loadingGroup_->add<Group>();
    // The position is read from the params one coordinate at a time, so giving just barX still
    // leaves the bar 100 below the centre.
    bar->setPosition(params["barX"].number().value_or(centerX()),
                     params["barY"].number().value_or(centerY() + kBarBelowCenter));
    bar->alpha = 0;
    transitions().to(*bar, {.time = kFadeInTime, .alpha = 1});

    bar->insert(newCapsule(kFrame, kBarColor));
    bar->insert(newCapsule(kTrack, {}));
    const auto fill = bar->insert(newCapsule(kEmptyFill, kBarColor));
    fill->x = kEmptyFillX;
    bar->add<Text>({.text = kTips[rng().between(0, kTips.size() - 1)],
                    .font = params["textFont"].text().value_or(kSystemFont),
                    .fontSize = kTipFontSize,
                    .color = kTipColor});

    // Position and width change together so that the bar seems to grow from its left end. With x
    // as the middle of the shape, the left end goes from -98 - 5 = -103 to 0 - 100 = -100, while
    // the right end runs from -93 to 100.
    filling_ =
        transitions().to(*fill, {.time = params["loadTime"].number().value_or(kDefaultLoadTime),
                                 .x = 0,
                                 .width = kTrack.width,
                                 .onComplete = whileAlive(&KWLoadingScreen::onBarFilled)});
}

void KWLoadingScreen::onBarFilled() {
    // Without a target the screen was shown on its own, and stays up with a full bar until it is
    // hidden.
    if (!target_) return;
    // Copied because hideLoadingScreen() resets target_ before the name and params are used.
    const Target target = *target_;
    // First, so that the scene may show a loading screen of its own as it enters.
    hideLoadingScreen();
    sceneManager().gotoScene(target.name, target.params);
}

}  // namespace kw
