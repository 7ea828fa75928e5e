#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/core/KWImageSheets.h"
#include "platform/scene/Group.h"

namespace kw {

/// A number, or a range from which one is drawn for each image.
struct StripOffset {
    StripOffset(double value = 0) : min(value), max(value) {}
    StripOffset(double low, double high) : min(low), max(high) {}

    double min;
    double max;
};

/// One image of a strip: a file at a size, else an atlas frame, else whatever `newImage` makes.
struct StripImage {
    std::string file;
    double width = 0;
    double height = 0;

    Ref<ImageSheet> imageSheet;
    SheetInfoSource sheetInfo;
    std::string imageName;

    std::function<Ref<Node>(const StripImage&)> newImage;

    /// Along the strip, the gap behind this image. Across it, the shift of the image behind.
    StripOffset offsetX;
    StripOffset offsetY;
};

struct MovingBackgroundParams {
    std::vector<StripImage> images;  ///< In the order in which they follow each other.
    Vec2 sense;                      ///< The direction of movement, along one axis.
    double velocity = 0;             ///< Units to a step.
};

/// An endless strip of images across the middle of the screen. Those that leave the screen are
/// removed, and new ones are made behind the last. It moves only when its owner says so.
class KWMovingBackground : public Group {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWMovingBackground";

    /// For `newMovingBackground`.
    explicit KWMovingBackground(MovingBackgroundParams params);

    /// Fills the screen from its right or bottom edge. Throws when the images, with their gaps,
    /// have no length.
    void initialize();
    /// Makes and places the image of a slot, counted from 1, for that first fill. Tells whether it
    /// is out of the screen.
    bool infoToImage(int index);

    /// One step, usually at every frame.
    void moveBackground(std::optional<double> velocity = {});
    /// A negative one reverses the strip.
    void setVelocity(double velocity);

    /// Of length 1.
    Vec2 sense() const { return sense_; }
    int numSlots() const { return static_cast<int>(slots_.size()); }
    /// Null for an empty slot.
    Node* imageAt(int index) const { return slots_.at(index - 1).image.get(); }

private:
    /// Holds an image of the record that has the same place in the cycle.
    struct Slot {
        Ref<Node> image;
        Vec2 offset;
    };

    void makeImage(int slot);
    void placeBehind(Slot& slot, const Slot& predecessor, int side);
    void refill(int slot);
    double cycleLength() const;
    bool isOutOfScreen(const Node& image) const;

    const std::vector<StripImage> images_;
    Vec2 sense_;
    double Vec2::*along_;
    double Vec2::*across_;
    double velocity_ = 0;
    /// 1 while new images come in at the left or the top, and -1 at the right or the bottom.
    int fillSign_ = 1;
    std::vector<Slot> slots_;
};

/// Throws when there are no images, or `sense` lies along neither axis.
Ref<KWMovingBackground> newMovingBackground(MovingBackgroundParams params);

}  // namespace kw
