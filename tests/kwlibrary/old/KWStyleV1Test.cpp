/*
 * Exercises the earlier style engine, which builds texts, images, buttons, boxes, bars and views
 * from a style sheet and the parameters of a call. The fixture gives that engine a sheet of its
 * own; tests then name a style by id or pass one inline, and measure the result through bounds,
 * colours on a screenshot or the message of a failure. Several tests pin down what is ignored,
 * such as a tile's rotation or an alignment beside a shadow. Widgets that need touches, frames or
 * pixels are put on the stage with show first.
 */
#include "kwlibrary/old/style/KWStyleV1.h"
#include "support/kwlibrary/StyleTest.h"
#include "support/platform/Screenshot.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr Color kRed = {1, 0, 0};
constexpr Color kBlue = {0, 0, 1};

class KWStyleV1Test : public StyleTest {
protected:
    /// Every id that a test uses is in the old engine's default sheet alone.
    KWStyleV1Test() {
        StyleSheet sheet;
        sheet.text = {{1, {.size = 20, .color = kRed}}, {"dark", {.color = kBlue}}};
        sheet.gradient = {{1, {.initialColor = kRed}}};
        sheet.background = {{1, {.color = kBlue}}};
        sheet.border = {{1, {.topBorder = BorderPiece{.image = turnedTile(), .scaled = true}}}};
        sheet.buttons = {{1, atlas.button("up", "down", {.overColor = kRed})}};
        // These kinds are present but empty, so a missing id fails differently from a missing
        // kind. The cell kind is left out on purpose: the first test needs a kind that the sheet
        // lacks.
        sheet.box.emplace();
        sheet.header.emplace();
        sheet.holder.emplace();
        sheet.levelBar.emplace();
        sheet.pageMarker.emplace();
        sheet.scrollView.emplace();
        sheet.tableView.emplace();
        v1.configureDefaultStyleSheet(make<const StyleSheet>(sheet));
    }

    ImageSpec turnedTile() const {
        // The quarter turn is there to be ignored; the tests of tiled images and box borders would
        // measure other bounds if it were applied.
        ImageSpec tile = atlas.image("tile");
        tile.rotation = 90;
        return tile;
    }

    // The folder in the name does not matter; the last part alone finds the engine. As a member
    // initialiser it runs before the constructor's body, which already uses it.
    old::KWStyleV1& v1 = *require<old::KWStyleV1>("any.folder.KWStyle-v1");
};

TEST_F(KWStyleV1Test, ItKeepsADefaultSheetOfItsOwnAndNeedsTheKindInIt) {
    EXPECT_NE(require<KWStyle::Engine>("kwlibrary.KWStyle"), nullptr);
    // The sheet handed to the earlier engine must not appear as the default of the current one.
    EXPECT_EQ(KWStyle::defaultStyleSheet(), nullptr);
    EXPECT_THAT(failureOf([&] { v1.getCellStyle(CellStyle{}); }),
                EndsWith("has the value nil in the field \"cell\", expected a table instead"));
    EXPECT_EQ(failureOf([&] { v1.newMultilineText({.style = "none"}); }),
              "ERROR : KWStyle : newMultilineText - Style ID \"none\" gave rise to non-table "
              "style nil");

    relaunch();
    // The fixture's reference belongs to the previous run, so the engine is fetched again.
    auto& fresh = old::KWStyleV1::shared();
    EXPECT_THAT(failureOf([&] { fresh.newText(); }), HasSubstr("no default style sheet"));
    // The default sheet is looked for again after a failure, so defining it now is early enough
    // for the next call.
    modules().defineValue(StyleSheet::kDefaultModulePath, [] {
        return StyleSheet{.text = std::map<Value, TextStyle>{{1, {.size = 33}}}};
    });
    EXPECT_EQ(fresh.newText()->main().fontSize(), 33);
}

TEST_F(KWStyleV1Test, OnlyAPlainTextIsAlignedAndAMissingShadowIsLeftOut) {
    old::TextParams params = {.label = "Hi",
                              .x = 50,
                              .referencePoint = ReferencePoint::CenterRight,
                              .align = TextAlign::Right,
                              .shadowStyle = "dark",
                              .shadowOffset = {4, 4}};
    const auto shadowed = v1.newText(params);
    // With a shadow the requested right alignment is dropped and the text stays left-aligned.
    EXPECT_EQ(shadowed->main().align(), TextAlign::Left);
    EXPECT_EQ(shadowed->main().fillColor(), kRed);
    EXPECT_EQ(shadowed->shadow()->fillColor(), kBlue);
    // The reference point applies to text and shadow as one group, so the right edge of both
    // together lies at 50.
    EXPECT_NEAR(shadowed->contentBounds().xMax, 50, 1e-6);
    // An aligned text never gets a shadow, though the same parameters ask for one.
    EXPECT_EQ(v1.newAlignedText(params)->shadow(), nullptr);

    // An unknown shadow style is no failure: a message is printed, the shadow is left out, and the
    // text is then plain enough to be aligned.
    params.shadowStyle = 9;
    const auto plain = v1.newText(params);
    EXPECT_EQ(plain->shadow(), nullptr);
    EXPECT_EQ(plain->main().align(), TextAlign::Right);
    EXPECT_EQ(host.timesPrinted("newText (shadow) - Style Id 9 gave rise to non-table"), 1);
    EXPECT_EQ(v1.newUpdatableText({.value = 7, .stringFormat = "%02d"})->text(), "07");
}

TEST_F(KWStyleV1Test, FourTilesOfThirtyAreSqueezedIntoAHundredUnturnedAndUnmirrored) {
    const auto line = show(v1.newTiledImage(
        {.image = turnedTile(), .width = 100, .tiling = {.mirrorHorizontally = true}}));
    line->setPosition(100, 100);
    // Three tiles of 30 fall short of 100, so four are used and each shrinks to 25. The strip is
    // centred on 100 and runs from 50 to 150, which puts the fourth tile at 125 to 150.
    ASSERT_EQ(line->images.size(), 4U);
    EXPECT_EQ(line->images[1]->xScale, 1);
    EXPECT_THAT(line->images[3]->contentBounds(), isBox(125, 95, 150, 105));

    // Order matters: colouring the whole line reaches every tile, so the last one gets its own
    // colour afterwards.
    line->setFillColor(kRed);
    line->images[3]->setFillColor(kBlue);
    const Screenshot shot = takeScreenshot();
    // The points lie 2 either side of the ends at 50 and 150 and of the joint at 125, so a gap or
    // an overlap there would show.
    const std::pair<double, Color> expected[] = {{48, {0, 0, 0}}, {52, kRed},   {123, kRed},
                                                 {127, kBlue},    {148, kBlue}, {152, {0, 0, 0}}};
    for (const auto& [x, color] : expected) {
        EXPECT_THAT(shot.colorAt({x, 100}), looksLike(color)) << x;
    }
}

TEST_F(KWStyleV1Test, RectanglesStartAtTheOriginAndAnEmptySpecMakesNothing) {
    EXPECT_THAT(v1.newGradient({.width = 40, .height = 20})->contentBounds(), isBox(0, 0, 40, 20));
    EXPECT_THAT(v1.newBackground({.width = 8, .height = 6})->contentBounds(), isBox(0, 0, 8, 6));
    // A missing size or image sheet gives null, which callers have to expect; a frame that the
    // atlas does not have is a failure instead.
    EXPECT_EQ(v1.newBackground(), nullptr);
    EXPECT_EQ(v1.newImage({.name = "alone.png"}), nullptr);
    EXPECT_THAT(failureOf([&] { v1.newImage(atlas.image("lost")); }),
                EndsWith("cant find image lost"));
}

TEST_F(KWStyleV1Test, AButtonIsTintedWhilePressedAndOnlyAPlainOneHearsAReleaseOutside) {
    std::vector<std::string> calls;
    const old::ButtonParams params = {.onRelease = [&] { calls.emplace_back("inside"); },
                                      .onReleaseOutside = [&] { calls.emplace_back("outside"); }};
    const Vec2 center = {centerX(), centerY()};
    const auto button = show(v1.newButton(params));
    host.touchDown(center);
    EXPECT_THAT(takeScreenshot().colorAt(center), looksLike(kRed));
    host.touchUp({5, 5});
    // The tint has to go on a release outside as well, or the button would look pressed for good.
    EXPECT_THAT(takeScreenshot().colorAt(center), looksLike({1, 1, 1}));
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("outside"));

    show(v1.newStateButton({.states = {params}, .x = center.x, .y = center.y}));
    // The state button lies over the first one, so it gets this touch. It stays silent when the
    // finger leaves it, and the tap that follows is the only call.
    host.drag(center, {5, 5});
    host.tap(center);
    EXPECT_THAT(calls, ElementsAre("inside"));
}

TEST_F(KWStyleV1Test, AButtonWithoutAnAtlasHasItsOwnSizeAndPlacesItsLabelByItsReferencePoint) {
    const ButtonStyle style = {.xOffset = -40,
                               .width = 100,
                               .height = 30,
                               .labelReferencePoint = ReferencePoint::CenterLeft};
    const auto button = v1.newButton({.style = style, .label = "Go", .x = 0, .y = 0});
    EXPECT_THAT(button->contentBounds(), isBox(-50, -15, 50, 15));
    // The offset places the label's left edge, not its middle, at -40.
    EXPECT_NEAR(button->label()->contentBounds().xMin, -40, 1e-6);
}

TEST_F(KWStyleV1Test, AHeaderIsCentredAsAWholeAndAHolderByItsBackground) {
    const auto header = v1.newHeader(
        {.label = "Title",
         .style = HeaderStyle{.image = atlas.image("up"), .text = "dark", .xOffset = 60},
         .x = 0});
    // The label sticks out to the right, so centring the whole pushes the picture itself to the
    // left of 0.
    EXPECT_NEAR(header->contentBounds().center().x, 0, 1e-6);
    EXPECT_EQ(header->label().main().fillColor(), kBlue);
    EXPECT_THAT(failureOf([&] { v1.newHeader(); }),
                StartsWith("ERROR : KWStyle : newHeader - Cant find header background image\n"));

    const HolderStyle style = {
        .image = atlas.image("up"), .xOffset = 30, .referencePoint = ReferencePoint::CenterRight};
    const auto holder = v1.newHolder({.style = style, .x = 0, .y = 0});
    // The text is replaced after layout: the background keeps its 80 by 40 around the origin, and
    // the label keeps its right edge at 30 and grows to the left.
    holder->setValue("far wider than the background");
    EXPECT_THAT(holder->background().contentBounds(), isBox(-40, -20, 40, 20));
    EXPECT_NEAR(holder->label().contentBounds().xMax, 30, 1e-6);
}

TEST_F(KWStyleV1Test, ABoxFramesItsInsetBackgroundAndCannotDoWithoutOne) {
    const BoxStyle style = {.background = 1, .inset = {.top = 30, .bottom = 10}, .border = 1};
    const auto box = v1.newBox({style, 0, 0, 200, 100});
    // A box 100 high runs from -50 to 50; the insets of 30 and 10 bring the background to -20 and
    // 40. The border ignores them and keeps to the outer edge.
    EXPECT_THAT(box->background->contentBounds(), isBox(-100, -20, 100, 40));
    const auto edge = box->border->childAt(2);
    EXPECT_THAT(edge->contentBounds(), isBox(-100, -50, 100, -40));
    // The node's own width is checked too, since a turned tile would have the right bounds with
    // its width and height exchanged.
    EXPECT_EQ(edge->width(), 200);
    EXPECT_THAT(failureOf([&] { v1.newBox({.style = BoxStyle{.border = 1}}); }),
                HasSubstr("needs a background"));
}

TEST_F(KWStyleV1Test, ALevelUpFromFortyPercentTakes720MillisecondsAndThenServesTheQueue) {
    writeResourcePicture("mask.png", 80, 40);
    const LevelBarStyle style = {{}, atlas.image("up"), atlas.image("down"), "mask.png"};
    const auto bar = show(v1.newLevelBar({.style = style, .initialPercent = 40, .maxX = 200}));
    EXPECT_TRUE(bar->isBusy());
    // The initial percentage is applied a frame later, not at once: 40 percent of 200 is 80, and
    // the bar is busy until then.
    EXPECT_EQ(bar->fill().x, 0);
    host.advanceFrames(1);
    EXPECT_FALSE(bar->isBusy());
    EXPECT_EQ(bar->fill().x, 80);

    bar->levelUp(2);
    // The bar is still levelling up, so this waits in the queue instead of interrupting it.
    bar->setPercentComplete(10);
    // The two checks straddle the 720 milliseconds: at 710 the old level still shows, at 755 the
    // new one does. The queued 10 percent then puts the fill at 20.
    host.advance(710);
    EXPECT_EQ(bar->levelTextLabel().text(), "LEVEL 01");
    host.advance(45);
    EXPECT_EQ(bar->levelTextLabel().text(), "LEVEL 02");
    host.advance(200);
    EXPECT_EQ(bar->fill().x, 20);
    EXPECT_FALSE(bar->isBusy());
}

TEST_F(KWStyleV1Test, ViewsTakeTheirMaskAndBackgroundFromTheStyleAndTheRestFromTheCall) {
    const auto view = v1.newScrollView({.style = ScrollViewStyle{.id = "style"},
                                        .options = {.id = "call", .hideBackground = true}});
    EXPECT_EQ(view->id(), "call");
    // The call's wish to hide the background loses to the style, although its id won.
    EXPECT_TRUE(view->childAt(1)->isVisible);

    old::TableViewParams params = {
        .style = TableViewStyle{.orientation = ListOrientation::Horizontal, .maskX = 100},
        .numItems = 30,
        .itemCallback = [&](int, int) { return v1.newImage(atlas.image("up")); },
        .options = {.disableLazy = true, .xOffset = 50}};
    const auto list = show(v1.newTableView(params));
    EXPECT_EQ(list->maskX, 100);
    // Without lazy loading all 30 items exist at once, even those far outside the mask of 100.
    ASSERT_EQ(list->getItems().size(), 30U);
    EXPECT_EQ(list->getItems()[1]->x - list->getItems()[0]->x, 80);
    // A style with neither orientation nor mask yields no list at all, even though the call
    // supplies items.
    params.style = TableViewStyle{};
    EXPECT_EQ(v1.newTableView(params), nullptr);
}

}  // namespace
}  // namespace kw::test
