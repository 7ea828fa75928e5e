#pragma once

#include <optional>
#include <string>

#include "platform/scene/Group.h"
#include "platform/scene/Text.h"

namespace kw {

struct WrappedTextStyle {
    std::string font = kSystemFont;
    double size = 12;
    Color color;  ///< Its opacity is ignored.
    /// Absent: the content width.
    std::optional<double> width;
    TextAlign align = TextAlign::Center;
    Color backgroundColor = Color::gray(0, 0);
};

/// A group of a background, two font sizes high, and then one text for each line, all centred on
/// its origin. Lines break after blanks and hyphens, and a word that is too wide stands alone.
/// A single line lies on the origin; of several, the second does.
Ref<Group> autoWrappedText(const std::string& text, const WrappedTextStyle& style = {});

}  // namespace kw
