/*
 * Supplies the looks of the pack cards and their lists as functions that build a fresh style value
 * at the call. Images and buttons name their frames through the one sheet that atlas() opens,
 * while plain texts need only a font, size and colour. The two list styles share the same gap and
 * differ in their borders.
 */
#include "game/Screens/ContentPackSelection/ContentPackSelectionStylesheet.h"

#include "game/Colors.h"
#include "game/Constants.h"
#include "game/GeneralStylesheet.h"

namespace kw::game::ContentPackSelectionStylesheet {

namespace {

/// Between two cells, and between the row's ends and the screen's.
constexpr double kCellGap = 20;

ButtonStyle labelled(Color color) {
    return {.font = kBoldFont, .fontSize = 20, .labelColor = {color}, .labelYOffset = -1};
}

}  // namespace

StyleAtlas atlas() {
    return styleAtlas(packSelectionContentResourcesFolder, packSelectionContentResourcesPath,
                      "ContentPackSelection-sheet");
}

TextStyle CellTitle() {
    return {.font = kFont,
            .size = 20,
            .color = Colors::White,
            .shadowStyle = TextStyle{.font = kFont, .size = 20, .color = {0.561, 0.082, 0.082}},
            .shadowOffset = {1, 1}};
}

TextStyle CellDetail() {
    return {.font = kBoldFont, .size = 14, .color = Colors::White};
}

TextStyle StarsToUnlock() {
    return {.font = kFont, .size = 20, .color = Colors::White};
}

ButtonStyle GoButton() {
    return atlas().button("bt_green_notpressed", "bt_green_pressed", labelled({0, 0.478, 0.161}));
}

ButtonStyle BuyIAP() {
    return atlas().button("bt_yellow_notpressed", "bt_yellow_pressed",
                          labelled({0.631, 0.416, 0.22}));
}

ImageSpec BackgroundCell(int packIndex) {
    // The remainder picks the frame, so with packs counted from 1, pack 1 is green, 2 yellow, 3
    // blue and 4 green again. The index must not be negative, as its remainder would fall outside
    // the array.
    constexpr const char* kFrames[] = {"pack_blue", "pack_green", "pack_yellow"};
    return atlas().image(kFrames[packIndex % std::ssize(kFrames)]);
}

ImageSpec LockedImage() {
    return atlas().image("pack_locked");
}

ImageSpec Star() {
    return atlas().image("star_on");
}

// The borders are worked out from the screen's edges at the time of the call.
TableViewStyle Packs() {
    return {.orientation = ListOrientation::Horizontal,
            .xOffset = kCellGap,
            .leftBorder = screenLeft() + kCellGap,
            .rightBorder = screenRight() - kCellGap};
}

TableViewStyle TemplatePacks() {
    return {.orientation = ListOrientation::Horizontal, .xOffset = kCellGap};
}

}  // namespace kw::game::ContentPackSelectionStylesheet
