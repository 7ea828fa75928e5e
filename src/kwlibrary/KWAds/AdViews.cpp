/*
 * Supplies the picture path, geometry and input handling that full-screen pages share. Position
 * and size are worked out from the screen at the moment of the call and are not updated
 * afterwards.
 */
#include "kwlibrary/KWAds/AdViews.h"

#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/ui/KWUI.h"

namespace kw::AdViews {

std::string closeImageFile() {
    return configKW().libAssetsFolder + kCloseImage;
}

Vec2 closeButtonPosition() {
    // Half the button's size, 22 units, in from the right and top edges, so that the whole button
    // stays on the screen.
    return {screenRight() - kCloseButtonSize / 2, screenTop() + kCloseButtonSize / 2};
}

Ref<Rect> newBackdrop(Color color) {
    auto backdrop = make<Rect>({.x = centerX(),
                                .y = centerY(),
                                .width = screenWidth(),
                                .height = screenHeight(),
                                .fill = color});
    backdrop->touch.listen([](const TouchEvent&) { return true; });
    backdrop->tap.listen([](const TapEvent&) { return true; });
    return backdrop;
}

Ref<ImageButton> newCloseButton(std::function<void()> onRelease, ImageButtonParams params) {
    // The pictures, sizes and both handlers set here replace whatever the caller put in `params`;
    // its other members pass through.
    params.defaultSrc = params.overSrc = closeImageFile();
    params.defaultX = params.defaultY = params.overX = params.overY = kCloseButtonSize;
    params.onPress = [](const TouchEvent&) { return true; };
    params.onRelease = [onRelease = std::move(onRelease)](const TouchEvent&) {
        onRelease();
        return true;
    };
    auto button = KWUI::newButton(params);
    button->setPosition(closeButtonPosition());
    return button;
}

}  // namespace kw::AdViews
