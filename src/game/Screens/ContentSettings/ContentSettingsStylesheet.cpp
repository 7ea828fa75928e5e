/*
 * Supplies the settings screen's styles, with the frames of the restore button and the checkbox
 * taken from one sprite sheet.
 */
#include "game/Screens/ContentSettings/ContentSettingsStylesheet.h"

#include "game/Constants.h"

namespace kw::game::ContentSettingsStylesheet {

StyleAtlas atlas() {
    return styleAtlas(settingsContentResourcesFolder, settingsContentResourcesPath,
                      "ContentSettings-sheet");
}

TextStyle ToggleTitle() {
    return {.font = kBoldFont, .size = 22, .color = Color::gray(0.451)};
}

ButtonStyle Restore() {
    return atlas().button(
        "bt_yellowbig_notpressed", "bt_yellowbig_pressed",
        {.font = kBoldFont, .fontSize = 16, .labelColor = {Color{0.4, 0.235, 0.082}}});
}

// Both frames are the same, so pressing alone changes nothing on view; the picture changes when
// the switch moves to its other state, which uses the other frame.
ButtonStyle CheckboxOn() {
    return atlas().button("bt_checkbox_pressed", "bt_checkbox_pressed");
}

ButtonStyle CheckboxOff() {
    return atlas().button("bt_checkbox_notpressed", "bt_checkbox_notpressed");
}

}  // namespace kw::game::ContentSettingsStylesheet
