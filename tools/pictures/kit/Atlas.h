#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/Canvas.h"

namespace kw::art {

struct Size {
    int width = 0;
    int height = 0;
};

struct Position {
    int x = 0;
    int y = 0;
};

/// Where a trimmed frame lies in the larger picture that it stands for.
struct Trim {
    Position offset;
    Size source;
};

/// One named picture of an atlas.
struct Frame {
    std::string name;
    Size size;
    /// Draws it. The canvas starts at the origin or, for a trimmed frame, at its offset.
    Painter paint;
    std::optional<Trim> trim;
    /// Its top-left corner in the sheet; `pack` finds one where none is given.
    std::optional<Position> place;
};

enum class Look { Released, Pressed };
using ButtonPainter = std::function<void(Canvas&, Look)>;

/// A sheet of frames, from which come an image and a descriptor at each scale.
class Atlas {
public:
    explicit Atlas(Size size) : size_(size) {}

    void add(Frame frame);
    void add(const std::string& name, Size size, Painter paint);
    /// Adds the frames `name` + "_notpressed" and `name` + "_pressed".
    void addButton(const std::string& name, Size size, const ButtonPainter& paint);
    /// Makes every frame that is not trimmed a trimmed one that fills its picture.
    void trimAll();

    /// Finds each frame a place, with a gutter to its neighbours. Throws if they do not fit.
    void pack();
    /// The image of the packed atlas.
    Canvas draw(int scale) const;
    /// The JSON text that describes that image.
    std::string describe(int scale) const;

private:
    Size size_;
    std::vector<Frame> frames_;  ///< In the order of their names, which numbers them.
};

}  // namespace kw::art
