/*
 * Measures texts with real fonts: where lines break, how wide and high a text gets, and which
 * typeface supplies each glyph. Most expected widths are measured with the same fonts rather than
 * written down, so the tests compare texts with each other.
 */
#include "platform/render/Font.h"
#include "platform/scene/Text.h"
#include "support/platform/EngineTest.h"

namespace kw::test {
namespace {

using TextTest = EngineTest;

double widthOf(const std::string& text, const char* font = "lvnm") {
    return Text({.text = text, .font = font, .fontSize = 20}).width();
}

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
    // Exactly as wide as "one two", so one more visible letter has to wrap, while blanks at the
    // end do not.
    const double room = widthOf("one two");
    const struct {
        const char* text;
        // "\r\n" is one break and the empty line counts, which makes 3. A hyphen allows a break as
        // a blank does, and a word wider than the room is broken inside.
        int lines;
    } cases[] = {{"", 1},         {"one two", 1},       {"one two   ", 1},     {"one two one", 2},
                 {"a\r\n\nb", 3}, {"ii-oneone one", 3}, {"one oneone one", 3}, {"oneoneoneone", 2}};
    for (const auto& [words, lines] : cases) {
        const Text text({.text = words, .width = room, .font = "lvnm", .fontSize = 20});
        EXPECT_EQ(text.lineCount(), lines) << words;
        EXPECT_EQ(text.width(), room);
    }
    // Even with no room each line takes one letter, and letters of two bytes stay whole.
    EXPECT_EQ(Text({.text = "äöü", .width = 1}).lineCount(), 3);
    // The height cuts off the third line.
    EXPECT_EQ(Text({.text = "a\nb\nc", .width = 50, .height = 40}).lineCount(), 2);
}

TEST_F(TextTest, MeasuresFollowTheTextTheFontAndItsKerning) {
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 0.2);
    EXPECT_GT(widthOf("Moves", "lvnmbd"), widthOf("Moves"));
    EXPECT_GT(widthOf("Moves", "Helvetica-Bold"), widthOf("Moves", "HelveticaNeue-Light"));
    // An unknown name falls back to the system font.
    EXPECT_EQ(widthOf("Moves", "no such font"), widthOf("Moves", kSystemFont));

    Text text({.text = "1", .font = "lvnm", .fontSize = 20});
    const double lineHeight = text.height();
    text.setText("100\n1");
    EXPECT_EQ(text.width(), widthOf("100"));
    text.setFontSize(40);
    // Two lines at twice the size make four times the height.
    EXPECT_DOUBLE_EQ(text.height(), 4 * lineHeight);
}

TEST_F(TextTest, TheLongestCountersFitBesideTheUndoButton) {
    constexpr double kGaps = 5 + 20 + 5;
    // 445 - 250 leaves 195 units, of which the gaps take 30.
    constexpr double kRoom = (480 - 35) - (240 + 10);
    EXPECT_LT(widthOf("Goal:") + widthOf("96") + widthOf("Moves:") + widthOf("100") + kGaps, kRoom);
}

TEST_F(TextTest, WhatTheFontLacksComesFromTheFallBack) {
    // The last byte is not valid UTF-8, yet gets a glyph of its own, the fifth.
    const auto glyphs = fonts().shape("aЖ★b\xff", Typeface::Round);
    ASSERT_EQ(glyphs.size(), 5u);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // Index 0 is a font's glyph for what it lacks.
        EXPECT_NE(glyphs[i].glyph.index, 0);
        EXPECT_EQ(glyphs[i].glyph.typeface, i % 3 == 0 ? Typeface::Round : Typeface::Fallback);
    }
}

}  // namespace
}  // namespace kw::test
