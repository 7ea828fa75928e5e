/*
 * Checks text wrapping, editable fields and bitmap fonts by what ends up on the stage: lines with
 * their heights, bounds and pixel colours. Fields are driven by taps, typed text and keys, as a
 * user would do it. The bitmap font is built by the test itself from a small picture and a
 * descriptor, so each glyph's place and colour can be worked out by hand.
 */
#include "kwlibrary/kits/controls/AutoWrappedText.h"
#include "kwlibrary/kits/controls/KWBitmapText.h"
#include "kwlibrary/kits/controls/KWGraphicsUtils.h"
#include "kwlibrary/kits/controls/KWTextField.h"
#include "platform/scene/Stage.h"
#include "support/kwlibrary/LibraryTest.h"
#include "support/platform/Pictures.h"
#include "support/platform/Resources.h"
#include "support/platform/Screenshot.h"

namespace kw {
namespace {

using test::looksLike;
using ::testing::ElementsAre;
using TextControlsTest = test::LibraryTest;

std::vector<std::pair<std::string, double>> linesOf(const Group& label) {
    std::vector<std::pair<std::string, double>> lines;
    for (const auto& child : label.children()) {
        // Children that are not texts are skipped, so a label may hold other nodes without
        // disturbing the comparison.
        if (const auto* line = dynamic_cast<const Text*>(child.get())) {
            lines.emplace_back(line->text(), line->y);
        }
    }
    return lines;
}

TEST_F(TextControlsTest, WrapsAfterHyphensKeepsAMinusSignAndSpacesLinesEvenly) {
    const double width = Text({.text = "known f", .fontSize = 10}).width();
    EXPECT_THAT(
        linesOf(*autoWrappedText("well-known fact", {.size = 10, .width = width})),
        ElementsAre(std::pair("well-", -13), std::pair("known ", 0), std::pair("fact", 13)));
    // A hyphen at the start of a number is no place to break, so the text stays on one line.
    EXPECT_THAT(linesOf(*autoWrappedText("-5")), ElementsAre(std::pair("-5", 0)));
}

TEST_F(TextControlsTest, AFieldIsEditedUpToItsLengthInWholeCharacters) {
    std::string reported;
    const auto field = KWTextField::create(
        {.x = 100, .y = 100, .callback = [&](auto& text) { reported = text; }, .maxLength = 5});

    host.tap({100, 100});
    host.type("abcd");
    // The length is counted in UTF-8 bytes: "abcd" takes 4 and "é" takes 2, which makes 6 against
    // a limit of 5. The character is refused whole instead of being cut in half, and the reported
    // text stays "abcd".
    host.type("é");
    EXPECT_EQ(reported, "abcd");
    // One byte is still free, so "e" is taken and "f" is dropped. The label stays hidden while the
    // native box is open, otherwise the text would appear twice.
    host.type("ef");
    EXPECT_FALSE(field->textArea()->isVisible);

    host.pressKey("enter");
    EXPECT_FALSE(field->isEditing() || field->nativeTextField());
    EXPECT_THAT(linesOf(*field->textArea()), ElementsAre(std::pair("abcde", 0)));

    host.tap({100, 100});
    EXPECT_TRUE(field->isEditing());
    // A tap elsewhere ends the editing just as the enter key does.
    host.tap({400, 300});
    EXPECT_FALSE(field->isEditing());
}

TEST_F(TextControlsTest, BitmapGlyphsAreDrawnScaledKernedAndTinted) {
    test::useOwnResources(host);
    relaunch();
    // "A" is a white square and "B" a green one.
    test::writePicture("page.png", {20, 10}, [](int x, int) {
        return x < 10 ? test::kWhitePixel : Rgba{0, 255, 0, 255};
    });
    test::replaceResource(host, "page.png", files().read("page.png", Directory::Temporary).bytes);
    // The glyphs lie side by side in the picture, A from x 0 and B from x 10. The kerning entry
    // adds 5 units between A and B, in that order only.
    test::replaceResource(host, "blocks.fnt",
                          "info face=\"Blocks\" size=10\n"
                          "common lineHeight=10 base=10 scaleW=20 scaleH=10 pages=1\n"
                          "page id=0 file=\"page.png\"\n"
                          "char id=65 x=0 y=0 width=10 height=10 xadvance=10 page=0\n"
                          "char id=66 x=10 y=0 width=10 height=10 xadvance=10 page=0\n"
                          "kerning first=65 second=66 amount=5\n");

    // Has to come before the text is created, because the text below is added in the ordinary way
    // and still has to be drawn with the bitmap font.
    KWBitmapText::shared().overwriteDisplayNewText();
    const auto group = stage().root().add<Group>();
    const auto text =
        group->add<Text>({.text = "AB", .x = 100, .y = 100, .font = "blocks", .fontSize = 40});
    // Called on the root although the text sits one group deeper, so the colour has to travel down
    // through nested groups.
    KWGraphicsUtils::setGroupFillColor(stage().root(), {1, 1, 0});

    // Size 40 on a font of size 10 scales by 4: two glyphs of 40 plus a kerning of 20 make 100,
    // centred on x 100. A covers 50 to 90 and B covers 110 to 150, which leaves black at x 100.
    // Tinting multiplies, so white turns yellow while green stays green.
    EXPECT_EQ(text->contentBounds(), (Bounds{50, 80, 150, 120}));
    const auto screenshot = test::takeScreenshot();
    EXPECT_THAT(screenshot.colorAt({70, 100}), looksLike({1, 1, 0}));
    EXPECT_THAT(screenshot.colorAt({100, 100}), looksLike({0, 0, 0}));
    EXPECT_THAT(screenshot.colorAt({130, 100}), looksLike({0, 1, 0}));

    // An unknown font still yields a text that can be measured, not null.
    EXPECT_GT(KWBitmapText::shared().newText({.text = "plain", .font = "missing"})->width(), 0);
}

TEST_F(TextControlsTest, AFieldsBoxOpensOverItsLabelAndGoesWithItsGroup) {
    const auto group = stage().root().add<Group>();
    group->setPosition(100, 50);
    const auto field = KWTextField::create({.x = 10, .y = 10, .group = group});
    host.tap({110, 60});
    const Weak<TextBox> box = field->nativeTextField();
    ASSERT_TRUE(box);
    // The box is placed in stage coordinates, so the group's offset is added: 100 + 10 and 50 +
    // 10.
    EXPECT_EQ(box->position(), (Vec2{110, 60}));
    // The test still holds both group and field, so the box must go because the group left the
    // stage, not because its last owner was released.
    group->removeSelf();
    EXPECT_FALSE(box);
}

}  // namespace
}  // namespace kw
