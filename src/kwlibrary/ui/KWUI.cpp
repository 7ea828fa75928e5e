/*
 * Makes simple display objects: one-line labels, paragraphs broken by byte count, full-screen
 * pictures, and a register of font names. A paragraph splits its text into words, packs them into
 * lines and adds one text node per line. A full-screen picture is chosen by device, with a suffix
 * in the file name and a matching scale. Labels and paragraphs share one rule that turns an
 * alignment into an anchor.
 */
#include "kwlibrary/ui/KWUI.h"

#include <algorithm>
#include <vector>

#include "kwlibrary/core/KWDevices.h"
#include "kwlibrary/core/KWScreenDimensions.h"

namespace kw {
namespace {

/// The file of a full-screen picture for a family of devices.
struct ScreenVariant {
    std::string_view suffix;
    double scale = 1;
};
// The scale brings 540 down to 320, and 960 to about 569.
constexpr ScreenVariant kAndroidVariant = {"_960x540", 16.0 / 27};
// The scale brings 1024 x 768 down to 480 x 360.
constexpr ScreenVariant kIPadVariant = {"_1024x768", 0.46875};

double anchorFor(TextAlign align) {
    if (align == TextAlign::Center) return 0.5;
    return align == TextAlign::Left ? 0 : 1;
}

/// Two spaces in a row have an empty word between them.
std::vector<std::string_view> wordsOf(std::string_view text) {
    if (text.starts_with(' ')) text.remove_prefix(1);
    std::vector<std::string_view> words;
    while (!text.empty()) {
        words.push_back(text.substr(0, text.find(' ')));
        // The min covers the last word, which has no space after it to remove. "a  b" gives "a",
        // an empty word and "b", while a single space at the end adds nothing.
        text.remove_prefix(std::min(words.back().size() + 1, text.size()));
    }
    return words;
}

std::vector<std::string> linesOf(std::string_view text, int width) {
    std::vector<std::string> lines(1);
    for (const std::string_view word : wordsOf(text)) {
        const bool isBreak = word == "\n";
        // The space after the new word is not counted, so a line can be one byte longer than
        // width. With a width of 10, "hello world foo" becomes "hello " and "world foo ": 6 + 5 is
        // too long, 6 + 3 fits.
        if (isBreak || std::ssize(lines.back()) + std::ssize(word) > width) lines.emplace_back();
        if (!isBreak) lines.back().append(word).push_back(' ');
    }
    return lines;
}

std::string withSuffix(std::string_view file, std::string_view suffix) {
    // Looks for the last dot or slash, whichever comes later, so a dot in a folder name is not
    // taken for an extension. "img/bg.png" becomes "img/bg_960x540.png", and "v1.2/bg" becomes
    // "v1.2/bg_960x540".
    const auto last = file.find_last_of("./");
    const bool hasExtension = last != file.npos && file[last] == '.';
    return std::string(file).insert(hasExtension ? last : file.size(), suffix);
}

Ref<Image> loadVariant(std::string_view file, const ScreenVariant& variant) {
    auto image = Image::fromFile({.file = withSuffix(file, variant.suffix)});
    if (image) image->setScale(variant.scale);
    return image;
}

Ref<Image> loadFullScreenPicture(std::string_view file, double width, double height) {
    if (platform().android) return loadVariant(file, kAndroidVariant);
    if (platform().iPad) return loadVariant(file, kIPadVariant);
    return Image::fromFile({.file = std::string(file), .width = width, .height = height});
}

}  // namespace

PlainLabel::PlainLabel(const Def& params) {
    // Both texts stay null here, which is why the setters test them.
    if (!params.bounds) return;
    check(params.text.has_value(), "A label with bounds needs a text");

    const auto addText = [&](Color color, double offsetY) {
        auto text = add<Text>({.text = *params.text,
                               .y = params.bounds->top + offsetY,
                               .font = params.font,
                               .fontSize = params.size,
                               .color = color});
        text->anchorX = anchorFor(params.align);
        // Anchor and position use the same fraction, so the text meets the matching edge or the
        // middle of the box. With left 10 and width 200, x is 10, 110 or 210.
        text->x = params.bounds->left + text->anchorX * params.bounds->width;
        return text;
    };
    // Added before the text so that it lies behind it.
    if (params.shadow) shadow_ = addText(shadowColorFor(params.textColor), params.shadowOffSetY);
    text_ = addText(params.textColor, 0);
}

void PlainLabel::setText(const std::string& newText) {
    if (shadow_) shadow_->setText(newText);
    if (text_) text_->setText(newText);
}

void PlainLabel::setFillColor(Color color) {
    if (text_) text_->setFillColor(color);
}

Paragraph::Paragraph(std::string_view text, int width, const ParagraphFormat& format) {
    for (const std::string& line : linesOf(text, width)) {
        // The child count is read before the new line is added, so the first line lies one row
        // down, not at 0. With size 20 and lineHeight 1.5 the lines are at y = 30, 60 and 90.
        const auto node = add<Text>({.text = line,
                                     .y = format.size * format.lineHeight * (numChildren() + 1),
                                     .font = format.font,
                                     .fontSize = format.size,
                                     .color = format.color.withAlpha(1)});
        node->anchorX = anchorFor(format.align);
        text_ += line;
    }
}

namespace KWUI {

Ref<ImageButton> newButton(const ImageButtonParams& params) {
    return make<ImageButton>(params);
}

Ref<PlainLabel> newLabel(const PlainLabelParams& params) {
    return make<PlainLabel>(params);
}

Ref<Paragraph> newParagraph(std::string_view text, int width, const ParagraphFormat& format) {
    return make<Paragraph>(text, width, format);
}

Ref<Paragraph> newParagraph(std::string_view text, int width, double fontSize) {
    return newParagraph(text, width, ParagraphFormat{.size = fontSize});
}

Ref<Image> newImageAllRect(Group& group, std::string_view file, double width, double height) {
    auto image = loadFullScreenPicture(file, width, height);
    // A picture that could not be loaded leaves the group unchanged, and the caller gets the null.
    if (image) group.insert(image)->setPosition(centerX(), centerY());
    return image;
}

void registerGlobalFont(std::string_view fontName, std::string_view globalName) {
    // Registering a name again replaces its font.
    GlobalFonts::shared().fontNames[std::string(globalName)] = fontName;
}

std::optional<std::string> globalFont(std::string_view globalName) {
    const auto& fontNames = GlobalFonts::shared().fontNames;
    const auto found = fontNames.find(globalName);
    // Gives back a copy, so a later registration does not change a result already handed out.
    return found == fontNames.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace KWUI

}  // namespace kw
