/*
 * Supplies the tutorial's look: its picture atlas, bold text styles for the explanations, title
 * and marks, and the bordered box that holds a page.
 */
#include "game/Screens/ContentTutorial/ContentTutorialStylesheet.h"

#include "game/Constants.h"
#include "game/GeneralStylesheet.h"
#include "game/Screens/ScreenParts.h"

namespace kw::game::ContentTutorialStylesheet {

namespace {

/// The side of a piece of the box's border.
constexpr double kTile = 39;

}  // namespace

StyleAtlas atlas() {
    return styleAtlas(tutorialContentResourcesFolder, tutorialContentResourcesPath,
                      "ContentTutorial-sheet");
}

TextStyle text::Tutorial() {
    return {.font = kBoldFont, .size = 13, .color = Color::bytes(33, 112, 117)};
}

TextStyle text::Title() {
    return {.font = kBoldFont, .size = 20, .color = Color::bytes(92, 91, 92)};
}

TextStyle text::Wrong() {
    return {.font = kBoldFont, .size = 30, .color = {1, 0, 0}};
}

TextStyle text::Correct() {
    return {.font = kBoldFont, .size = 30, .color = {0, 1, 0}};
}

// The inset and the border pieces share one size and must change together. With 39 on each side, a
// box of 220 by 190 has 142 by 112 left inside its border.
BoxStyle box::Tutorial() {
    return {.color = Color::bytes(207, 230, 230),
            .inset = Inset::all(kTile),
            .border = boxBorder("boxsilver", kTile, BoxEdges::Stretched)};
}

}  // namespace kw::game::ContentTutorialStylesheet
