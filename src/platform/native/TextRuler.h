#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/Object.h"

namespace kw {

class Text;

/// Measures single lines in one font, for the views that break their own lines.
class TextRuler {
public:
    TextRuler(const std::string& font, double fontSize);

    double lineHeight() const { return lineHeight_; }
    double widthOf(std::string_view text) const;
    bool fits(std::string_view text, double width) const;
    /// How many bytes at the start of `text` fit in `width`: whole characters, and at least one.
    std::size_t lengthThatFits(std::string_view text, double width) const;

private:
    Ref<Text> probe_;
    double lineHeight_;
};

}  // namespace kw
