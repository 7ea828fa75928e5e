/*
 * Drives the buttons, labels, paragraphs and full-screen pictures made by KWUI with simulated
 * touches and checks what ends up in the scene. The fixture centres a button on (100, 100) and
 * gives it two 40 by 40 rectangles as its resting and pressed pictures, so the look can be read
 * from their visibility alone. Callbacks append to one log that the whole test shares, and a test
 * compares that log at once, emptying it first where it goes on to a second stage.
 */
#include "kwlibrary/ui/KWUI.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;

class KWUITest : public LibraryTest {
protected:
    /// A button that covers (80, 80) to (120, 120).
    Ref<ImageButton> addButton(ImageButtonParams params) {
        // The fixture keeps both pictures because looksPressed() reads them. A second call
        // overwrites them, so looksPressed() then speaks of the newest button only.
        params.defaultSrc = rest = make<Rect>({.width = 40, .height = 40});
        params.overSrc = over = make<Rect>({.width = 40, .height = 40});
        params.x = params.y = 100;
        return stage().root().insert(KWUI::newButton(params));
    }
    auto note(std::string what) {
        // The comma lets the callback log first and then return true.
        return [this, what](const TouchEvent&) { return log.push_back(what), true; };
    }
    // Exactly one picture must show: with both visible or both hidden this is false.
    bool looksPressed() const { return over->isVisible && !rest->isVisible; }

    Ref<Node> rest, over;
    std::vector<std::string> log;
};

TEST_F(KWUITest, AButtonIsReleasedOnlyByATouchThatEndsOnIt) {
    const auto button = addButton({.onPress = note("press"), .onRelease = note("release")});
    host.touchDown({100, 100});
    EXPECT_TRUE(looksPressed());
    // The right edge is at 120, so 121 is the first whole step outside; the look drops back while
    // the finger is still down.
    host.touchMove({121, 100});
    EXPECT_FALSE(looksPressed());
    host.touchUp({121, 100});
    host.touchDown({100, 100});
    host.touchCancel({100, 100});
    // A touch that begins outside gives neither a press nor a release, so the two presses come
    // from the two touchDown() calls.
    host.drag({0, 100}, {100, 100});
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("press", "press"));

    // The corner (120, 120) itself still counts as on the button.
    host.drag({100, 100}, {120, 120});
    host.touchDown({100, 100});
    // Deactivated in mid-touch, the button reports no release, ignores the tap that follows and
    // still returns to its resting picture.
    button->isActive = false;
    host.touchUp({100, 100});
    host.tap({100, 100});
    EXPECT_THAT(log, ElementsAre("press", "release", "press"));
    EXPECT_FALSE(looksPressed());
}

TEST_F(KWUITest, OnEventReplacesTheOtherCallbacksAndSelectionSwapsThePictures) {
    const auto record = [&](const ImageButtonEvent& event) {
        const bool isPress = event.phase == ImageButtonPhase::Press;
        log.push_back(concat(*event.id, isPress ? " down " : " up ", event.x, ",", event.y));
        return true;
    };
    const auto button = addButton(
        {.overAlpha = 0.5, .text = "a", .onPress = note("press"), .onEvent = record, .id = "b"});
    // Selection swaps the roles of the pictures: the touched button shows the resting one and the
    // released button the pressed one, with overAlpha on its text. Event positions count from the
    // button's corner at (80, 80), so (85, 90) arrives as 5,10.
    button->setSelected(true);
    host.touchDown({85, 90});
    EXPECT_FALSE(looksPressed());
    host.touchUp({86, 90});
    EXPECT_TRUE(looksPressed());
    EXPECT_EQ(button->text()->alpha, 0.5);
    EXPECT_THAT(log, ElementsAre("b down 5,10", "b up 6,10"));
}

TEST_F(KWUITest, AnEmbossedLabelIsRebuiltWithCopiesThatSuitItsColour) {
    const auto light = addButton({.offsetX = 3, .emboss = true});
    EXPECT_EQ(light->numChildren(), 2);
    light->setText("one");
    light->setText("two");
    // Two pictures plus highlight, shadow and text make five; leftovers from "one" would make it
    // eight.
    EXPECT_EQ(light->numChildren(), 5);
    EXPECT_EQ(light->text()->fontSize() * light->text()->xScale, 20);
    // The offsetX of 3 plus 1.5 gives 4.5.
    EXPECT_EQ(light->highlight()->position(), (Vec2{4.5, 1.5}));
    EXPECT_EQ(light->shadow()->fillColor(), Color::bytes(0, 0, 0, 128));

    const auto dark = addButton({.text = "x", .textColor = Color::gray(0), .emboss = true});
    EXPECT_EQ(dark->highlight()->fillColor(), Color::bytes(255, 255, 255, 140));
    EXPECT_EQ(dark->shadow()->fillColor(), Color::bytes(0, 0, 0, 20));
    EXPECT_THROW(KWUI::newButton({.defaultSrc = "a.png"}), Error);
}

TEST_F(KWUITest, ABitmapLabelComesFromThePackageWithTheFontsSpacing) {
    struct Glyphs : BitmapText {
        void setText(const std::string& value) override { text = value; }
        void setTextScale(double value) override { scale = value; }
        std::string text;
        double scale = 1, charSpacing = 0;
    };
    struct Package : BitmapFontPackage {
        Package() { fonts["pixel"] = {.spacing = {1}, .spacing2x = {2}}; }
        Ref<BitmapText> createText(const GlyphonParams&, GlyphSpacing spacing) override {
            const auto glyphs = make<Glyphs>();
            glyphs->charSpacing = *spacing.charSpacing;
            return glyphs;
        }
    };
    modules().define<Package>();

    const auto button =
        addButton({.text = "a", .font = "pixel", .isBitmapFont = true, .fontScale = 3});
    button->setText("b");
    const auto& glyphs = dynamic_cast<Glyphs&>(*button->getBitmapText());
    // A spacing of 2 shows that spacing2x was taken, which goes with the xScale of 0.5.
    EXPECT_EQ(std::tie(glyphs.text, glyphs.scale, glyphs.charSpacing, glyphs.xScale),
              std::tuple("b", 3, 2, 0.5));
    EXPECT_EQ(button->numChildren(), 3);
}

TEST_F(KWUITest, ALabelKeepsItsAlignmentAndItsShadowThroughANewText) {
    const auto label = KWUI::newLabel({.bounds = PlainLabelParams::Box{10, 50, 200, 20},
                                       .text = "a",
                                       .align = TextAlign::Right,
                                       .shadow = true});
    label->setText("a longer text");
    // The shadow is the first child and so lies beneath the text.
    const Bounds shadow = label->childAt(1)->contentBounds();
    const Bounds text = label->childAt(2)->contentBounds();
    // The box starts at 10 and is 200 wide, so right-aligned text must end at 210 whatever its
    // length.
    EXPECT_EQ(text.xMax, 210);
    EXPECT_EQ(shadow.center(), (Vec2{text.center().x, 51}));
    EXPECT_EQ(KWUI::newLabel({})->numChildren(), 0);
}

TEST_F(KWUITest, AParagraphBreaksByCountingBytes) {
    // With a limit of 5, "aa bb" just fits and its trailing space is not held against it. A first
    // word that is too long leaves an empty line before it.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"aa bb cc", {"aa bb ", "cc "}},
        {"lengthy a", {"", "lengthy ", "a "}},
        {" a  b ", {"a  b "}},
        {"a \n b", {"a ", "b "}},
    };
    for (const auto& [text, expected] : cases) {
        const auto paragraph = KWUI::newParagraph(text, 5, 10);
        std::vector<std::string> lines;
        for (const auto& line : paragraph->children()) {
            lines.push_back(dynamic_cast<Text&>(*line).text());
            // The line has already been pushed, so the first one is expected at 10, not 0.
            EXPECT_EQ(line->y, 10.0 * lines.size());
        }
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(KWUITest, AFullScreenPictureGetsItsSuffixBeforeTheExtensionOnly) {
    const auto image = KWUI::newImageAllRect(stage().root(), "assets/ContentHome/bg.png", 100, 50);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->contentBounds(), (Bounds{190, 135, 290, 185}));

    // Dots in the folder and in the base name must survive: only the last one starts the
    // extension.
    for (const auto& [profile, file] : {std::pair(androidPhone(), "v1.2/bg.a_960x540.png"),
                                        std::pair(iPad(), "v1.2/bg.a_1024x768.png")}) {
        host.profile = profile;
        relaunch();
        EXPECT_FALSE(KWUI::newImageAllRect(stage().root(), "v1.2/bg.a.png", 100, 50));
        EXPECT_EQ(host.timesPrinted(file), 1);
    }
}

}  // namespace
}  // namespace kw::test
