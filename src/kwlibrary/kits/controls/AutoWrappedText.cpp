#include "kwlibrary/kits/controls/AutoWrappedText.h"

#include <algorithm>
#include <vector>

#include "kwlibrary/core/KWUtil.h"
#include "platform/base/Ascii.h"
#include "platform/scene/Shapes.h"
#include "platform/system/Viewport.h"

namespace kw {

namespace {

// In font sizes.
constexpr double kLineSpacing = 1.3;
constexpr double kBackgroundHeight = 2;

constexpr std::string_view kSpacers = "- \t\r\v\f";

struct Word {
    std::string_view letters;
    std::string_view withSpacer;
};

/// Hyphens that open a paragraph, as a minus sign does, belong to its first word.
std::vector<Word> wordsOf(std::string_view paragraph) {
    while (!paragraph.empty() && ascii::isSpace(paragraph.front())) {
        paragraph.remove_prefix(1);
    }
    std::vector<Word> words;
    while (!paragraph.empty()) {
        const auto end = paragraph.find_first_of(kSpacers, paragraph.find_first_not_of(kSpacers));
        const auto withSpacer = paragraph.substr(0, paragraph.find_first_not_of(kSpacers, end));
        words.push_back({paragraph.substr(0, end), withSpacer});
        paragraph.remove_prefix(withSpacer.size());
    }
    return words;
}

class LineSetter {
public:
    explicit LineSetter(const WrappedTextStyle& style)
        : style_(style), width_(style.width.value_or(viewport().contentSize.width)) {}

    void addParagraph(std::string_view paragraph) {
        std::string line;
        for (const Word& word : wordsOf(paragraph)) {
            const std::string longer = line + std::string(word.withSpacer);
            if (measure(longer) <= width_) {
                line = longer;
                continue;
            }
            lines_.push_back(std::exchange(line, word.withSpacer));
            if (measure(word.letters) > width_) lines_.push_back(std::exchange(line, ""));
        }
        lines_.push_back(line);
    }

    Ref<Group> build() const {
        auto group = make<Group>();
        group->add<Rect>({.width = width_,
                          .height = kBackgroundHeight * style_.size,
                          .fill = style_.backgroundColor});
        const double spacing = kLineSpacing * style_.size;
        double y = lines_.size() > 1 ? -spacing : 0;
        for (const std::string& line : lines_) {
            group->insert(newLine(line))->y = y;
            y += spacing;
        }
        return group;
    }

private:
    double measure(std::string_view line) const {
        return Text({.text = std::string(line), .font = style_.font, .fontSize = style_.size})
            .width();
    }

    /// A line that is too wide sticks out of its box, since wrapped it would cover its neighbours.
    Ref<Text> newLine(const std::string& line) const {
        const double excess = std::max(measure(ascii::trim(line)) - width_, 0.0);
        const double side = style_.align == TextAlign::Left    ? 1
                            : style_.align == TextAlign::Right ? -1
                                                               : 0;
        return make<Text>({.text = line,
                           .x = side * excess / 2,
                           .width = width_ + excess,
                           .font = style_.font,
                           .fontSize = style_.size,
                           .align = style_.align,
                           .color = style_.color.withAlpha(1)});
    }

    const WrappedTextStyle& style_;
    double width_;
    std::vector<std::string> lines_;
};

}  // namespace

Ref<Group> autoWrappedText(const std::string& text, const WrappedTextStyle& style) {
    LineSetter setter(style);
    for (const std::string& paragraph : split(text, "\n")) {
        if (!paragraph.empty()) setter.addParagraph(paragraph);
    }
    return setter.build();
}

}  // namespace kw
