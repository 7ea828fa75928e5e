#pragma once

#include <string>

#include "platform/scene/Node.h"

namespace kw {

class BitmapFont;
struct TextLayout;

inline constexpr const char* kSystemFont = "system";
inline constexpr const char* kSystemFontBold = "system-bold";
inline constexpr double kDefaultFontSize = 14;

enum class TextAlign { Left, Center, Right };

struct TextDef {
    std::string text;  ///< UTF-8; a line feed breaks the line.
    double x = 0;
    double y = 0;
    /// The box to wrap in. A width of 0 never wraps; a height of 0 fits the lines.
    double width = 0;
    double height = 0;
    std::string font = kSystemFont;  ///< An unknown name gives the system font.
    double fontSize = kDefaultFontSize;
    TextAlign align = TextAlign::Left;
    Color color;
    /// Adds a light edge below the letters and a dark one above.
    bool isEmbossed = false;
    /// Draws the text in place of `font`, tinted by `color`.
    Ref<const BitmapFont> bitmapFont;
};

/// Text, rasterised at the display's scale. Its size in content units is the same at every scale.
class Text : public Node {
public:
    using Def = TextDef;
    explicit Text(const Def& def);

    const std::string& text() const { return def_.text; }
    void setText(std::string text);
    double fontSize() const { return def_.fontSize; }
    void setFontSize(double size);
    const std::string& font() const { return def_.font; }
    /// Null for a text in an installed font.
    const Ref<const BitmapFont>& bitmapFont() const { return def_.bitmapFont; }
    TextAlign align() const { return def_.align; }
    bool isEmbossed() const { return def_.isEmbossed; }
    /// After wrapping.
    int lineCount() const;

    Color fillColor() const { return def_.color; }
    void setFillColor(Color color) override { def_.color = color; }

    /// A stretch lasts until the text or its font size changes.
    double width() const override;
    double height() const override;
    void setWidth(double width) override;
    void setHeight(double height) override;

    void draw(Canvas& canvas) const override;

private:
    const TextLayout& layout() const;
    void forgetLayout();

    Def def_;
    Vec2 stretch_ = {1, 1};
    /// Made when first measured or drawn.
    mutable Ref<const TextLayout> layout_;
};

}  // namespace kw
