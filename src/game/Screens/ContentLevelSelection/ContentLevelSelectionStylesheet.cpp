/*
 * Supplies the sprites and styles of the level selection. The images come from the screen's own
 * sheet, but the cell title is the pack selection's, so a change there shows here too.
 */
#include "game/Screens/ContentLevelSelection/ContentLevelSelectionStylesheet.h"

#include "game/Constants.h"
#include "game/GeneralStylesheet.h"
#include "game/Screens/ContentPackSelection/ContentPackSelectionStylesheet.h"

namespace kw::game::ContentLevelSelectionStylesheet {

StyleAtlas atlas() {
    return styleAtlas(levelSelectionContentResourcesFolder, levelSelectionContentResourcesPath,
                      "ContentLevelSelection-sheet");
}

TextStyle CellTitle() {
    return ContentPackSelectionStylesheet::CellTitle();
}

ButtonStyle Easy() {
    return atlas().button("bt_stageblue_notpressed", "bt_stageblue_pressed");
}

ButtonStyle Medium() {
    return atlas().button("bt_stagegreen_notpressed", "bt_stagegreen_pressed");
}

ButtonStyle Hard() {
    return atlas().button("bt_stageyellow_notpressed", "bt_stageyellow_pressed");
}

ButtonStyle Navigate() {
    return atlas().button("bt_arrow_notpressed", "bt_arrow_pressed");
}

ImageSpec Star() {
    return atlas().image("star_on");
}

ImageSpec SmallStar() {
    return atlas().image("starsmall_on");
}

// Pairs a button with the empty star of its own colour: yellow for hard, green for medium, blue
// for the rest. Filled stars are not part of the pair, as they look the same in every category. A
// new category needs its own line above the last, or it will come out blue.
BackgroundCell cellFor(std::string_view category) {
    if (category == kCategoryHard) return {Hard(), atlas().image("staryellow_off")};
    if (category == kCategoryMedium) return {Medium(), atlas().image("stargreen_off")};
    return {Easy(), atlas().image("starblue_off")};
}

}  // namespace kw::game::ContentLevelSelectionStylesheet
