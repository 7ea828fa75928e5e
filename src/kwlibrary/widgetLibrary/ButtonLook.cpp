/*
 * Draws a button's picture in its two states, default and over. ButtonLook::build picks one kind
 * of look from the options, and the look inserts its nodes into the button at once. Button then
 * calls show whenever it sets its state, and asks the look where the label and extra content
 * belong. Looks with one main node put its corner on the button's origin and derive the label area
 * from its centre.
 */
#include "kwlibrary/widgetLibrary/ButtonLook.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/base/Format.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Sprite.h"

namespace kw {
namespace {

/// Between a label that is aligned left or right and that edge of the look.
constexpr double kLabelMargin = 10;
/// A lower nine-slice button places its label as if it were this high.
constexpr double kLeastNineSliceLabelHeight = 30;
constexpr Size kDefaultShapeSize = {150, 50};

void expect(bool isGiven, std::string_view what) {
    if (!isGiven) fail(concat("ERROR: widget.newButton: ", what, " expected, got nil"));
}

// These names join addSprite, which defines the sequences, to the show methods, which select them.
const char* sequenceName(ButtonState state) {
    return state == ButtonState::Over ? "over" : "default";
}

Ref<Sprite> addSprite(Group& button, const Ref<ImageSheet>& sheet, const PerState<int>& frames) {
    std::vector<SpriteSequence> sequences;
    for (const ButtonState state : {ButtonState::Default, ButtonState::Over}) {
        sequences.push_back({.name = sequenceName(state), .frames = {frames[state]}});
    }
    return button.add<Sprite>(sheet, std::move(sequences));
}

Ref<Image> addImageFile(Group& button, const std::string& file, const ButtonOptions& options) {
    ImageFileDef def{.file = file, .directory = options.baseDir};
    // Needs both sizes: a width without a height is ignored.
    if (options.width && options.height) def.width = options.width, def.height = options.height;
    const auto image = Image::fromFile(def);
    if (!image) fail(concat("ERROR: widget.newButton: cannot read ", file));
    return button.insert(image);
}

void putCornerAtOrigin(Node& view) {
    view.setPosition(view.width() * view.xScale / 2, view.height() * view.yScale / 2);
}

/// A look with one main node, on which the label is centred.
class ViewLook : public ButtonLook {
public:
    std::optional<Bounds> labelArea() const override {
        // The view's centre is half its size, so twice that is its far edge. A view of 150 by 50
        // gives an area from 10 to 140 across and from 0 to 50 down.
        return Bounds{kLabelMargin, 0, 2 * center_.x - kLabelMargin, 2 * center_.y};
    }
    Vec2 extraContentOrigin(const Text&) const override { return center_; }

protected:
    void setView(Node& view) {
        putCornerAtOrigin(view);
        center_ = view.position();
    }

private:
    Vec2 center_;
};

class TwoFrameLook : public ViewLook {
public:
    TwoFrameLook(Group& button, const ButtonOptions& options)
        : sprite_(addSprite(button, options.sheet, {*options.defaultFrame, options.overFrame})) {
        setView(*sprite_);
    }

    void show(ButtonState state, Text&) override {
        sprite_->setSequence(sequenceName(state));
        // Trimmed frames keep their place, so that a pressed frame can sink within its picture.
        if (!sprite_->sheet()->frame(sprite_->frameNumber()).isTrimmed()) {
            // Moves the sprite but leaves center_ alone, so the label keeps its place. From a
            // default frame of 100 by 40 to a pressed one of 90 by 36, the sprite goes from (50,
            // 20) to (45, 18), and the label area stays 10 to 90.
            putCornerAtOrigin(*sprite_);
        }
    }
    void setFillColor(Color color, Text&) override { sprite_->setFillColor(color); }

private:
    Ref<Sprite> sprite_;
};

class ImageFileLook : public ViewLook {
public:
    // Without a file for the over state the default one is loaded a second time, so show has two
    // images to switch between.
    ImageFileLook(Group& button, const ButtonOptions& options)
        : default_(addImageFile(button, *options.defaultFile, options)),
          over_(addImageFile(button, options.overFile.value_or(*options.defaultFile), options)) {
        setView(*default_);
        over_->setPosition(default_->position());
    }

    void show(ButtonState state, Text&) override {
        default_->isVisible = state == ButtonState::Default;
        over_->isVisible = state == ButtonState::Over;
    }
    void setFillColor(Color color, Text&) override {
        default_->setFillColor(color);
        over_->setFillColor(color);
    }

private:
    Ref<Image> default_;
    Ref<Image> over_;
};

// A circle takes its size from its radius and a polygon from its vertices; width and height count
// for rectangles only. A width of 200 alone gives 200 by 50. A name not known here gives a plain
// rectangle of 150 by 50, whatever size was asked for.
Ref<Shape> makeShape(const ButtonOptions& options) {
    const ButtonShape& shape = *options.shape;
    std::string kind = shape.shape;
    for (char& letter : kind) {
        // std::tolower is undefined for most negative values, which a plain char can hold.
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    if (kind == "circle") return make<Circle>({.radius = shape.radius});
    if (kind == "polygon") return make<Polygon>({.vertices = shape.vertices});

    const bool isRounded = kind == "roundedrect" || kind == "roundedrectangle";
    RectDef rect{.width = kDefaultShapeSize.width, .height = kDefaultShapeSize.height};
    if (isRounded || kind == "rect" || kind == "rectangle") {
        rect.width = options.width.value_or(rect.width);
        rect.height = options.height.value_or(rect.height);
        rect.cornerRadius = isRounded ? shape.cornerRadius : 0;
    }
    return make<Rect>(rect);
}

class ShapeLook : public ViewLook {
public:
    ShapeLook(Group& button, const ButtonOptions& options)
        : colors_(*options.shape), shape_(button.insert(makeShape(options))) {
        // Without stroke colours the given stroke width is not applied; a negative one counts as
        // 0.
        if (colors_.strokeColor) shape_->strokeWidth = std::max(colors_.strokeWidth, 0.0);
        setView(*shape_);
        if (options.defaultFile) {
            // The image stands in for the shape while pressed; the default file serves here merely
            // as the fallback for a missing over file.
            over_ = addImageFile(button, options.overFile.value_or(*options.defaultFile), options);
            over_->setPosition(shape_->position());
        }
    }

    void show(ButtonState state, Text&) override {
        if (colors_.fillColor) shape_->setFillColor((*colors_.fillColor)[state]);
        if (colors_.strokeColor) shape_->strokeColor = (*colors_.strokeColor)[state];
        if (!over_) return;
        shape_->isVisible = state == ButtonState::Default;
        over_->isVisible = state == ButtonState::Over;
    }
    void setFillColor(Color color, Text&) override {
        shape_->setFillColor(color);
        if (over_) over_->setFillColor(color);
    }
    void setStrokeColor(Color color) override { shape_->strokeColor = color; }
    // The shape alone sets the touch area, even while the over image is shown in its place.
    Bounds touchBounds(const Group&) const override { return shape_->contentBounds(); }

private:
    ButtonShape colors_;
    Ref<Shape> shape_;
    Ref<Image> over_;
};

class TextOnlyLook : public ButtonLook {
public:
    // Repeated for each state because the label's scale may differ between them, and its corner
    // has to stay at the origin.
    void show(ButtonState, Text& label) override { putCornerAtOrigin(label); }
    void setFillColor(Color color, Text& label) override { label.setFillColor(color); }
    // Makes Button::placeLabel return early, so alignment and label offsets have no effect on this
    // look.
    std::optional<Bounds> labelArea() const override { return std::nullopt; }
    Vec2 extraContentOrigin(const Text& label) const override { return label.position(); }
};

class NineSliceLook : public ButtonLook {
public:
    NineSliceLook(Group& button, const ButtonOptions& options)
        : button_(button), size_{*options.width, *options.height} {
        const auto& frames = *options.nineSliceFrames;
        const auto add = [&](Column column, Row row, const PerState<int>& pair) {
            pieces_[column][row].sprite = addSprite(button, options.sheet, pair);
        };
        add(kLeft, kTop, frames.topLeft);
        add(kLeft, kMiddleRow, frames.middleLeft);
        add(kLeft, kBottom, frames.bottomLeft);
        add(kRight, kTop, frames.topRight);
        add(kRight, kMiddleRow, frames.middleRight);
        add(kRight, kBottom, frames.bottomRight);
        add(kMiddleColumn, kTop, frames.topMiddle);
        add(kMiddleColumn, kMiddleRow, frames.middle);
        add(kMiddleColumn, kBottom, frames.bottomMiddle);
        // Needs all nine sprites, still at their frames' own sizes. It only records the stretched
        // sizes; the first show applies them.
        layOut();
    }

    void show(ButtonState state, Text&) override {
        for (const auto& column : pieces_) {
            for (const Piece& piece : column) {
                piece.sprite->setSequence(sequenceName(state));
                piece.stretch();
            }
        }
    }

    /// Also tints whatever a caller has added to the button.
    void setFillColor(Color color, Text& label) override {
        for (const auto& child : button_.children()) {
            if (child.get() != &label) child->setFillColor(color);
        }
    }

    std::optional<Bounds> labelArea() const override {
        // Runs between the centres of the two top corners. For a button 20 high the label's centre
        // lies at 15, not 10.
        return Bounds{sprite(kLeft, kTop).x, 0, sprite(kRight, kTop).x,
                      std::max(size_.height, kLeastNineSliceLabelHeight)};
    }
    double labelCenterX() const override { return size_.width / 2; }
    Vec2 extraContentOrigin(const Text&) const override { return {}; }

private:
    enum Column { kLeft, kMiddleColumn, kRight };
    enum Row { kTop, kMiddleRow, kBottom };

    struct Piece {
        /// A new frame comes at its own size, so this follows every change of state.
        void stretch() const {
            if (width) sprite->setWidth(*width);
            if (height) sprite->setHeight(*height);
        }

        Ref<Sprite> sprite;
        // Set for the middle column and the middle row respectively; where one is absent, stretch
        // leaves that direction alone.
        std::optional<double> width, height;
    };

    Sprite& sprite(Column column, Row row) const { return *pieces_[column][row].sprite; }

    /// A button too small for a middle column or row hides it, and its corners meet.
    void layOut() {
        const double left = sprite(kLeft, kTop).width();
        const double right = sprite(kRight, kTop).width();
        const double top = sprite(kLeft, kTop).height();
        const double bottom = sprite(kLeft, kBottom).height();
        const double innerWidth = std::max(size_.width - left - right, 0.0);
        const double innerHeight = std::max(size_.height - top - bottom, 0.0);
        // At a width of 200 with corners 20 wide, the inner width is 160 and the centres are 10,
        // 100 and 190. At a width of 30 the inner width is 0 and the centres are 10, 20 and 30, so
        // the pieces span 40.
        const std::array columnCenters = {left / 2, left + innerWidth / 2,
                                          left + innerWidth + right / 2};

        for (const Column column : {kLeft, kMiddleColumn, kRight}) {
            // Worked out anew for each column, since bottom pieces may differ in height: their top
            // edges line up, not their centres.
            const std::array rowCenters = {
                top / 2, top + innerHeight / 2,
                top + innerHeight + sprite(column, kBottom).height() / 2};
            for (const Row row : {kTop, kMiddleRow, kBottom}) {
                Piece& piece = pieces_[column][row];
                if (column == kMiddleColumn) piece.width = innerWidth;
                if (row == kMiddleRow) piece.height = innerHeight;
                // An absent size compares unequal to 0, so the corners stay visible at any button
                // size.
                piece.sprite->isVisible = piece.width != 0.0 && piece.height != 0.0;
                piece.sprite->setPosition(columnCenters[column], rowCenters[row]);
            }
        }
    }

    Group& button_;
    Size size_;
    std::array<std::array<Piece, 3>, 3> pieces_;
};

}  // namespace

std::unique_ptr<ButtonLook> ButtonLook::build(Group& button, const ButtonOptions& options) {
    const bool hasFrame = options.defaultFrame || options.overFrame;
    const bool hasFile = options.defaultFile || options.overFile;
    // Nine slices give way to frames, files and text only, but win over a shape.
    if (options.nineSliceFrames && !hasFrame && !hasFile && !options.textOnly) {
        expect(options.width.has_value(), "width");
        expect(options.height.has_value(), "height");
        expect(options.sheet != nullptr, "9 piece frame or default/over frame definition");
        return std::make_unique<NineSliceLook>(button, options);
    }
    // Frames win over text only and files, but are ignored when there is a shape.
    if (options.defaultFrame && !options.shape) {
        expect(options.sheet != nullptr, "sheet definition");
        return std::make_unique<TwoFrameLook>(button, options);
    }
    // From here on, an over frame or file without its default is an error, even for a text-only
    // button.
    expect(options.defaultFrame || !hasFrame, "defaultFrame definition");
    expect(options.defaultFile || !hasFile, "defaultFile definition");
    if (options.textOnly) return std::make_unique<TextOnlyLook>();
    if (options.shape) return std::make_unique<ShapeLook>(button, options);
    if (hasFile) return std::make_unique<ImageFileLook>(button, options);
    // No error: the button then has no label and does not listen for touches.
    return nullptr;
}

}  // namespace kw
