/*
 * Opens pictures and atlases and draws single frames of them. A sheet pairs a texture with frame
 * rectangles; an image holds a sheet, a frame number, and a size and tint of its own. A plain file
 * is wrapped as a sheet with one frame, so both kinds take the same path. Bounds and drawing share
 * `drawnBox`, which keeps them in agreement.
 */
#include "platform/scene/Image.h"

#include "platform/base/Format.h"
#include "platform/render/Canvas.h"
#include "platform/render/Texture.h"

namespace kw {

Ref<ImageSheet> ImageSheet::load(std::string_view file, SheetLayout layout, Directory directory) {
    auto texture = textures().open(file, directory);
    return texture ? make<ImageSheet>(std::move(texture), std::move(layout)) : nullptr;
}

ImageSheet::ImageSheet(Ref<Texture> texture, SheetLayout layout)
    : layout_(std::move(layout)), texture_(std::move(texture)) {
    if (layout_.sheetContentWidth <= 0) layout_.sheetContentWidth = texture_->size().width;
    if (layout_.sheetContentHeight <= 0) layout_.sheetContentHeight = texture_->size().height;
}

const SheetFrame& ImageSheet::frame(int number) const {
    if (number < 1 || number > frameCount()) fail(concat("No frame ", number, " in ", file()));
    return layout_.frames[number - 1];
}

const std::string& ImageSheet::file() const {
    return texture_->file();
}

void ImageSheet::drawFrame(Canvas& canvas, int number, const Bounds& target, Color tint) const {
    const SheetFrame& part = frame(number);
    const double width = layout_.sheetContentWidth;
    const double height = layout_.sheetContentHeight;
    // The source is given in fractions of the sheet, which hold for any pixel size of the variant:
    // a frame at `x` 32, 32 wide, on a sheet 128 wide covers 0.25 to 0.5.
    canvas.drawImage(*texture_, target,
                     {part.x / width, part.y / height, (part.x + part.width) / width,
                      (part.y + part.height) / height},
                     tint);
}

Ref<Image> Image::fromFile(const ImageFileDef& def) {
    auto texture = textures().open(def.file, def.directory);
    if (!texture) return nullptr;
    const Size size = texture->size();
    const SheetLayout whole = {.frames = {{.width = size.width, .height = size.height}}};
    auto image = make<Image>(make<ImageSheet>(std::move(texture), whole), 1);
    // Set after construction, because the constructor's `showFrame` has just put the frame's size
    // there. Each side falls back by itself, so giving only one does not keep the proportions.
    image->size_ = {def.width.value_or(size.width), def.height.value_or(size.height)};
    return image;
}

Image::Image(Ref<ImageSheet> sheet, int frame) : sheet_(std::move(sheet)) {
    check(sheet_ != nullptr, "An image needs a sheet");
    showFrame(frame);
}

void Image::showFrame(int number) {
    // Looked up first, so a number out of range throws before anything has changed.
    const SheetFrame& frame = sheet_->frame(number);
    frameNumber_ = number;
    size_ = {frame.width, frame.height};
}

std::optional<Bounds> Image::localBounds() const {
    return drawnBox();
}

void Image::draw(Canvas& canvas) const {
    sheet_->drawFrame(canvas, frameNumber_, drawnBox(), tint_);
}

Bounds Image::drawnBox() const {
    const SheetFrame& frame = sheet_->frame(frameNumber_);
    // An untrimmed frame needs no offset, and one without extent would divide by zero below.
    if (!frame.isTrimmed() || frame.width <= 0 || frame.height <= 0) return anchoredBox(size_);

    const Size whole = frame.untrimmedSize();
    // An untrimmed width of 100, `sourceX` 10, a frame width of 40 and `anchorX` 0.5 give a box
    // from -40 to 0. If the image is set to a width of 80, the stretch of 2 makes that -80 to 0,
    // so the anchor point stays at the origin.
    const double left = frame.sourceX.value_or(0) - anchorX * whole.width;
    const double top = frame.sourceY.value_or(0) - anchorY * whole.height;
    const Vec2 stretch = {size_.width / frame.width, size_.height / frame.height};
    return Transform::placing({}, 0, stretch)
        .apply(Bounds{left, top, left + frame.width, top + frame.height});
}

}  // namespace kw
