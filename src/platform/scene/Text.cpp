/*
 * Shows a piece of text from a layout that is made on first need and kept until the text or font
 * size changes. Measuring, line counting and drawing all go through layout(), so they agree on the
 * wrapping. Setting a width or height does not wrap again; it only scales the finished layout by
 * stretch_, which forgetLayout() puts back to 1.
 */
#include "platform/scene/Text.h"

#include "platform/render/BitmapFont.h"
#include "platform/render/Canvas.h"
#include "platform/render/TextLayout.h"

namespace kw {

namespace {

constexpr Vec2 kEmbossOffset = {0, 0.75};
constexpr Color kEmbossLight = Color::gray(1, 0.55);
constexpr Color kEmbossShade = Color::gray(0, 0.3);

double alignmentOf(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5 : 1;
}

}  // namespace

Text::Text(const Def& def) : def_(def) {
    setPosition(def.x, def.y);
    // A bitmap font in the definition wins over one found by name.
    if (!def_.bitmapFont && bitmapFontSlot().find)
        def_.bitmapFont = bitmapFontSlot().find(def.font);
}

void Text::setText(std::string text) {
    if (text == def_.text) return;
    def_.text = std::move(text);
    forgetLayout();
}

void Text::setFontSize(double size) {
    if (size == def_.fontSize) return;
    def_.fontSize = size;
    forgetLayout();
}

double Text::width() const {
    return layout().size.width * stretch_.x;
}

double Text::height() const {
    return layout().size.height * stretch_.y;
}

void Text::setWidth(double width) {
    // Relative to the laid-out width, so repeated calls do not add up: 120 on a layout 80 wide
    // gives 1.5. A layout without width keeps its stretch, as there is nothing to divide by.
    if (layout().size.width > 0) stretch_.x = width / layout().size.width;
}

void Text::setHeight(double height) {
    if (layout().size.height > 0) stretch_.y = height / layout().size.height;
}

int Text::lineCount() const {
    return layout().lineCount;
}

void Text::draw(Canvas& canvas) const {
    const TextLayout& lines = layout();
    const Bounds box = anchoredBox(lines.size);
    const Vec2 origin = {box.xMin, box.yMin};
    const Color color = def_.color;
    // The canvas does the stretching, so the box and origin above stay in unstretched units.
    canvas.state.transform = canvas.state.transform * Transform::placing({}, 0, stretch_);
    const auto drawAt = [&](Vec2 corner, Color ink) {
        if (def_.bitmapFont) return def_.bitmapFont->draw(canvas, lines, corner, ink);
        canvas.drawText(lines, corner, ink);
    };
    if (def_.isEmbossed) {
        const auto faded = [&](Color edge) { return edge.withAlpha(edge.a * color.a); };
        // Both edges come before the letters, which then cover all but the rims.
        drawAt(origin + kEmbossOffset, faded(kEmbossLight));
        drawAt(origin - kEmbossOffset, faded(kEmbossShade));
    }
    drawAt(origin, color);
}

const TextLayout& Text::layout() const {
    if (!layout_) {
        layout_ = make<TextLayout>(layOutText(def_.text, {.typeface = typefaceNamed(def_.font),
                                                          .bitmapFont = def_.bitmapFont.get(),
                                                          .fontSize = def_.fontSize,
                                                          .box = {def_.width, def_.height},
                                                          .alignment = alignmentOf(def_.align)}));
    }
    return *layout_;
}

void Text::forgetLayout() {
    layout_.reset();
    stretch_ = {1, 1};
}

}  // namespace kw
