/*
 * Defines the fonts, greys and button pictures of the level-result screen. The pictures all come
 * from the one sheet named in atlas(), and each button pairs a resting picture with a pressed one.
 */
#include "game/Screens/ContentGameOver/ContentGameOverStylesheet.h"

#include "game/Constants.h"
#include "game/GeneralStylesheet.h"

namespace kw::game::ContentGameOverStylesheet {

StyleAtlas atlas() {
    return styleAtlas(gameOverResourcesFolder, gameOverResourcesPath, "GameOver-sheet");
}

TextStyle Level() {
    return {.font = kFont, .size = 24, .color = Color::gray(0.322)};
}

TextStyle Moves() {
    return {.font = kBoldFont, .size = 24, .color = Color::gray(0.361)};
}

// Follows Moves, so a change there alters both texts of the header.
TextStyle Completed() {
    return Moves();
}

ButtonStyle Menu() {
    return atlas().button("bt_menu_notpressed", "bt_menu_pressed");
}

ButtonStyle Retry() {
    return atlas().button("bt_retry_notpressed", "bt_retry_pressed");
}

ButtonStyle Next() {
    return atlas().button("bt_next_notpressed", "bt_next_pressed");
}

}  // namespace kw::game::ContentGameOverStylesheet
