#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "kwlibrary/core/KWRequire.h"
#include "kwlibrary/ui/ImageButton.h"
#include "platform/scene/Image.h"

namespace kw {

struct PlainLabelParams {
    struct Box {
        double left = 0;
        double top = 0;  ///< Where the text's vertical centre lies.
        double width = 0;
        double height = 0;
    };

    /// What the text is aligned in. Without it the label stays empty.
    std::optional<Box> bounds;
    /// Required with `bounds`.
    std::optional<std::string> text;
    double size = 20;
    std::string font = kSystemFontBold;
    Color textColor;
    TextAlign align = TextAlign::Center;
    bool shadow = false;
    double shadowOffSetY = 1;
};

/// One line of text, perhaps with a shadow.
class PlainLabel : public Group {
public:
    using Def = PlainLabelParams;
    explicit PlainLabel(const Def& params);

    void setText(const std::string& newText);
    /// Colours the text, and not its shadow.
    void setFillColor(Color color) override;

private:
    Ref<Text> shadow_;
    Ref<Text> text_;
};

struct ParagraphFormat {
    double size = kDefaultFontSize;
    std::string font = kSystemFont;
    double lineHeight = 1;  ///< In font sizes.
    /// Which point of each line lies at x = 0.
    TextAlign align = TextAlign::Left;
    Color color;  ///< Its opacity is ignored.
};

/// Lines of text broken by counting bytes. A line feed with a space on either side ends a line.
class Paragraph : public Group {
public:
    Paragraph(std::string_view text, int width, const ParagraphFormat& format);

    /// The lines joined, each word followed by a space.
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

/// Font names that a game has filed under names of its own.
class GlobalFonts : public Service<GlobalFonts> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWUI";

    std::map<std::string, std::string, std::less<>> fontNames;
};

/// The older display helpers, from before there were styles. What they make is in no group yet.
namespace KWUI {

Ref<ImageButton> newButton(const ImageButtonParams& params);
Ref<PlainLabel> newLabel(const PlainLabelParams& params);
/// `width` is the number of bytes that a line may hold.
Ref<Paragraph> newParagraph(std::string_view text, int width, const ParagraphFormat& format);
Ref<Paragraph> newParagraph(std::string_view text, int width, double fontSize);

/// Puts a full-screen picture into `group`, centred on the screen. Android and the iPad have a file
/// and a scale of their own, and ignore the size. Null when the file cannot be read.
Ref<Image> newImageAllRect(Group& group, std::string_view file, double width, double height);

void registerGlobalFont(std::string_view fontName, std::string_view globalName);
/// The font registered under that name.
std::optional<std::string> globalFont(std::string_view globalName);

}  // namespace KWUI

}  // namespace kw
