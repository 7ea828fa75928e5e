#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw {

/// A stretch of text in one style.
struct TextRun {
    std::string text;
    std::string link;  ///< As the page wrote it; empty for plain text.
    bool isBold = false;
};

struct WebParagraph {
    std::vector<TextRun> runs;
    bool isHeading = false;
    /// A line break, not a new block, parts it from the paragraph above.
    bool followsLineBreak = false;
};

/// What can be read and followed in a page: valid UTF-8, with single spaces between words.
struct WebPage {
    /// A page is laid out in one go, so what comes after this much text is left out.
    static constexpr std::size_t kMaxTextBytes = 50'000;

    /// Takes any text at all. Scripts and styles are dropped; a picture becomes its description,
    /// and a link with nothing to read becomes its address.
    static WebPage fromHtml(std::string_view html);
    static WebPage fromPlainText(std::string_view text);

    /// A line for each paragraph.
    std::string text() const;

    std::vector<WebParagraph> paragraphs;
};

}  // namespace kw
