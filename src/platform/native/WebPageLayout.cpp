/*
 * Turns paragraphs of styled runs into boxes of text, each lying on one line. The pen of a
 * Typesetter carries the position from run to run and from paragraph to paragraph, so paragraphs
 * must be added in page order. A run is cut where its line is full, and finish() moves the pieces
 * out, so it comes last.
 */
#include "platform/native/WebPageLayout.h"

#include <algorithm>

#include "platform/base/Ascii.h"
#include "platform/native/TextRuler.h"
#include "platform/scene/Text.h"

namespace kw {

namespace {

constexpr double kBodySize = 13;
constexpr double kHeadingSize = 18;
/// In font sizes.
constexpr double kLinePitch = 1.4;
constexpr double kParagraphGap = 7;

class Typesetter {
public:
    explicit Typesetter(double width) : width_(width) {}

    void add(const WebParagraph& paragraph) {
        if (!pieces_.empty() && !paragraph.followsLineBreak) pen_.y += kParagraphGap;
        fontSize_ = paragraph.isHeading ? kHeadingSize : kBodySize;
        for (const TextRun& run : paragraph.runs) {
            add(run, run.isBold || paragraph.isHeading ? kSystemFontBold : kSystemFont);
        }
        // Uses the font size set above, so a paragraph without runs still takes a line: 13 * 1.4 =
        // 18.2 for body text.
        breakLine();
    }

    std::vector<PagePiece> finish() { return std::move(pieces_); }

private:
    void add(const TextRun& run, const char* font) {
        const TextRuler ruler(font, fontSize_);
        for (std::string_view rest = run.text; !rest.empty();) {
            const auto taken = rest.substr(0, lengthForThisLine(rest, ruler));
            if (const auto words = ascii::trim(taken); !words.empty()) {
                const Bounds box = {pen_.x, pen_.y, pen_.x + ruler.widthOf(words),
                                    pen_.y + fontSize_ * kLinePitch};
                pieces_.push_back({std::string(words), run.link, font, fontSize_, box});
            }
            // The pen moves by the untrimmed width, so a space at the end of this run still parts
            // it from the next one.
            pen_.x += ruler.widthOf(taken);
            rest.remove_prefix(taken.size());
            if (!rest.empty()) breakLine();
        }
    }

    /// Whole words with the space after them; or part of a word that no line could hold.
    std::size_t lengthForThisLine(std::string_view text, const TextRuler& ruler) const {
        std::size_t length = 0;
        while (length < text.size()) {
            const auto wordEnd = std::min(text.find(' ', length), text.size());
            if (!ruler.fits(text.substr(0, wordEnd), width_ - pen_.x)) break;
            length = std::min(wordEnd + 1, text.size());
        }
        // Zero means that the caller should break the line and try again at the left edge. At the
        // left edge a break would gain nothing, so the word itself is cut.
        return length > 0 || pen_.x > 0 ? length : ruler.lengthThatFits(text, width_);
    }

    void breakLine() { pen_ = {0, pen_.y + fontSize_ * kLinePitch}; }

    double width_;
    double fontSize_ = kBodySize;
    Vec2 pen_;
    std::vector<PagePiece> pieces_;
};

}  // namespace

std::vector<PagePiece> layOutPage(const WebPage& page, double width) {
    Typesetter typesetter(width);
    for (const WebParagraph& paragraph : page.paragraphs) {
        typesetter.add(paragraph);
    }
    return typesetter.finish();
}

}  // namespace kw
