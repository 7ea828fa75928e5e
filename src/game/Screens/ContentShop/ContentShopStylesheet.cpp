/*
 * Supplies the styles of the shop popup, its rows and its gold box. Some frames come from the
 * shop's own sheet and others from the stock atlas. The credit and video buttons all go through
 * one helper, so a change there reaches all of them.
 */
#include "game/Screens/ContentShop/ContentShopStylesheet.h"

#include "game/Colors.h"
#include "game/Constants.h"
#include "game/GeneralStylesheet.h"
#include "game/Screens/ScreenParts.h"
#include "kwlibrary/core/KWScreenDimensions.h"

namespace kw::game::ContentShopStylesheet {

namespace {

constexpr Color kTitleColor = {0.28, 0.26, 0.45, 1};
constexpr Color kDescriptionColor = {1, 0.592, 0.412, 1};
/// The colour of the gold tiles' inside.
constexpr Color kGoldFill = {1, 243 / 255.0, 220 / 255.0, 1};
// Used for both the inset of the gold box and its border, so that the two change together.
constexpr double kBoxInset = 30;

// Fixes the resting frame, the font and the label's colours and offset. Callers choose only the
// other frame and the font size.
ButtonStyle shortButton(const char* overImage, double fontSize) {
    return stockAtlas().button("bt_short_notpressed", overImage,
                               {.font = "helvetica",
                                .fontSize = fontSize,
                                .labelColor = {Colors::Black, Colors::DarkGrey},
                                .labelYOffset = -1.5});
}

}  // namespace

StyleAtlas atlas() {
    return styleAtlas(shopContentResourcesFolder, shopContentResourcesPath, "ContentShop-sheet");
}

// The screen's size is read at each call, so this must not be called before the dimensions are
// known.
BackgroundStyle Default() {
    return {.color = Colors::BlackTransparent, .width = screenWidth(), .height = screenHeight()};
}

ImageSpec SharePlate() {
    return stockAtlas().image("list_box");
}

// The shadow is the same text in half-transparent white, moved by 1 in both directions. The title
// takes its size from the shadow, because the two would drift apart if their sizes differed.
TextStyle TitleText() {
    const TextStyle shadow{.font = kFont, .size = 20, .color = Colors::White.withAlpha(0.5)};
    return {.font = kFont,
            .size = shadow.size,
            .color = kTitleColor,
            .shadowStyle = shadow,
            .shadowOffset = Vec2{1, 1}};
}

TextStyle CellDescription() {
    return {.font = kBoldFont, .size = 10, .color = kDescriptionColor};
}

TextStyle Price() {
    return {.font = kBoldFont, .size = 10, .color = Colors::White};
}

ButtonStyle Close() {
    return GeneralStylesheet::CloseBox();
}

ButtonStyle BuyIAP() {
    return atlas().button("bt_buywmoney_notpressed", "bt_buywmoney_pressed");
}

ButtonStyle BuyCredits() {
    return shortButton("bt_short_pressed", 15);
}

ButtonStyle BuyFacebook() {
    return stockAtlas().button("bt_buywshare_notpressed", "bt_buywshare_pressed");
}

ButtonStyle WatchVideo() {
    return shortButton("bt_short_pressed", 14);
}

// Passes the resting frame for both states, so a press does not change the picture as it does for
// WatchVideo.
ButtonStyle UnavailableVideo() {
    return shortButton("bt_short_notpressed", 14);
}

BorderStyle Gold() {
    return boxBorder("boxgold", kBoxInset, BoxEdges::Tiled);
}

// Gold is handed over as a function and not as its result, so the border is not built here.
BoxStyle GoldBox() {
    return {.color = kGoldFill, .inset = Inset::all(kBoxInset), .border = Gold};
}

}  // namespace kw::game::ContentShopStylesheet
