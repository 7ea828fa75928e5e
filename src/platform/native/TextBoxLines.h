#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/native/TextBox.h"
#include "platform/native/TextRuler.h"
#include "platform/time/EventLoop.h"

namespace kw {

/// The picture inside a text box: the lines that fit around the caret, and the caret. Its origin is
/// the middle of the box, and a place in the text is a byte offset.
class TextBoxLines : public Group {
public:
    explicit TextBoxLines(const TextBoxDef& box);

    void show(const std::string& text, std::size_t caret);
    /// A visible caret blinks.
    void setCaretVisible(bool isVisible);

    /// The place nearest to a point.
    std::size_t placeAt(Vec2 point) const;
    /// The place that lies `rows` lines beneath the caret, or above it if negative.
    std::size_t placeBelowCaret(int rows) const;

protected:
    void onRemove() override { blink_.cancel(); }

private:
    struct Line {
        std::size_t start = 0;
        std::size_t end = 0;
    };

    std::vector<Line> wrappedLines() const;
    /// The stretch of a field's single line that is in view.
    Line lineAround(std::size_t caret) const;
    std::string_view textOf(Line line) const;
    double leftOf(Line line) const;
    double middleOfRow(int row) const;
    void restartBlinking();

    TextBoxDef box_;
    TextRuler ruler_;
    double innerWidth_;
    int rowsInView_;

    std::vector<Line> lines_;
    int firstRow_ = 0;
    Ref<Group> rows_;
    Ref<Node> caret_;
    bool hasCaret_ = false;
    Alarm blink_;
};

}  // namespace kw
