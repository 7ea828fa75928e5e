/*
 * Names the atlases and frames for the shared buttons and pictures. Each call builds its style
 * anew from the general resource prefixes and holds no state.
 */
#include "game/GeneralStylesheet.h"

#include "game/Constants.h"
#include "platform/base/Format.h"

namespace kw::game {

// The first part is the picture file and the second the same name without an extension:
// "Stock-sheet" gives one path ending in "Stock-sheet.png" and one ending in "Stock-sheet".
StyleAtlas styleAtlas(std::string_view resourcesFolder, std::string_view resourcesPath,
                      std::string_view name) {
    return {concat(resourcesFolder, name, ".png"), concat(resourcesPath, name)};
}

StyleAtlas stockAtlas() {
    return styleAtlas(generalResourcesFolder, generalResourcesPath, "Stock-sheet");
}

namespace GeneralStylesheet {

StyleAtlas atlas() {
    return styleAtlas(generalResourcesFolder, generalResourcesPath, "General-sheet");
}

ButtonStyle Back() {
    return atlas().button("bt_back_notpressed", "bt_back_pressed");
}

ButtonStyle Tutorial() {
    return atlas().button("bt_tutorial_notpressed", "bt_tutorial_pressed");
}

ButtonStyle Retry() {
    return atlas().button("bt_retry_notpressed", "bt_retry_pressed");
}

ButtonStyle CloseBox() {
    return atlas().button("bt_close_notpressed", "bt_close_pressed");
}

ImageSpec Slider() {
    return atlas().image("sliders");
}

ImageSpec Header() {
    return atlas().image("header");
}

}  // namespace GeneralStylesheet

}  // namespace kw::game
