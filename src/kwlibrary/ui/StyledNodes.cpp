/*
 * Gives styled text, state pictures and tiled pictures a single node to act on. Lines of text are
 * made on demand by the caller's function and then reused, so a shorter text hides the surplus
 * lines. A state picture turns each state into the name of a sprite sequence, and the tiled groups
 * pass their calls on to every tile.
 */
#include "kwlibrary/ui/StyledNodes.h"

#include "kwlibrary/core/KWUtil.h"

namespace kw {
namespace {

std::vector<SpriteSequence> sequencesOf(const std::map<Value, std::vector<int>>& frames) {
    std::vector<SpriteSequence> sequences;
    sequences.reserve(frames.size());
    for (const auto& [state, numbers] : frames) {
        // The name must come from the same conversion that setImageState uses, or a state would
        // not find its sequence.
        sequences.push_back(
            {.name = injectiveToString(state), .frames = numbers, .time = 0, .loopCount = 1});
    }
    return sequences;
}

template <class F>
void forEachSprite(const std::vector<Ref<Node>>& tiles, F action) {
    for (const auto& tile : tiles) {
        // The cast to a reference throws std::bad_cast for a tile that is no Sprite.
        action(dynamic_cast<Sprite&>(*tile));
    }
}

}  // namespace

LineSpacedText::LineSpacedText(std::function<Ref<Label>()> makeLine, double lineSpacing)
    : makeLine_(std::move(makeLine)), lineSpacing_(lineSpacing) {
    anchorChildren = true;
}

Ref<Label> LineSpacedText::addLine() {
    const auto line = insert(makeLine_());
    // Worked out before the new line is counted: at a spacing of 20 the first line lies at 0 and
    // the third at 40.
    line->y = lineSpacing_ * static_cast<double>(lines_.size());
    return lines_.emplace_back(line);
}

void LineSpacedText::setLineText(int index, const std::string& text) {
    auto line = lineAt(index);
    if (!line) line = addLine();
    line->setText(text);
    line->isVisible = true;
}

void LineSpacedText::clearLine(int index) {
    if (const auto line = lineAt(index)) {
        line->setText("");
        line->isVisible = false;
    }
}

void LineSpacedText::setText(std::string_view text) {
    constexpr std::string_view kLineBreaks = "\r\n";
    int index = 1;
    for (auto start = text.find_first_not_of(kLineBreaks); start != text.npos;) {
        const auto end = text.find_first_of(kLineBreaks, start);
        // On the last line end may be npos; the count then exceeds what remains, and substr stops
        // at the end of the text.
        setLineText(index++, std::string(text.substr(start, end - start)));
        start = text.find_first_not_of(kLineBreaks, end);
    }
    while (lineAt(index)) {
        clearLine(index++);
    }
}

void LineSpacedText::setFillColor(Color color) {
    for (const auto& line : lines_) {
        line->setFillColor(color);
    }
}

Ref<Label> LineSpacedText::lineAt(int index) const {
    return index >= 1 && index <= std::ssize(lines_) ? lines_[index - 1] : nullptr;
}

StateImage::StateImage(Ref<ImageSheet> sheet, const std::map<Value, std::vector<int>>& frames)
    : Sprite(std::move(sheet), sequencesOf(frames)) {}

void StateImage::setImageState(const Value& state) {
    setSequence(injectiveToString(state));
    imageState_ = state;
}

void TiledImage::setFillColor(Color color) {
    for (const auto& tile : images) {
        tile->setFillColor(color);
    }
}

void TiledSprite::play() {
    forEachSprite(images, [](Sprite& tile) { tile.play(); });
}

void TiledSprite::pause() {
    forEachSprite(images, [](Sprite& tile) { tile.pause(); });
}

void TiledSprite::setSequence(std::string_view name) {
    forEachSprite(images, [name](Sprite& tile) { tile.setSequence(name); });
}

}  // namespace kw
