/*
 * Measures by putting each text into one Text node of its own and reading the width back, while
 * the line height is taken once, from a capital M.
 */
#include "platform/native/TextRuler.h"

#include "platform/base/Utf8.h"
#include "platform/scene/Text.h"

namespace kw {

TextRuler::TextRuler(const std::string& font, double fontSize)
    : probe_(make<Text>({.text = "M", .font = font, .fontSize = fontSize})),
      lineHeight_(probe_->height()) {}

double TextRuler::widthOf(std::string_view text) const {
    if (text.empty()) return 0;
    probe_->setText(std::string(text));
    return probe_->width();
}

bool TextRuler::fits(std::string_view text, double width) const {
    // Nothing legible has more characters than units, and measuring such a text could take long.
    const double mostBytes = width * utf8::kLongestCharacter;
    return static_cast<double>(text.size()) <= mostBytes && widthOf(text) <= width;
}

std::size_t TextRuler::lengthThatFits(std::string_view text, double width) const {
    // The first character is taken without a test, so that a caller who breaks lines always moves
    // forward, however narrow the width. Further ones are added until one no longer fits.
    std::size_t length = utf8::next(text, 0);
    while (length < text.size()) {
        const std::size_t longer = utf8::next(text, length);
        if (!fits(text.substr(0, longer), width)) break;
        length = longer;
    }
    return length;
}

}  // namespace kw
