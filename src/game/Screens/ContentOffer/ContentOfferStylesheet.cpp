/*
 * Builds the text and button styles of the offer popup. The two coloured keys come from its own
 * sheet, the close button from the general stylesheet, and the ink and label offset from the video
 * offer, so a change to those alters both popups.
 */
#include "game/Screens/ContentOffer/ContentOfferStylesheet.h"

#include "game/Constants.h"
#include "game/GeneralStylesheet.h"

namespace kw::game::ContentOfferStylesheet {

namespace {

using ContentVideoAdStylesheet::kInk;
using ContentVideoAdStylesheet::kKeyLabelOffset;

constexpr Color kGetMoreInk = {0.36, 0.28, 0.66, 1};
constexpr Color kShopInk = {0.42, 0.24, 0.04, 1};
constexpr Color kFreeInk = {0.08, 0.28, 0.5, 1};

// The lettering shared by both keys; just the size and the colour differ. The offset moves the
// label to suit the shape of the key.
ButtonStyle lettering(double fontSize, Color color) {
    return {.font = kBoldFont,
            .fontSize = fontSize,
            .labelColor = {color},
            .labelYOffset = kKeyLabelOffset};
}

}  // namespace

StyleAtlas atlas() {
    return styleAtlas(offerContentResourcesFolder, offerContentResourcesPath, "ContentOffer-sheet");
}

TextStyle Description() {
    return {.font = kBoldFont, .size = 19, .color = kInk};
}

TextStyle GetMore() {
    return {.font = kBoldFont, .size = 25, .color = kGetMoreInk};
}

ButtonStyle Shop() {
    return atlas().button("bt_yellow_notpressed", "bt_yellow_pressed", lettering(18, kShopInk));
}

ButtonStyle Free() {
    return atlas().button("bt_bigblue_notpressed", "bt_bigblue_pressed", lettering(20, kFreeInk));
}

ButtonStyle Close() {
    return GeneralStylesheet::CloseBox();
}

}  // namespace kw::game::ContentOfferStylesheet
