/*
 * Stacks a row's parts from back to front: colour rectangle, normal background, pressed
 * background, content. The backgrounds are made once and then only shown or hidden, while `fill`
 * swaps the content each time the list reuses the row.
 */
#include "kwlibrary/kits/controls/PooledRow.h"

#include <cmath>

#include "platform/scene/Image.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Text.h"

namespace kw {

namespace {

constexpr double kFontSize = 16;
constexpr double kTextLeft = 20;
constexpr double kTextMiddle = 24;

Ref<Node> defaultContent(const Value& item) {
    const auto text =
        make<Text>({.text = item.toString(), .font = kSystemFontBold, .fontSize = kFontSize});
    // The position is that of the text's middle: a width of 80 gives x = 60, so the text starts at
    // 20.
    text->setPosition(std::floor(text->width() / 2) + kTextLeft, kTextMiddle);
    return text;
}

}  // namespace

PooledRow::PooledRow(PooledRowParams params) : params_(std::move(params)) {
    if (!params_.callback) params_.callback = defaultContent;
    default_ = addBackground(params_.defaultImage);
    over_ = addBackground(params_.over);
    setPressed(false);
    addColorRect();
}

void PooledRow::fill(const Value& item, int id) {
    removeNode(content_);
    id_ = id;
    // The callback may return null, which leaves the row without content.
    content_ = params_.callback(item);
    if (content_) insert(content_);
    addColorRect();
}

void PooledRow::setPressed(bool isPressed) {
    // Without a pressed picture the normal one has to stay visible, or a press would leave the row
    // bare.
    if (!over_) return;
    over_->isVisible = isPressed;
    if (default_) default_->isVisible = !isPressed;
}

Ref<Node> PooledRow::addBackground(const std::optional<std::string>& file) {
    if (!file) return nullptr;
    const auto image =
        Image::fromFile({.file = *file, .width = params_.bgWidth, .height = params_.bgHeight});
    // A picture that could not be made counts as absent, so without its pressed picture the row is
    // not pressable.
    if (!image) return nullptr;
    image->setAnchor(ReferencePoint::CenterLeft);
    image->x = params_.offsetX;
    return insert(image);
}

/// It is made once, as soon as the row has a size: the backgrounds', or else the first content's.
void PooledRow::addColorRect() {
    if (!params_.backgroundColor || colorRect_ || numChildren() == 0) return;
    colorRect_ =
        make<Rect>({.width = width(), .height = height(), .fill = *params_.backgroundColor});
    colorRect_->setAnchor(ReferencePoint::TopCenter);
    // Position 1 is the back, behind whatever the row already holds.
    insertAt(1, colorRect_);
}

}  // namespace kw
