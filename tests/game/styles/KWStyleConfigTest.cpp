/*
 * Builds the game's user interface styles from its own stylesheet and pictures, to catch a style
 * that names something absent. One test walks the style tables and makes an element from each
 * entry; the other compares button and picture sizes with fixed numbers. The style configuration
 * is defined in the constructor of the fixture, before a test asks for the default sheet.
 */
#include "game/GeneralStylesheet.h"
#include "game/KWStyleConfig.h"
#include "kwlibrary/ui/StyleSheet.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

using namespace game;

class KWStyleConfigTest : public LibraryTest {
protected:
    KWStyleConfigTest() { define(defineStyleConfig); }
};

TEST_F(KWStyleConfigTest, EveryStyleCanBeBuiltFromTheGamesOwnPictures) {
    const StyleSheet& sheet = *KWStyle::defaultStyleSheet();
    // Takes the ids from the table itself, so a style added later is built without a change here.
    // The keys must be integers, as value() throws otherwise.
    const auto buildAll = [](const auto& table, const auto& build) {
        for (const auto& entry : table.value()) {
            EXPECT_NE(build(entry.first.integer().value()), nullptr);
        }
    };
    buildAll(sheet.text, [](int id) { return KWStyle::newText({.style = id}); });
    buildAll(sheet.background, [](int id) { return KWStyle::newBackground({.style = id}); });
    buildAll(sheet.border, [](int id) { return KWStyle::newBorder({.style = id}); });
    buildAll(sheet.box, [](int id) { return KWStyle::newBox({.style = id}); });
    buildAll(sheet.buttons, [](int id) { return KWStyle::newButton({.style = id}); });
    buildAll(sheet.header, [](int id) { return KWStyle::newHeader({.style = id}); });
    buildAll(sheet.holder, [](int id) { return KWStyle::newHolder({.style = id}); });
    buildAll(sheet.levelBar, [](int id) { return KWStyle::newLevelBar({.style = id}); });
    // A page marker is also given a number of pages, here 2.
    buildAll(sheet.pageMarker,
             [](int id) { return KWStyle::newPageMarker({.style = id, .pageNumber = 2}); });
    // A cell is checked through its background picture, and at() throws for a cell style that has
    // none.
    buildAll(sheet.cell, [](int id) {
        return KWStyle::newImage(KWStyle::getCellStyle(id)->images.at("background"));
    });
    buildAll(sheet.scrollView, [](int id) { return KWStyle::newScrollView({.style = id}); });
    buildAll(sheet.parallax, [](int id) { return KWStyle::newParallax({.style = id}); });
    EXPECT_EQ(sheet.text->size(), 33U);
    // A builder may return an element and still complain, so the printed output has to be free of
    // warnings as well.
    EXPECT_EQ(host.timesPrinted("WARNING"), 0);
}

TEST_F(KWStyleConfigTest, ButtonsTakeTheSizeOfTheirFramesWithTheLabelInTheMiddle) {
    // An empty style reference takes the default button, 86 by 31, and a plain number such as 2
    // picks a style by its id.
    const std::pair<StyleRef<ButtonStyle>, Size> cases[] = {
        {{}, {86, 31}},
        {2, {118, 31}},
        {GeneralStylesheet::Back, {27, 40}},
        {GeneralStylesheet::Tutorial, {25, 36}},
        {GeneralStylesheet::Retry, {41, 38}},
        {GeneralStylesheet::CloseBox, {30, 30}},
    };
    for (const auto& [style, size] : cases) {
        const auto button = KWStyle::newButton({.style = style});
        EXPECT_EQ((Size{button->width(), button->height()}), size);
        // The centre of the label is expected at the origin, whatever the size of the frame.
        EXPECT_EQ(button->label()->contentBounds().center(), Vec2{});
    }
    EXPECT_EQ(KWStyle::getImageSize(GeneralStylesheet::Slider()), (Size{524, 18}));
    EXPECT_EQ(KWStyle::getImageSize(GeneralStylesheet::Header()), (Size{473, 36}));
}

}  // namespace
}  // namespace kw::test
