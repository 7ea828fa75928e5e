/*
 * Turns HTML or plain text into paragraphs of runs, each run with one link and one weight. The
 * reading functions share a view of the input and cut from its front what they have used, so each
 * step leaves less to read. In between, PageWriter gathers the text, tidies its spaces and closes
 * a paragraph where a tag or a line asks for it. Reading stops once the writer is full, and finish
 * must come last, as it closes what is still open and hands the page over.
 */
#include "platform/native/WebPage.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <utility>

#include "platform/base/Ascii.h"
#include "platform/base/Format.h"
#include "platform/base/Utf8.h"

namespace kw {

namespace {

constexpr auto kNowhere = std::string_view::npos;
// Counts the "&" and the ";" too, which leaves 8 characters for the name.
constexpr std::size_t kLongestEntity = 10;
constexpr std::size_t kLongestLink = 4096;

// Names between spaces.
constexpr std::string_view kUnreadTags = " script style title template svg ";
constexpr std::string_view kHeadingTags = " h1 h2 h3 h4 h5 h6 ";
constexpr std::string_view kBlockTags =
    " p div ul ol dl dt dd table tr hr pre form blockquote center section article header footer"
    " nav main aside figure ";

constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"amp", "&"},   {"lt", "<"},    {"gt", ">"},    {"quot", "\""},  {"apos", "'"},  {"nbsp", " "},
    {"copy", "©"},  {"reg", "®"},   {"trade", "™"}, {"euro", "€"},   {"pound", "£"}, {"ndash", "–"},
    {"mdash", "—"}, {"lsquo", "‘"}, {"rsquo", "’"}, {"ldquo", "“"},  {"rdquo", "”"}, {"laquo", "«"},
    {"raquo", "»"}, {"bull", "•"},  {"times", "×"}, {"hellip", "…"}, {"middot", "·"}};

bool isAmong(std::string_view names, const std::string& name) {
    // The added spaces make whole names match, so "h" is not found in "h1".
    return names.find(concat(" ", name, " ")) != kNowhere;
}

/// Cuts off and gives the characters at the front of `text` before the first of `stops`.
std::string_view takeUntil(std::string_view& text, std::string_view stops) {
    // Without any stop the position is npos, and the whole text is taken.
    const auto taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

void skipPast(std::string_view& text, std::string_view mark) {
    const auto position = text.find(mark);
    // If the mark is missing, all the rest goes, as after a comment that is never closed.
    text.remove_prefix(position == kNowhere ? text.size() : position + mark.size());
}

void skipAny(std::string_view& text, std::string_view characters) {
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

/// The character called "amp", "#38" or "#x26".
std::optional<std::string> entityNamed(std::string_view name) {
    for (const auto& [known, character] : kEntities) {
        if (name == known) return std::string(character);
    }
    if (!name.starts_with('#')) return std::nullopt;
    const bool isHexadecimal = ascii::toLower(name).starts_with("#x");
    const auto digits = name.substr(isHexadecimal ? 2 : 1);
    unsigned code = 0;
    const char* end = digits.data() + digits.size();
    // All the digits must be read: "#3a" stops at the "a" and names nothing.
    if (std::from_chars(digits.data(), end, code, isHexadecimal ? 16 : 10).ptr != end)
        return std::nullopt;
    return utf8::encode(code);
}

std::string decodeEntities(std::string_view text) {
    std::string decoded(takeUntil(text, "&"));
    while (!text.empty()) {
        const auto end = text.substr(0, kLongestEntity).find(';');
        const auto character =
            end == kNowhere ? std::nullopt : entityNamed(text.substr(1, end - 1));
        // An unknown name leaves its "&" as text, and only that one character is used up. What has
        // been decoded is not read again, so "&amp;lt;" gives "&lt;" and not "<".
        decoded += character.value_or("&");
        text.remove_prefix(character ? end + 1 : 1);
        decoded += takeUntil(text, "&");
    }
    return decoded;
}

struct Tag {
    std::string name;
    bool isEnd = false;
    std::map<std::string, std::string> attributes;
};

std::string_view takeAttributeValue(std::string_view& html) {
    skipAny(html, " \t\r\n");
    // An attribute without "=" has an empty value.
    if (!html.starts_with('=')) return {};
    skipAny(html, "= \t\r\n");
    if (!html.starts_with('"') && !html.starts_with('\'')) return takeUntil(html, " \t\r\n>");
    const auto quote = html.substr(0, 1);
    html.remove_prefix(1);
    const auto value = takeUntil(html, quote);
    skipPast(html, quote);
    return value;
}

/// `html` starts with the tag's "<".
Tag takeTag(std::string_view& html) {
    Tag tag{.isEnd = html.starts_with("</")};
    html.remove_prefix(tag.isEnd ? 2 : 1);
    tag.name = ascii::toLower(takeUntil(html, " \t\r\n/>"));
    for (skipAny(html, " \t\r\n/"); !html.empty() && html.front() != '>';
         skipAny(html, " \t\r\n/")) {
        // A stray "=" gives an empty name here, but takeAttributeValue then uses it up, so each
        // round moves forward.
        const std::string name = ascii::toLower(takeUntil(html, " \t\r\n/>="));
        // If an attribute is repeated, emplace keeps the first.
        tag.attributes.emplace(name, decodeEntities(takeAttributeValue(html)));
    }
    skipPast(html, ">");
    return tag;
}

/// Skips to the end tag, reading nothing on the way as markup.
void skipContent(std::string_view& html, const std::string& tagName) {
    while (!html.empty()) {
        skipPast(html, "</");
        // An end tag of another name, such as one inside a script's string, is passed over.
        if (ascii::toLower(html.substr(0, tagName.size())) == tagName) return skipPast(html, ">");
    }
}

/// Empty for a link that leads to a script or stays on the page.
std::string targetOf(std::string_view href) {
    std::string target;
    for (const char c : ascii::trim(href)) {
        // Control characters are dropped before the scheme is tested, so a line break within
        // "javascript:" does not hide it.
        if (!ascii::isControl(c)) target += c == ' ' ? "%20" : std::string(1, c);
    }
    const bool leadsNowhere = target.starts_with('#') || target.size() > kLongestLink ||
                              ascii::toLower(target).starts_with("javascript:");
    return leadsNowhere ? "" : target;
}

/// Collects text into paragraphs and runs.
class PageWriter {
public:
    bool isFull() const { return written_ >= WebPage::kMaxTextBytes; }

    void write(std::string_view text) {
        // An owed space can push written_ past the limit, so the full case is tested before the
        // unsigned subtraction. A character cut in half at the limit is dropped as invalid.
        const std::string valid = utf8::withoutInvalidBytes(
            text.substr(0, isFull() ? 0 : WebPage::kMaxTextBytes - written_));
        for (const char c : valid) {
            if (ascii::isSpace(c)) {
                // A space is only noted, and written once more text follows. This joins several
                // into one and leaves none at either end of a paragraph.
                owesSpace_ = !paragraph_.runs.empty();
            } else if (!ascii::isControl(c)) {
                append(c);
            }
        }
    }

    void breakLine() {
        // A second break in a row finds the paragraph empty and starts it anew without the mark,
        // so one break continues the block and two separate it.
        if (paragraph_.runs.empty()) return endBlock(paragraph_.isHeading);
        endBlock(paragraph_.isHeading);
        paragraph_.followsLineBreak = true;
    }

    void apply(const Tag& tag) {
        const auto attribute = [&](const char* name) {
            return tag.attributes.contains(name) ? tag.attributes.at(name) : "";
        };
        // An end tag has no href, so it sets an empty link and thereby closes the open one.
        if (tag.name == "a") return setLink(targetOf(attribute("href")));
        if (tag.name == "img") return write(concat(" ", attribute("alt"), " "));
        if (tag.name == "td" || tag.name == "th") return write(" ");
        if (tag.name == "br") return breakLine();
        if (tag.name == "b" || tag.name == "strong") isBold_ = !tag.isEnd;
        if (isAmong(kHeadingTags, tag.name)) endBlock(!tag.isEnd);
        // Start and end tags both close the paragraph, so text after a block does not join it.
        if (isAmong(kBlockTags, tag.name) || tag.name == "li") endBlock(false);
        if (tag.name == "li" && !tag.isEnd) write("• ");
    }

    WebPage finish() {
        // Comes before endBlock, since a link without text may still add its target to the last
        // paragraph.
        setLink({});
        endBlock(false);
        if (isFull()) page_.paragraphs.push_back({.runs = {{.text = "…"}}});
        return std::move(page_);
    }

private:
    void append(char c) {
        auto& runs = paragraph_.runs;
        // The space goes to the earlier run, so that a link or bold text does not begin with it. A
        // space is owed only when there is such a run.
        if (std::exchange(owesSpace_, false)) {
            runs.back().text += ' ';
            ++written_;
        }
        if (runs.empty() || runs.back().link != link_ || runs.back().isBold != isBold_) {
            runs.push_back({.link = link_, .isBold = isBold_});
        }
        runs.back().text += c;
        ++written_;
    }

    void setLink(std::string link) {
        // If nothing was written since the link began, its target becomes its text, as for a
        // picture without a description. Spaces alone do not count, and without a link this writes
        // nothing.
        if (written_ == writtenBeforeLink_) write(link_);
        link_ = std::move(link);
        writtenBeforeLink_ = written_;
    }

    void endBlock(bool isNextHeading) {
        // Empty paragraphs are not kept, so nested blocks leave no gaps.
        if (!paragraph_.runs.empty()) page_.paragraphs.push_back(std::move(paragraph_));
        paragraph_ = {.isHeading = isNextHeading};
        owesSpace_ = false;
    }

    WebPage page_;
    WebParagraph paragraph_;
    std::string link_;
    bool isBold_ = false;
    bool owesSpace_ = false;
    std::size_t written_ = 0;
    std::size_t writtenBeforeLink_ = 0;
};

/// `html` starts with a "<", which may begin a comment, a declaration, a tag or nothing at all.
void readMarkup(std::string_view& html, PageWriter& writer) {
    const char second = html.size() > 1 ? html[1] : ' ';
    // Must come before the test for "!", or else a ">" inside a comment would end it.
    if (html.starts_with("<!--")) return skipPast(html, "-->");
    if (second == '!' || second == '?') return skipPast(html, ">");
    // In "a < b" the sign is plain text. Removing it keeps the loop in fromHtml moving.
    if (second != '/' && !ascii::isLetter(second)) {
        html.remove_prefix(1);
        return writer.write("<");
    }
    const Tag tag = takeTag(html);
    if (!tag.isEnd && isAmong(kUnreadTags, tag.name)) return skipContent(html, tag.name);
    writer.apply(tag);
}

}  // namespace

WebPage WebPage::fromHtml(std::string_view html) {
    PageWriter writer;
    while (!html.empty() && !writer.isFull()) {
        writer.write(decodeEntities(takeUntil(html, "<")));
        if (!html.empty()) readMarkup(html, writer);
    }
    return writer.finish();
}

WebPage WebPage::fromPlainText(std::string_view text) {
    PageWriter writer;
    while (!text.empty() && !writer.isFull()) {
        writer.write(takeUntil(text, "\n"));
        // From the lines "a", "b", an empty one and "c", this makes "b" follow "a" after a line
        // break, while "c" starts a paragraph of its own.
        writer.breakLine();
        skipPast(text, "\n");
    }
    return writer.finish();
}

std::string WebPage::text() const {
    std::string text;
    for (const WebParagraph& paragraph : paragraphs) {
        // Paragraphs are parted by one line feed, whether or not they follow a line break.
        if (!text.empty()) text += '\n';
        for (const TextRun& run : paragraph.runs) {
            text += run.text;
        }
    }
    return text;
}

}  // namespace kw
