/*
 * Builds the game's default style sheet. The configKW functions return tables from style number to
 * style, and configKWStyle gathers them into one StyleSheet. A number counts within its own table
 * only, so 21 is a text style and also kPauseOnButtonStyle. Images come from the stock atlas, from
 * the general atlas, which configKWStyle opens and passes to the buttons and headers, and from the
 * "Game-sheet" atlas of the play buttons. Screen sizes are read while the tables are built, so a
 * finished sheet does not follow a later change of size.
 */
#include "game/KWStyleConfig.h"

#include "game/Constants.h"
#include "game/GeneralStylesheet.h"
#include "kwlibrary/ui/StyleSheet.h"
#include "platform/base/Format.h"

namespace kw::game {
namespace {

// bytes() is given channels from 0 to 255, while gray() takes a fraction in which 1 is white.
constexpr Color kPeach = Color::bytes(255, 200, 140);
constexpr Color kPine = Color::bytes(15, 40, 25);
constexpr Color kBrick = Color::bytes(200, 50, 55);
constexpr Color kUmber = Color::bytes(40, 20, 15);
constexpr Color kSoot = Color::bytes(18, 8, 6);
constexpr Color kSlate = Color::gray(0.478);
constexpr Color kWhite = Color::gray(1);

/// Four level buttons side by side.
constexpr double kLevelPageWidth = 437;

StyleTable<TextStyle> configKWTextStyle() {
    struct Row {
        int id;
        double size;
        Color color;
    };
    // Ids have to differ, because a later row replaces an earlier one with the same id. The named
    // ids share this range with the plain numbers: if kMovesCounterTextStyle became 12, the row
    // after it would overwrite it.
    constexpr Row kRows[] = {
        {1, 15, kPeach},
        {2, 20, kPine},
        {3, 15, kBrick},
        {4, 15, Color::bytes(145, 20, 25)},
        {5, 30, Color::bytes(20, 10, 5)},
        {6, 16, kUmber},
        {7, 12, kBrick},
        {8, 18, kBrick},
        {9, 15, kPeach},
        {10, 16, kWhite},
        {kMovesCounterTextStyle, 20, kSlate},
        {12, 20, kSlate},
        {13, 16, Color::bytes(28, 18, 9)},
        {14, 27, kUmber},
        {15, 15, kUmber},
        {16, 23, kPine},
        {17, 20, kPine},
        {18, 23, Color::bytes(15, 5, 5)},
        {19, 17, kSoot},
        {20, 12, kSoot},
        {21, 17, kSoot},
        {22, 20, kSoot},
        {23, 20, kSoot},
        {24, 13, kSoot},
        {25, 18, kPine},
        {26, 13, kPine},
        {27, 14, kUmber},
        {28, 14, kUmber},
        {29, 22, kUmber},
        {30, 12, kUmber},
        {kSolutionLabelTextStyle, 22, {0.529, 0.251, 0}},
        {kSolutionCounterTextStyle, 23, kWhite},
        {kHudLabelTextStyle, 20, Color::gray(0.62)},
    };
    std::map<Value, TextStyle> styles;
    for (const Row& row : kRows) {
        styles[row.id] = {.font = kFont, .size = row.size, .color = row.color};
    }
    return styles;
}

StyleTable<BackgroundStyle> configKWBackgroundStyle() {
    // Covers the whole screen with one colour. Style 2 passes an alpha of 200 out of 255, about 78
    // percent, so what lies behind it still shows through.
    const auto screenOf = [](Color color) {
        return BackgroundStyle{.color = color, .width = screenWidth(), .height = screenHeight()};
    };
    return std::map<Value, BackgroundStyle>{
        {1,
         {.image = stockAtlas().image("back_layer0"),
          .tiled = true,
          .width = screenWidth(),
          .height = 0}},
        {2, screenOf(Color::bytes(19, 13, 11, 200))},
        {3, screenOf(Color::bytes(18, 12, 10))},
    };
}

StyleTable<ParallaxStyle> configKWParallaxStyle() {
    // The image is given as a function, so each call makes a new one. The lambda keeps only the
    // pointer `frame`, so the name must outlive the style, as the string literals below do.
    const auto cell = [](const char* frame, double offsetX = 0) {
        return GridCell{.image = [frame] { return KWStyle::newImage(stockAtlas().image(frame)); },
                        .offsetX = offsetX};
    };
    // One row of cells, 320 high, that can loop along the first axis only. The layers share one
    // velocityFactor, so depth between them comes from zIndex alone.
    const auto layer = [](int zIndex, double width, bool loops, std::vector<GridCell> row) {
        return ParallaxLayerParams{.grid = {.images = {std::move(row)},
                                            .width = width,
                                            .height = 320,
                                            .loops = {loops, false}},
                                   .velocityFactor = {0.25, 1},
                                   .zIndex = zIndex};
    };
    // The right-hand cells are pushed over by the room that the screen leaves. In layer 3 the two
    // columns of 147 take 294, so on a screen 480 wide the offset is 480 - 294 = 186, and the
    // right piece starts at 147 + 186 = 333 and ends at 480. Layer 2 subtracts 380 instead of 2 *
    // 177 = 354, which leaves 26 free on the right, against 25 on the left.
    const ParallaxStyle islands = {
        .layers = {layer(1, 88, true, {cell("back_layer0")}),
                   layer(2, 177, false,
                         {cell("back_layer1_left", 25),
                          cell("back_layer1_right", screenWidth() - 380)}),
                   layer(
                       3, 147, false,
                       {cell("back_layer2_left"), cell("back_layer2_right", screenWidth() - 294)})},
        .velocity = 2};
    return std::map<Value, ParallaxStyle>{{1, islands}};
}

StyleTable<BorderStyle> configKWBorderStyle() {
    const BorderPiece top = {.image = stockAtlas().image("hud_border_top"), .tiled = true};
    // Styles 1 and 2 are empty but present, so that asking for them finds an entry without pieces;
    // style 3 has a top edge only.
    return std::map<Value, BorderStyle>{{1, {}}, {2, {}}, {3, {.topBorder = top}}};
}

StyleTable<BoxStyle> configKWBoxStyle() {
    return std::map<Value, BoxStyle>{
        {1, {.color = Color::bytes(255, 248, 240), .inset = Inset::all(25), .border = 2}}};
}

StyleTable<ButtonStyle> configKWButtonsStyle(const StyleAtlas& general) {
    // Finds both frames by suffix: "bt_pause" stands for "bt_pause_notpressed" and
    // "bt_pause_pressed". The font is set here for every button, so labelled() leaves it out, and
    // the HUD buttons pass no label settings at all.
    const auto key = [](const StyleAtlas& atlas, const std::string& name, ButtonStyle style = {}) {
        style.font = kFont;
        return atlas.button(name + "_notpressed", name + "_pressed", std::move(style));
    };
    const auto labelled = [](double fontSize, Color normal, Color over, double xOffset) {
        return ButtonStyle{
            .fontSize = fontSize, .labelColor = {normal, over}, .xOffset = xOffset, .yOffset = 2};
    };
    constexpr Color kBrown = Color::bytes(55, 20, 10);
    // Needed only by the five play buttons below, so it is made here and not passed in like the
    // general atlas.
    const StyleAtlas hud = styleAtlas(gameResourcesFolder, gameResourcesPath, "Game-sheet");
    return std::map<Value, ButtonStyle>{
        {1, key(general, "bt_style1", labelled(19, kBrown, Color::bytes(150, 90, 75), 0))},
        {2, key(general, "bt_style2", labelled(19, kBrown, Color::bytes(150, 130, 75), -1))},
        {3, key(stockAtlas(), "bt_style3",
                labelled(17, Color::bytes(30, 50, 0), Color::bytes(95, 130, 45), -1))},
        {kPauseOnButtonStyle, key(hud, "bt_pause")},
        {kPauseOffButtonStyle, key(hud, "bt_pauseoff")},
        {kSolveButtonStyle, key(hud, "bt_solution")},
        {kUndoButtonStyle, key(hud, "bt_undo")},
        {kMoreSolutionsButtonStyle, key(hud, "bt_moresolutions")},
    };
}

StyleTable<HeaderStyle> configKWHeaderStyle(const StyleAtlas& general) {
    return std::map<Value, HeaderStyle>{{1, {.image = general.image("header"), .text = 2}}};
}

StyleTable<HolderStyle> configKWHolderStyle() {
    return std::map<Value, HolderStyle>{{1, {.image = stockAtlas().image("holder_bg"), .text = 1}}};
}

StyleTable<LevelBarStyle> configKWLevelBar() {
    // The mask is a path under generalResourcesFolder, whereas the background and the fill are
    // atlas images.
    return std::map<Value, LevelBarStyle>{
        {1,
         {.text = 6,
          .background = stockAtlas().image("levelbar_bg"),
          .fill = stockAtlas().image("levelbar_fill"),
          .mask = concat(generalResourcesFolder, "mask_life_bar")}}};
}

StyleTable<PageMarkerStyle> configKWPageMarker() {
    // Filled by position: the marker of the other pages first, then that of the current page.
    return std::map<Value, PageMarkerStyle>{
        {1, {stockAtlas().image("page_off"), stockAtlas().image("page_on")}}};
}

StyleTable<CellStyle> configKWCellStyle() {
    const CellStyle row = {.images = {{"background", stockAtlas().image("list_box")}},
                           .texts = {{"title", {.font = kFont, .size = 16, .color = kWhite}}}};
    return std::map<Value, CellStyle>{{1, row}};
}

// The gap between level pages makes up the rest of the screen: at a width of 480 it is 480 - 437 =
// 43, so one page and its gap span exactly 480. Changing the page width means changing
// kLevelPageWidth too.
StyleTable<TableViewStyle> configKWTableView() {
    // Level pages lie a whole screen apart, so that no neighbour shows beside the focused one.
    return std::map<Value, TableViewStyle>{
        {1, {.orientation = ListOrientation::Vertical, .yOffset = 10}},
        {kLevelPagesTableViewStyle,
         {.orientation = ListOrientation::Horizontal, .xOffset = screenWidth() - kLevelPageWidth}},
    };
}

}  // namespace

StyleSheet configKWStyle() {
    // The sheet keeps the general atlas open, since nearly every screen draws from it.
    const StyleAtlas paths = GeneralStylesheet::atlas();
    // Has to come before the tables, because the button and header styles take their images from
    // the opened sheet.
    const Atlas opened = newImageSheet(paths.imageSheet, paths.sheetInfo);
    // Wraps the sheet just opened, not the paths, so that the styles built from it refer to that
    // same sheet.
    const StyleAtlas general = {opened.imageSheet, opened.sheetInfo};
    // C++ wants these initializers in the order in which StyleSheet declares its fields, so a new
    // table goes in at its declared place.
    return {.text = configKWTextStyle(),
            .background = configKWBackgroundStyle(),
            .border = configKWBorderStyle(),
            .box = configKWBoxStyle(),
            .buttons = configKWButtonsStyle(general),
            .header = configKWHeaderStyle(general),
            .holder = configKWHolderStyle(),
            .levelBar = configKWLevelBar(),
            .pageMarker = configKWPageMarker(),
            .cell = configKWCellStyle(),
            .scrollView = std::map<Value, ScrollViewStyle>{{1, {.hideBackground = true}}},
            .tableView = configKWTableView(),
            .parallax = configKWParallaxStyle()};
}

void defineStyleConfig() {
    // Passes the function itself, not a sheet that it has returned. Each run of it reads the
    // screen size again and opens the general atlas again.
    modules().defineValue(StyleSheet::kDefaultModulePath, configKWStyle);
}

}  // namespace kw::game
