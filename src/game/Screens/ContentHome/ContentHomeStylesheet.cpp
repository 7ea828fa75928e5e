/*
 * Builds the look of the home screen: its background, the text on its play button and its buttons.
 * The buttons take a resting and a pressed frame from one sprite sheet, while the background is an
 * image file of its own.
 */
#include "game/Screens/ContentHome/ContentHomeStylesheet.h"

#include "game/Constants.h"
#include "game/GeneralStylesheet.h"
#include "platform/base/Format.h"

namespace kw::game::ContentHomeStylesheet {

namespace {

constexpr Color kNavy = {0.114, 0.145, 0.431};

/// A large label that leaves room for an icon on its right.
ButtonStyle labelled(Color color) {
    return {.font = kBoldFont, .fontSize = 30, .labelColor = {color}, .labelXOffset = -15};
}

}  // namespace

StyleAtlas atlas() {
    return styleAtlas(homeContentResourcesFolder, homeContentResourcesPath, "ContentHome-sheet");
}

ImageSpec Background() {
    return {.name = concat(homeContentResourcesFolder, "bg.png"), .width = 568, .height = 384};
}

// The shadow is a second style with the same font and size as the text, so that its letters match
// when drawn one unit to the right and below. Change both sizes together.
TextStyle PlayText() {
    return {.font = kBoldFont,
            .size = 36,
            .color = kNavy,
            .shadowStyle = TextStyle{.font = kBoldFont, .size = 36, .color = {0.263, 0.816, 1}},
            .shadowOffset = {1, 1}};
}

ButtonStyle Play() {
    return atlas().button("bt_start_notpressed", "bt_start_pressed", labelled(kNavy));
}

ButtonStyle Settings() {
    return atlas().button("bt_config_notpressed", "bt_config_pressed");
}

ButtonStyle Facebook() {
    return atlas().button("bt_fb_notpressed", "bt_fb_pressed");
}

ButtonStyle RemoveAds() {
    return atlas().button("bt_noads_notpressed", "bt_noads_pressed");
}

// The vertical offset is set on this copy alone, so Play(), which also starts from labelled(), is
// not moved by it.
ButtonStyle Shop() {
    ButtonStyle style = labelled(Color::bytes(92, 51, 26));
    style.labelYOffset = -3;  // Keeps the descender off the key's lip.
    return atlas().button("bt_shop_notpressed", "bt_shop_pressed", std::move(style));
}

}  // namespace kw::game::ContentHomeStylesheet
