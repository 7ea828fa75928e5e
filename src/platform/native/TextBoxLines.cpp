/*
 * Lays out a text box's text as byte ranges and draws the rows in view with the caret among them.
 * Each change comes in through show, which stores the text, breaks it into lines_, scrolls
 * firstRow_ to the caret and makes the labels anew. The questions about places read what show left
 * behind, so show must have run before placeAt or placeBelowCaret. Multiline boxes scroll by rows,
 * whereas a field has a single line that slides sideways.
 */
#include "platform/native/TextBoxLines.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Utf8.h"
#include "platform/native/Palette.h"
#include "platform/scene/Shapes.h"

namespace kw {

namespace {

constexpr double kSidePadding = 5;
constexpr double kCaretWidth = 1.2;
constexpr double kBlinkMilliseconds = 530;

}  // namespace

// Only whole rows count: a height of 60 with lines of 18 shows 3. A box lower than one line still
// shows one.
TextBoxLines::TextBoxLines(const TextBoxDef& box)
    : box_(box),
      ruler_(box.font, box.fontSize),
      innerWidth_(box.width - 2 * kSidePadding),
      rowsInView_(box.isMultiline ? std::max(1, static_cast<int>(box.height / ruler_.lineHeight()))
                                  : 1),
      rows_(add<Group>()),
      caret_(add<Rect>({.width = kCaretWidth,
                        .height = box.fontSize,
                        .fill = box.hasBackground ? palette::kAccent : box.textColor})) {}

void TextBoxLines::show(const std::string& text, std::size_t caret) {
    box_.text = text;
    lines_ = box_.isMultiline ? wrappedLines() : std::vector{lineAround(caret)};
    const int rowCount = static_cast<int>(lines_.size());
    // Finds the last line that starts at or before the caret. The first line never starts after
    // it, so the loop ends in range.
    int caretRow = rowCount - 1;
    while (lines_[caretRow].start > caret) {
        --caretRow;
    }
    // First the view moves up if the text has become too short to fill it, then just far enough to
    // hold the caret. With 4 rows in view from row 0, a caret in row 5 gives clamp(0, 2, 5) = 2,
    // which shows rows 2 to 5.
    firstRow_ = std::min(firstRow_, std::max(0, rowCount - rowsInView_));
    firstRow_ = std::clamp(firstRow_, caretRow - rowsInView_ + 1, caretRow);

    rows_->removeChildren();
    for (int row = firstRow_; row < std::min(rowCount, firstRow_ + rowsInView_); ++row) {
        const auto label = rows_->add<Text>({.text = std::string(textOf(lines_[row])),
                                             .x = leftOf(lines_[row]),
                                             .y = middleOfRow(row),
                                             .font = box_.font,
                                             .fontSize = box_.fontSize,
                                             .color = box_.textColor});
        // The x given above is the left edge of the text, not its middle.
        label->anchorX = 0;
    }
    const Line line = lines_[caretRow];
    caret_->setPosition(leftOf(line) + ruler_.widthOf(textOf({line.start, caret})),
                        middleOfRow(caretRow));
    restartBlinking();
}

void TextBoxLines::setCaretVisible(bool isVisible) {
    hasCaret_ = isVisible;
    restartBlinking();
}

std::size_t TextBoxLines::placeAt(Vec2 point) const {
    const double row = std::round((point.y - middleOfRow(0)) / ruler_.lineHeight());
    // Clamped before the cast, so a point far outside still gives a valid row. Rows out of view
    // count too, which lets the up and down keys scroll.
    const Line line = lines_[static_cast<int>(std::clamp(row, 0.0, lines_.size() - 1.0))];
    const double wanted = point.x - leftOf(line);
    const auto distanceTo = [&](std::size_t place) {
        return std::abs(ruler_.widthOf(textOf({line.start, place})) - wanted);
    };
    std::size_t place = line.start;
    // Walks on while the next place is no farther away. With places at 0, 10 and 18 and a wanted
    // 14, the distances are 14, 4 and 4, so the tie goes to the later one.
    while (place < line.end && distanceTo(utf8::next(box_.text, place)) <= distanceTo(place)) {
        place = utf8::next(box_.text, place);
    }
    return place;
}

std::size_t TextBoxLines::placeBelowCaret(int rows) const {
    return placeAt(caret_->position() + Vec2{0, rows * ruler_.lineHeight()});
}

std::vector<TextBoxLines::Line> TextBoxLines::wrappedLines() const {
    const std::string_view text = box_.text;
    std::vector<Line> lines;
    // The test includes the end of the text, so that an empty text has one line, and a text that
    // ends in a line feed has an empty last one.
    for (std::size_t start = 0; start <= text.size();) {
        const auto rest = text.substr(start, text.find('\n', start) - start);
        std::size_t length = ruler_.lengthThatFits(rest, innerWidth_);
        // The search starts at the first byte that did not fit. In "ab cd", with room for two
        // characters, it finds the space at 2, and the next line starts at 3.
        const auto space = length < rest.size() ? rest.rfind(' ', length) : rest.npos;
        if (space != rest.npos) length = space;
        lines.push_back({start, start + length});
        // The space or line feed at which a line breaks belongs to neither line.
        const bool isInsideWord = length < rest.size() && space == rest.npos;
        start += length + (isInsideWord ? 0 : 1);
    }
    return lines;
}

TextBoxLines::Line TextBoxLines::lineAround(std::size_t caret) const {
    const std::string_view text = box_.text;
    const auto fits = [&](Line line) { return ruler_.fits(textOf(line), innerWidth_); };

    // The view stays put unless the caret has left it, or there is room to spare at the end.
    const std::size_t previousStart = lines_.empty() ? 0 : lines_.front().start;
    std::size_t start = caret;
    while (start > 0) {
        const std::size_t earlier = utf8::previous(text, start);
        // With room for 5 equal characters, a text of 10 and a previous start of 3, a caret at 6
        // keeps the start at 3, and one at 9 moves it to 4. Going back beyond the previous start
        // needs room for all the text up to its end.
        if (!fits({earlier, start > previousStart ? caret : text.size()})) break;
        start = earlier;
    }
    return {start, start + ruler_.lengthThatFits(text.substr(start), innerWidth_)};
}

std::string_view TextBoxLines::textOf(Line line) const {
    return std::string_view(box_.text).substr(line.start, line.end - line.start);
}

double TextBoxLines::leftOf(Line line) const {
    if (box_.align == TextAlign::Left) return -innerWidth_ / 2;
    const double width = ruler_.widthOf(textOf(line));
    return box_.align == TextAlign::Center ? -width / 2 : innerWidth_ / 2 - width;
}

double TextBoxLines::middleOfRow(int row) const {
    // With 3 rows in view and lines of 20, the rows lie at -20, 0 and 20. A shorter text still
    // begins at the top.
    return (row - firstRow_ - (rowsInView_ - 1) / 2.0) * ruler_.lineHeight();
}

void TextBoxLines::restartBlinking() {
    blink_.cancel();
    caret_->isVisible = hasCaret_;
    // A removed view gets no new alarm, because onRemove has already run and would not cancel it.
    if (!hasCaret_ || isRemoved()) return;
    blink_ = eventLoop().schedule(kBlinkMilliseconds,
                                  whileAlive([this] { caret_->isVisible = !caret_->isVisible; }),
                                  EventLoop::kForever);
}

}  // namespace kw
