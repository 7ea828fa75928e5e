/*
 * Checks how markup becomes readable text and how that text is broken into lines. A page holds
 * paragraphs of runs, which text joins for comparing and layOutPage cuts into pieces with boxes.
 */
#include "platform/native/WebPage.h"
#include "platform/native/WebPageLayout.h"
#include "support/platform/EngineTest.h"

namespace kw::test {
namespace {

using WebPageTest = EngineTest;

TEST_F(WebPageTest, KeepsWhatCanBeRead) {
    // Among the rules held here: scripts, titles and comments vanish whole, character references
    // are decoded once only, those for a surrogate or zero give nothing, and a link around an
    // image without alt text shows its address.
    const std::pair<const char*, const char*> cases[] = {
        {"<!DOCTYPE html><H1>Games</H1>\n <p>Two  <b>new</b>\nones.<br/>Enjoy",
         "Games\nTwo new ones.\nEnjoy"},
        {"<title>T</title><style>p>a{}</style><script>if(a<b)x('</p>')</SCRIPT>a<!-- <p> -->b",
         "ab"},
        {"<ul><li>a<li>b</ul><table><tr><td>c<td>d", "• a\n• b\nc d"},
        {"&lt;&#233;&#x20AC;&amp;amp; R&D; &#xD800;&#0;1 < 2", "<é€&amp; R&D; 1 < 2"},
        {"<a title='a>b' href=x><img alt=\"Play\"></a> <a href='/ad'><img src=y></a>", "Play /ad"},
        {"bad\xff\xc3 bytes<a href=\"never closed", "bad bytesnever%20closed"},
        {"<", "<"},
        {"<p =", ""},
    };
    for (const auto& [html, text] : cases) {
        EXPECT_EQ(WebPage::fromHtml(html).text(), text) << html;
    }
    EXPECT_EQ(WebPage::fromPlainText("<b>a</b>\r\n\r\nb").text(), "<b>a</b>\nb");
}

TEST_F(WebPageTest, OnlyLinksThatLeadSomewhereAreLinks) {
    // Space before an address is cut, and a line break does not hide the script scheme. The last
    // two links become plain text and join in one run.
    const auto page = WebPage::fromHtml(
        "<a href=' /a?b=1&amp;c=2'>go</a><a href='Java\nScript:x()'>run</a><a href='#top'>up</a>");
    const auto& runs = page.paragraphs.at(0).runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].link, "/a?b=1&c=2");
    EXPECT_EQ(runs[1].text, "runup");
    EXPECT_EQ(runs[1].link, "");
}

TEST_F(WebPageTest, AHugePageIsCutShort) {
    const auto text = WebPage::fromHtml(std::string(1'000'000, 'x')).text();
    // The slack of 10 bytes has room for the ellipsis, which takes 3 in UTF-8.
    EXPECT_LT(text.size(), WebPage::kMaxTextBytes + 10);
    EXPECT_TRUE(text.ends_with("…"));
}

TEST_F(WebPageTest, LinesFitTheWidthAndLoseNothing) {
    const auto page =
        WebPage::fromHtml("<h1>A heading that wraps</h1>Plain <b>bold words</b> then " +
                          std::string(50, 'w') + " <a href=x>and a long link</a>.");
    std::string laidOut;
    Bounds previous;
    for (const PagePiece& piece : layOutPage(page, 100)) {
        EXPECT_LE(piece.box.xMax, 100) << piece.text;
        // Holds the reading order: a piece starts to the right of the one before it, or below it.
        EXPECT_TRUE(piece.box.xMin >= previous.xMax || piece.box.yMin >= previous.yMax)
            << piece.text;
        previous = piece.box;
        laidOut += piece.text;
    }
    std::string written = page.text();
    for (std::string* text : {&laidOut, &written}) {
        // Breaking lines may drop spaces, so neither side keeps them.
        std::erase_if(*text, [](char c) { return c == ' ' || c == '\n'; });
    }
    EXPECT_EQ(laidOut, written);
}

}  // namespace
}  // namespace kw::test
