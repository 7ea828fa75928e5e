/*
 * Checks the styled widgets: how a style is found, how the call and the style share the say over a
 * result, and where the pieces end up. A style comes as a record, a builder or an ID in a style
 * sheet, and the sheet is named by the call or is the default, loaded from the module
 * "KWStyleConfig" unless configured otherwise. Tests that use IDs therefore define that module
 * first. Geometry is checked through bounds, with atlas frames of known size: "tile" is 30 by 10,
 * "up" 80 by 40, "small" 10 by 10 and "trimmed" 40 by 30.
 */
#include "kwlibrary/ui/StyleSheet.h"
#include "support/kwlibrary/StyleTest.h"

namespace kw::test {
namespace {

using namespace KWStyle;
using ::testing::ElementsAre;
using ::testing::StartsWith;

constexpr Color kRed = {1, 0, 0};
constexpr Color kBlue = {0, 0, 1};

// Makes a sheet with text styles only. The number 1 and the string "1" are separate IDs, told
// apart by a size one larger, and style 2 takes its shadow from style 3, so a size of 20 gives a
// shadow of 22.
StyleSheet sheetOfSize(double size) {
    return {.text = std::map<Value, TextStyle>{
                {1, {.size = size}},
                {"1", {.size = size + 1}},
                {2, {.size = size, .color = kRed, .shadowStyle = 3, .shadowOffset = {1, 1}}},
                {3, {.size = size + 2, .color = kBlue}}}};
}

class KWStyleTest : public StyleTest {
protected:
    // Registers the sheet as a module under the given path; the size tells which sheet a text was
    // styled from.
    static void defineSheet(std::string_view path, double size) {
        modules().defineValue(path, [size] { return sheetOfSize(size); });
    }
    static double sizeOf(const TextParams& params) { return newText(params)->main().fontSize(); }
};

TEST_F(KWStyleTest, LoadsItsSiblingsAndTheWidgetCore) {
    ASSERT_NE(require("kwlibrary.KWStyle"), nullptr);
    for (const char* name : {"widgetLibrary.widget", "KWParallax", "KWGridController", "KWStage",
                             "KWText", "KWStateButton", "KWScrollList"}) {
        EXPECT_NE(modules().find(concat("kwlibrary.", name)), nullptr) << name;
    }
}

TEST_F(KWStyleTest, FindsAStyleByRecordBuilderOrId) {
    int builds = 0;
    // The count shows that a builder runs anew for every text: 41 at first, then 42.
    const StyleRef<TextStyle> builder = [&] { return TextStyle{.size = 40.0 + ++builds}; };
    EXPECT_EQ(sizeOf({.style = TextStyle{.size = 33}}), 33);
    EXPECT_EQ(sizeOf({.style = builder}), 41);
    EXPECT_EQ(sizeOf({.style = builder}), 42);

    // No default sheet exists yet. The failure is not remembered, so defining the module
    // afterwards is enough.
    EXPECT_THROW(newText(), Error);
    defineSheet("KWStyleConfig", 10);
    // With no ID given, style 1 applies.
    EXPECT_EQ(sizeOf({}), 10);
    EXPECT_EQ(sizeOf({.style = "1"}), 11);

    defineSheet("Other", 20);
    EXPECT_EQ(sizeOf({.styleSheet = "Other"}), 20);
    // The shadow's ID is looked up in the sheet that the call named; the default sheet would give
    // 12 here.
    EXPECT_EQ(newText({.style = 2, .styleSheet = "Other"})->shadow()->fontSize(), 22);
    configureDefaultStyleSheet(make<StyleSheet>(sheetOfSize(30)));
    EXPECT_EQ(sizeOf({}), 30);
}

TEST_F(KWStyleTest, SaysWhatItCouldNotFind) {
    defineSheet("KWStyleConfig", 10);
    // Messages name the function that was called and show a string ID in quotes but a number
    // without. The sheet that a call names is checked even if the style itself is a full record,
    // as the box case shows.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { newText({.style = 9}); }, "newText - Style ID 9 gave rise to non-table style nil"},
        {[] { newAlignedText({.style = "9"}); },
         R"(newAlignedText - Style ID "9" gave rise to non-table style nil)"},
        {[] { getCellStyle({}); }, "getCellStyle - Trying to apply a style with ID nil"},
        {[] { newText({.styleSheet = "Gone"}); },
         R"(getStyleSheet - module path "Gone" returned nil instead of a table)"},
        {[] { newBox({.style = BoxStyle{}, .styleSheet = "KWStyleConfig"}); },
         R"(getStyleSheet - style sheet loaded from module "KWStyleConfig" has no field "box")"},
        {[] { configureDefaultStyleSheet("Gone"); },
         R"(configureDefaultStyleSheet - module path "Gone" returned nil instead of a table)"},
        {[] { configureDefaultStyleSheet({}); },
         "configureDefaultStyleSheet - expected a table or a path, got nil instead"},
        {[this] { newImage(atlas.image("gone")); }, "newImage - cant find image gone"},
        {[] { newImage({.name = "gone.png", .width = 1, .height = 1}); },
         "newImage - cant find image gone.png"},
        {[this] { newButton({.style = atlas.button("up", "gone")}); },
         "Cant find button image frame\ngone"},
        {[this] { newHolder({.style = HolderStyle{atlas.image("gone")}}); },
         "newHolder - Cant find holder background\n"
         "ERROR : KWStyle : newImage - cant find image gone"},
    };
    for (const auto& [call, message] : cases) {
        EXPECT_EQ(failureOf(call), concat("ERROR : KWStyle : ", message));
    }
    // The failed attempts to configure a default have left the earlier one in force.
    EXPECT_EQ(sizeOf({}), 10);

    // Without a size the failure is of another kind: the details are printed and an Error is
    // thrown.
    EXPECT_THROW(newImage({.name = "bare.png"}), Error);
    EXPECT_EQ(host.timesPrinted(R"(newImage - could not create image "bare.png")"), 1);
    EXPECT_THAT(failureOf([] { newHeader(); }), StartsWith("ERROR : KWStyle : "));
}

TEST_F(KWStyleTest, TheCallsShadowWinsAndAMissingOneOnlyWarns) {
    defineSheet("KWStyleConfig", 10);
    const auto styled = newText({.label = "a", .style = 2});
    EXPECT_EQ(styled->main().fillColor(), kRed);
    EXPECT_EQ(styled->shadow()->fillColor(), kBlue);

    // The call's shadow style and offset both replace those of style 2, which would give size 12
    // at (1, 1).
    const auto own = newText({.style = 2, .shadowStyle = "1", .shadowOffset = {3, 4}});
    EXPECT_EQ(own->shadow()->fontSize(), 11);
    EXPECT_EQ(own->shadow()->position(), (Vec2{3, 4}));
    // Aligned text takes no shadow from its style, unlike the updatable text below.
    EXPECT_EQ(newAlignedText({.style = 2})->shadow(), nullptr);
    EXPECT_EQ(newUpdatableText({.style = 2, .value = 7})->shadow()->text(), "7");

    // The bad ID costs the shadow but not the text, and style 2's own shadow does not step in.
    EXPECT_EQ(newText({.style = 2, .shadowStyle = 9})->shadow(), nullptr);
    EXPECT_EQ(host.timesPrinted("WARNING : KWStyle : newText (shadow) - Style Id 9 gave rise to "
                                "non-table style nil"),
              1);
}

TEST_F(KWStyleTest, ATextKeepsItsAnchorPointAsItChanges) {
    const auto text = newText({.label = "a",
                               .style = TextStyle{},
                               .x = 50,
                               .y = 60,
                               .anchorX = 0,
                               .referencePoint = ReferencePoint::BottomRight});
    text->setText("much longer");
    EXPECT_GT(text->width(), 30);
    // The reference point wins over anchorX = 0: the right and bottom edges hold, so longer text
    // grows to the left.
    EXPECT_DOUBLE_EQ(text->contentBounds().xMax, 50);
    EXPECT_DOUBLE_EQ(text->contentBounds().yMax, 60);
}

TEST_F(KWStyleTest, LineSpacedTextDropsEmptyLinesAndHidesSpareOnes) {
    const auto text = newLineSpacedText({.label = "a\r\n\nb", .style = TextStyle{}, .y = 7});
    // A live reference: the line added further down shows up in it.
    const auto& lines = text->lines();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[1]->text(), "b");
    // Lines lie 20 apart, counted from the group's own origin, so its y of 7 plays no part.
    EXPECT_EQ(lines[1]->y, 20);

    text->setText("c");
    // The spare line is emptied as well as hidden, so the two texts joined are just "c".
    EXPECT_EQ(lines[0]->text() + lines[1]->text(), "c");
    EXPECT_FALSE(lines[1]->isVisible);
    // Writing past the last line makes a third, another 20 down.
    text->setLineText(9, "d");
    EXPECT_EQ(lines.at(2)->y, 40);
}

TEST_F(KWStyleTest, MakesImagesFromFramesAndFiles) {
    ImageSpec spec = atlas.image("tile");
    // An atlas image ignores these and keeps its frame's 30 by 10, which the quarter turn makes 10
    // by 30.
    spec.width = spec.height = 500;
    spec.color = kRed;
    spec.rotation = 90;
    const auto frame = newImage(spec);
    EXPECT_THAT(frame->contentBounds(), isBox(-5, -15, 5, 15));
    EXPECT_EQ(dynamic_cast<Image&>(*frame).fillColor(), kRed);

    writeResourcePicture("bg.png", 4, 4);
    // A file has no frame to give its size, so the call's size stretches the 4 by 4 picture.
    EXPECT_EQ(newImage({.name = "bg.png", .width = 568, .height = 384})->width(), 568);
    EXPECT_EQ(getImageSize(atlas.image("trimmed")), (Size{40, 30}));
    // One side is not enough: without a height the size is unknown.
    EXPECT_EQ(getImageSize({.name = "bg.png", .width = 5}), std::nullopt);
}

TEST_F(KWStyleTest, AStateImageTellsAFlagFromItsName) {
    const auto image = newStateImage({.imageSheet = atlas.imageSheet,
                                      .sheetInfo = atlas.sheetInfo,
                                      .states = {{true, "up"}, {false, "down"}, {"true", "tile"}},
                                      .initialState = false});
    EXPECT_EQ(frameOf(*image), "down");
    image->setImageState(true);
    EXPECT_EQ(frameOf(*image), "up");
    image->setImageState("true");
    EXPECT_EQ(frameOf(*image), "tile");
}

TEST_F(KWStyleTest, ABackgroundTakesTheFirstFormThatItsStyleHas) {
    BackgroundStyle style = {.color = kRed, .height = 10};
    // The style's height alone does not size a coloured rectangle; the call below gives both
    // sides, and its height wins over the 10.
    EXPECT_EQ(newBackground({.style = style}), nullptr);
    EXPECT_THAT(newBackground({.style = style, .width = 320, .height = 480})->contentBounds(),
                isBox(-160, -240, 160, 240));
    style.image = atlas.image("small");
    // An image with no width asked for is stretched across the screen, unless constrainScale keeps
    // it at its own 10.
    EXPECT_DOUBLE_EQ(newBackground({.style = style})->contentWidth(), screenWidth());
    style.tiling.constrainScale = true;
    EXPECT_EQ(newBackground({.style = style})->contentWidth(), 10);
    style.tiled = true;
    // Four tiles of 10 are needed to cover 35, and constrainScale forbids squeezing them.
    EXPECT_EQ(newBackground({.style = style, .width = 35})->contentWidth(), 40);

    const auto gradient = newGradient();
    EXPECT_EQ(gradient->height(), screenHeight());
    // By default a gradient fades to full transparency.
    EXPECT_EQ(gradient->fillGradient()->to, (Color{0, 0, 0, 0}));
}

TEST_F(KWStyleTest, TilesCoverALengthOrACount) {
    struct Case {
        double width, height;
        Tiling tiling;
        std::size_t tiles;
        Size size;
    };
    // A length is divided by the tile and rounded up: 100 / 30 needs 4 tiles, squeezed to fit 100
    // or, with constrainScale, left at 4 x 30 = 120. A count sets the number directly: 3 tiles
    // with gaps of 5 make 3 x 30 + 2 x 5 = 100. Without constrainScale a counted row is still
    // scaled to the length asked for, which is 0 in these cases.
    const Case cases[] = {
        {100, 0, {}, 4, {100, 10}},
        {100, 0, {.constrainScale = true}, 4, {120, 10}},
        {0, 0, {.tileOffsetX = 5, .horizontalTiles = 3}, 3, {0, 10}},
        {0, 0, {.tileOffsetX = 5, .horizontalTiles = 3, .constrainScale = true}, 3, {100, 10}},
        {0, 25, {}, 3, {30, 25}},
        {50, 0, {.verticalTiles = 2}, 4, {50, 0}},
        {50, 0, {.verticalTiles = 2, .constrainScale = true}, 4, {60, 20}},
        {0, 0, {}, 0, {0, 0}},
    };
    for (const auto& [width, height, tiling, tiles, size] : cases) {
        const auto image = newTiledImage({atlas.image("tile"), width, height, tiling});
        EXPECT_EQ(image->images.size(), tiles);
        EXPECT_THAT(image->contentBounds(),
                    isBox(-size.width / 2, -size.height / 2, size.width / 2, size.height / 2));
    }
    // An offset of -30 cancels the tile's width, so a row would not advance and could not cover
    // its length.
    EXPECT_EQ(failureOf([&] {
                  newTiledImage({atlas.image("tile"), 100, 0, {.tileOffsetX = -30}});
              }),
              "ERROR: Style : addNewHorizontalLine - tileOffsetX + tile width is negative");
    // Height alone asks for a vertical line, whose error carries the image's own error behind it.
    EXPECT_THAT(failureOf([&] {
                    newTiledImage({atlas.image("gone"), 0, 10});
                }),
                StartsWith("ERROR : Style : addNewVerticalLine - invalid tile image\nERROR"));
}

TEST_F(KWStyleTest, TilesMirrorTintAndPlayTogether) {
    // Exactly two columns and two rows fit, so no tile is scaled and the flips come out as plain 1
    // and -1.
    const auto block = newTiledImage(
        {atlas.image("tile"), 60, 20, {.mirrorHorizontally = true, .mirrorVertically = true}});
    block->setFillColor(kRed);
    std::vector<Vec2> flips;
    for (const auto& tile : block->images) {
        // In the transform, a is the horizontal scale and d the vertical one.
        flips.push_back({tile->contentTransform().a, tile->contentTransform().d});
        EXPECT_EQ(dynamic_cast<Image&>(*tile).fillColor(), kRed);
    }
    // Tiles come row by row; the second column is mirrored across and the second row up and down.
    EXPECT_THAT(flips, ElementsAre(Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}));

    const auto sprites =
        newTiledSprite({.imageSheet = newImageSheet(atlas.imageSheet, atlas.sheetInfo).imageSheet,
                        .sequenceData = {{"still", {frameNumber("small")}},
                                         {"blink", {frameNumber("up"), frameNumber("down")}, 200}},
                        .sequenceName = "blink",
                        .width = 160});
    sprites->play();
    host.advance(150);
    // The tile size comes from the sequence that is named, not the first: 160 / 80 gives 2, where
    // "still" would need 16.
    ASSERT_EQ(sprites->images.size(), 2U);
    // Two frames share 200 ms, so 150 ms falls in the second one.
    EXPECT_EQ(frameOf(*sprites->images[1]), "down");
}

TEST_F(KWStyleTest, BorderPiecesLieFlushWithTheirSides) {
    ImageSpec turned = atlas.image("tile");
    turned.rotation = -90;
    // Used for two opposite corners, where an inset counts just if the piece touches that side: it
    // shifts the bottom right piece to end at 98 and 77 but leaves the top left one at 0.
    const BorderPiece corner = {.image = atlas.image("trimmed"), .insetRight = 2, .insetBottom = 3};
    const BorderStyle style = {
        .topBorder = {{.image = atlas.image("tile"), .tiled = true, .insetLeft = 20}},
        .bottomBorder =
            {{.image = atlas.image("tile"), .scaled = true, .insetRight = 10, .width = 50}},
        .leftBorder = {{.image = turned, .scaled = true, .insetTop = 5, .insetBottom = 15}},
        .rightBorder = {{.image = atlas.image("small"), .xScale = -2}},
        .topLeftCorner = corner,
        .bottomRightCorner = corner};
    // Centred on (50, 40), the border covers 0 to 100 and 0 to 80, so the boxes below can be read
    // as distances from its top left.
    const auto border = newBorder({.style = style, .x = 50, .y = 40, .width = 100, .height = 80});
    std::vector<Bounds> pieces;
    for (const auto& piece : border->children()) {
        pieces.push_back(piece->contentBounds());
    }
    // After the whole area come top, bottom, left, right and the corners. The bottom piece is 50
    // wide and ends 10 short of the right edge, thus 40 to 90. The left one spans 80 less its
    // insets, 5 to 65. The right one has no length, so it sits in the middle, 20 wide whatever the
    // sign of its scale.
    EXPECT_THAT(pieces,
                ElementsAre(isBox(0, 0, 100, 80), isBox(20, 0, 100, 10), isBox(40, 70, 90, 80),
                            isBox(0, 5, 10, 65), isBox(80, 35, 100, 45), isBox(0, 0, 40, 30),
                            isBox(58, 47, 98, 77)));
}

TEST_F(KWStyleTest, ABoxInsetsItsBackgroundAndFramesTheWhole) {
    const BoxStyle style = {
        .color = kRed, .inset = {.left = 10, .top = 20, .right = 30}, .border = BorderStyle{}};
    const auto box = newBox({.style = style, .width = 200, .height = 100});
    EXPECT_EQ(box->position(), (Vec2{centerX(), centerY()}));
    // Unequal insets move the centre by half their difference: (10 - 30) / 2 = -10 across and (20
    // - 0) / 2 = 10 down. The size left over is 160 by 80, while the border ignores the insets.
    EXPECT_EQ(box->background->position(), (Vec2{-10, 10}));
    EXPECT_THAT(box->background->boundsInParent(), isBox(-90, -30, 70, 50));
    EXPECT_THAT(box->border->boundsInParent(), isBox(-100, -50, 100, 50));
}

TEST_F(KWStyleTest, ButtonStylesBecomeOptions) {
    const auto options =
        getButtonParamsForStyle(atlas.button("trimmed", "down", {.fontSize = 30, .width = 999}));
    EXPECT_EQ(options.overFrame, frameNumber("down"));
    // The frame's width beats the style's 999.
    EXPECT_EQ(options.width, 40);
    EXPECT_EQ(options.fontSize, 30);

    const PerState<std::string> small = {"small", "tall"};
    const auto slices = atlas.button(
        "", "",
        {.width = 60,
         .height = 40,
         .nineSliceImages = {{small, small, small, small, small, small, small, small, small}}});
    // Slices can stretch, so here the call's width of 100 replaces the style's 60; the height of
    // 40 still comes from the style.
    EXPECT_THAT(newButton({.style = slices, .x = 50, .width = 100})->contentBounds(),
                isBox(0, -20, 100, 20));
}

TEST_F(KWStyleTest, TheCallShapesAButtonsLabelButTheStyleShapesAStates) {
    const ButtonParams params = {
        .style = atlas.button("up", "down", {.labelWidth = 20, .labelAlign = TextAlign::Left}),
        .labelWidth = 30};
    const auto plain = newButton(params)->label();
    const auto state = newStateButton({.states = {params}})->currentStateButton()->label();
    // The plain label takes the call's 30 and sits in the middle of the 80 unit frame. The state's
    // label takes the style's 20 and its left alignment.
    EXPECT_EQ(plain->width(), 30);
    EXPECT_EQ(plain->x, 40);
    EXPECT_EQ(state->width(), 20);
    EXPECT_EQ(state->x, 20);
}

TEST_F(KWStyleTest, HeadersHoldersAndPageMarkers) {
    defineSheet("KWStyleConfig", 10);
    const auto header = newHeader(
        {.label = "Hi",
         .style = HeaderStyle{.image = atlas.image("up"), .tiled = true, .width = 50, .xOffset = 8},
         .x = 100,
         .y = 20,
         .width = 200});
    // The call's width of 200 wins over the style's 50.
    EXPECT_THAT(header->contentBounds(), isBox(0, 0, 200, 40));
    // The style's xOffset moves the label but not the background.
    EXPECT_DOUBLE_EQ(header->label().contentBounds().center().x, 108);

    const auto holder = newHolder(
        {.style = HolderStyle{.image = atlas.image("up"), .xOffset = -30, .anchorX = 0}, .x = 40});
    holder->setValue("12345");
    // With anchorX = 0 the label starts at 40 - 30 = 10 and grows to the right.
    EXPECT_DOUBLE_EQ(holder->label().contentBounds().xMin, 10);

    const auto pages = newPageMarker(
        {.style = PageMarkerStyle{atlas.image("small"), atlas.image("tall")}, .pageNumber = 5});
    // The third of five markers is the middle one. 0 and 6 are outside the pages and leave it
    // current.
    for (const int index : {3, 0, 6}) {
        pages->setIndex(index);
        EXPECT_EQ(pages->currentMarker().contentBounds().center(),
                  (Vec2{centerX(), screenBottom()}));
    }
}

TEST_F(KWStyleTest, ATableViewMergesItsCallWithItsStyle) {
    const TableViewStyle style = {.orientation = ListOrientation::Horizontal,
                                  .xOffset = 20,
                                  .leftBorder = 50,
                                  .rightBorder = 200,
                                  .maskX = 7};
    const auto list =
        show(newTableView({.style = style,
                           .x = 400,
                           .y = 100,
                           .numItems = 9,
                           .itemCallback = [&](int, int) { return newImage(atlas.image("up")); },
                           .disableFocus = true,
                           .leftBorder = 10}));
    // Free scrolling holds the row against the call's border, not at the focus centre.
    EXPECT_THAT(list->getItems().at(1)->contentBounds(), isBox(130, 80, 210, 120));
    // What the call leaves out, such as the mask, comes from the style.
    EXPECT_EQ(list->maskX, 7);
    // With no items and no callback the result is null, not an error.
    EXPECT_EQ(newTableView({.style = TableViewStyle{}}), nullptr);
}

}  // namespace
}  // namespace kw::test
