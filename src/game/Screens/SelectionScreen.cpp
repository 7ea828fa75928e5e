#include "game/Screens/SelectionScreen.h"

#include "game/GamePacksManager.h"
#include "game/GeneralStylesheet.h"
#include "game/Screens/ScreenParts.h"
#include "platform/base/Format.h"

namespace kw::game {

namespace {

constexpr double kBarAboveCenter = 139;
/// From a side of the screen to the centre of the bar's button there.
constexpr double kButtonInset = 30;
constexpr double kStarRight = 15;
constexpr double kStarCountLeft = 20;

TextStyle StarsCounter() {
    return {.font = kBoldFont, .size = 24, .color = Color::gray(0.369)};
}

Ref<Node> newSlider(double y, ReferencePoint anchor) {
    auto slider = newImageAt(GeneralStylesheet::Slider(), {centerX(), y}, anchor);
    slider->xScale = screenWidth() / slider->width();
    return slider;
}

Ref<Group> newStarsCounter(const ImageSpec& star, int stars) {
    auto counter = make<Group>();
    counter->anchorChildren = true;
    counter->insert(KWStyle::newText(
        {.label = format("%d", stars), .style = StarsCounter, .x = kStarCountLeft, .anchorX = 0}));
    counter->insert(newImageAt(star, {kStarRight, 0}, ReferencePoint::CenterRight));
    return counter;
}

}  // namespace

SelectionScreen::SelectionScreen(KWContentStack& contentStack,
                                 GameObjectNotifications notifications)
    : Screen(contentStack, std::move(notifications)) {
    insert(newSkyBackdrop());
}

void SelectionScreen::addSliders(double topSliderBottom) {
    insert(newSlider(topSliderBottom, ReferencePoint::BottomCenter));
    insert(newSlider(screenBottom(), ReferencePoint::TopCenter))->yScale = -1;
}

void SelectionScreen::addTopBar(const ImageSpec& star) {
    insert(newStarsCounter(star, PacksManager().calculateStars()))->setPosition(centerX(), barY());
    addBackButton();
    insert(KWStyle::newButton({.id = "btTutorial",
                               .style = GeneralStylesheet::Tutorial,
                               .x = screenRight() - kButtonInset,
                               .y = barY(),
                               .onRelease = whileActive([this] { openTutorial(); })}));
}

void SelectionScreen::addBackButton() {
    insert(KWStyle::newButton({.id = "btBack",
                               .style = GeneralStylesheet::Back,
                               .x = screenLeft() + kButtonInset,
                               .y = barY(),
                               .onRelease = whileActive([this] { backButtonEvent(); })}));
}

double SelectionScreen::barY() {
    return centerY() - kBarAboveCenter;
}

void SelectionScreen::onEntered() {
    takeBackKey([this] { backButtonEvent(); });
}

}  // namespace kw::game
