/*
 * Defines the look of the video popup: the dimmed background, its texts, the three counter
 * colours, the buttons and the silver box. The buttons take their pictures from one atlas, each
 * with a normal and a pressed image. The three counter styles go through one helper, so they
 * differ in colour alone.
 */
#include "game/Screens/ContentVideoAd/ContentVideoAdStylesheet.h"

#include "game/Colors.h"
#include "game/Constants.h"
#include "game/GeneralStylesheet.h"
#include "game/Screens/ScreenParts.h"
#include "kwlibrary/core/KWScreenDimensions.h"

namespace kw::game::ContentVideoAdStylesheet {

namespace {

constexpr Color kGreen = {0.1, 0.5, 0.27, 1};
constexpr Color kAmber = {0.72, 0.42, 0, 1};
constexpr Color kRed = {0.78, 0.18, 0.22, 1};
constexpr Color kWatchInk = {0.08, 0.36, 0.2, 1};
/// The colour of the silver tiles' inside.
constexpr Color kSilverFill = {207 / 255.0, 230 / 255.0, 230 / 255.0, 1};
constexpr double kBoxInset = 30;

// Sharing the font and size keeps the number from jumping when the popup swaps one counter style
// for another.
TextStyle counter(Color color) {
    return {.font = kBoldFont, .size = 22, .color = color};
}

}  // namespace

StyleAtlas atlas() {
    return styleAtlas(videoAdContentResourcesFolder, videoAdContentResourcesPath, "VideoAd-sheet");
}

// The size is read from the screen at each call, so the dimming covers the whole of it.
BackgroundStyle Default() {
    return {.color = Colors::BlackTransparent, .width = screenWidth(), .height = screenHeight()};
}

TextStyle Description() {
    return {.font = kBoldFont, .size = 18, .color = kInk};
}

TextStyle Warning() {
    return {.font = kBoldFont, .size = 14, .color = Colors::Black};
}

TextStyle Counter3() {
    return counter(kGreen);
}

TextStyle Counter2() {
    return counter(kAmber);
}

TextStyle Counter1() {
    return counter(kRed);
}

// This label alone is also shifted sideways, 12 to the left of the key's middle. Its vertical
// offset is the one that all three buttons share.
ButtonStyle WatchVideo() {
    return atlas().button("bt_watch_notpressed", "bt_watch_pressed",
                          {.font = kBoldFont,
                           .fontSize = 17,
                           .labelColor = {kWatchInk},
                           .labelXOffset = -12,
                           .labelYOffset = kKeyLabelOffset});
}

// The lettering is smaller than on the other two buttons, 14 against 17.
ButtonStyle UnavailableVideo() {
    return atlas().button("bt_unavailablebig_notpressed", "bt_unavailablebig_pressed",
                          {.font = kBoldFont,
                           .fontSize = 14,
                           .labelColor = {Colors::Black},
                           .labelYOffset = kKeyLabelOffset});
}

ButtonStyle CloseButton() {
    return atlas().button("bt_unavailablesmall_notpressed", "bt_unavailablesmall_pressed",
                          {.font = kBoldFont,
                           .fontSize = 17,
                           .labelColor = {Colors::DarkGrey2},
                           .labelYOffset = kKeyLabelOffset});
}

// The border's pieces have the same size as the inset in `SilverBox`, so both follow `kBoxInset`.
BorderStyle Silver() {
    return boxBorder("boxsilver", kBoxInset, BoxEdges::Stretched);
}

// The fill matches the inside of the border's tiles, so no seam shows where they meet. With 30 on
// each side, the popup's box of 210 by 220 has 150 by 160 left within the border.
BoxStyle SilverBox() {
    return {.color = kSilverFill, .inset = Inset::all(kBoxInset), .border = Silver};
}

}  // namespace kw::game::ContentVideoAdStylesheet
