/*
 * Supplies the text and button styles of the pause screen. The texts differ in font, size and
 * shade of grey, while restart and resume reuse general button styles under names of this screen.
 */
#include "game/Screens/ContentPause/ContentPauseStylesheet.h"

#include "game/Screens/ContentSettings/ContentSettingsStylesheet.h"

namespace kw::game::ContentPauseStylesheet {

namespace {

constexpr Color kStrongGrey = Color::gray(0.31);
constexpr Color kSoftGrey = Color::gray(0.451);

}  // namespace

TextStyle Level() {
    return {.font = kFont, .size = 24, .color = Color::gray(0.322)};
}

TextStyle Pause() {
    return {.font = kBoldFont, .size = 24, .color = kStrongGrey};
}

TextStyle Best() {
    return {.font = kBoldFont, .size = 28, .color = kSoftGrey};
}

TextStyle BestCounter() {
    return {.font = kBoldFont, .size = 28, .color = kStrongGrey};
}

TextStyle BestMoves() {
    return {.font = kBoldFont, .size = 20, .color = kSoftGrey};
}

ButtonStyle Restart() {
    return GeneralStylesheet::Retry();
}

ButtonStyle Resume() {
    return GeneralStylesheet::Back();
}

// Takes its frames from the settings screen's sheet, so renaming these two frames there breaks
// this button too.
ButtonStyle Menu() {
    return ContentSettingsStylesheet::atlas().button("bt_menu_notpressed", "bt_menu_pressed");
}

}  // namespace kw::game::ContentPauseStylesheet
