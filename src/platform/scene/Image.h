#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/storage/Files.h"

namespace kw {

class Texture;

/// One picture of an atlas, in content units.
struct SheetFrame {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    /// For a trimmed frame: where it lay in the untrimmed picture, and that picture's size.
    std::optional<double> sourceX;
    std::optional<double> sourceY;
    std::optional<double> sourceWidth;
    std::optional<double> sourceHeight;

    bool isTrimmed() const { return sourceWidth || sourceHeight; }
    Size untrimmedSize() const {
        return {sourceWidth.value_or(width), sourceHeight.value_or(height)};
    }
};

struct SheetLayout {
    std::vector<SheetFrame> frames;
    /// The atlas's size in content units, whatever its pixels. 0 takes the plain file's size.
    double sheetContentWidth = 0;
    double sheetContentHeight = 0;
};

/// An atlas image with its frames, numbered from 1.
class ImageSheet {
public:
    /// Opens the variant of `file` that suits the content scale. Null, with a warning, when there
    /// is none.
    static Ref<ImageSheet> load(std::string_view file, SheetLayout layout,
                                Directory directory = Directory::Resource);

    ImageSheet(Ref<Texture> texture, SheetLayout layout);

    int frameCount() const { return static_cast<int>(layout_.frames.size()); }
    /// Throws when there is no such frame.
    const SheetFrame& frame(int number) const;
    /// The name of the variant that was opened.
    const std::string& file() const;

    /// For a node that draws frames itself: stretches one over `target`.
    void drawFrame(Canvas& canvas, int number, const Bounds& target, Color tint) const;

private:
    SheetLayout layout_;
    Ref<Texture> texture_;
};

struct ImageFileDef {
    std::string file;
    Directory directory = Directory::Resource;
    /// Absent: the picture's own size in content units.
    std::optional<double> width;
    std::optional<double> height;
};

/// A picture file or one frame of an atlas.
///
/// A trimmed frame is drawn where it lay in its untrimmed picture, and the anchor refers to that
/// picture; `width`, `height` and the bounds are those of what is drawn.
class Image : public Node {
public:
    /// Null, with a warning, when the file cannot be read.
    static Ref<Image> fromFile(const ImageFileDef& def);

    Image(Ref<ImageSheet> sheet, int frame);

    Color fillColor() const { return tint_; }
    void setFillColor(Color color) override { tint_ = color; }

    /// Shows another frame of the sheet, at that frame's size.
    void showFrame(int number);
    int frameNumber() const { return frameNumber_; }
    const Ref<ImageSheet>& sheet() const { return sheet_; }

    double width() const override { return size_.width; }
    double height() const override { return size_.height; }
    void setWidth(double width) override { size_.width = width; }
    void setHeight(double height) override { size_.height = height; }

    std::optional<Bounds> localBounds() const override;
    void draw(Canvas& canvas) const override;

private:
    Bounds drawnBox() const;

    Ref<ImageSheet> sheet_;
    int frameNumber_ = 1;
    Size size_;
    Color tint_;
};

}  // namespace kw
